#include "rend/shader/TokenStream.h"

#include "platform/mac/CRuntime.h"

#include <cstdlib>

namespace quor::tal2::rend {

namespace {

bool isSeparator(char c) { return c == ';' || c == '{' || c == '|' || c == '}'; }

}  // namespace

void TokenStream::init(std::uint32_t size, const char* bytes) {
    std::string token;
    std::uint32_t line = 1;
    bool quoted = false;
    auto endToken = [&] {
        if (!token.empty())
            mTokens.push_back({std::move(token), line});
        token.clear();
    };
    for (std::uint32_t i = 0; i < size;) {
        const char c = bytes[i];
        const char next = i + 1 < size ? bytes[i + 1] : '\0';
        if (c == '"') {
            quoted = !quoted;
            ++i;
        } else if (c == ' ' || c == '\t') {
            if (quoted)
                token += c;
            else
                endToken();
            ++i;
        } else if (isSeparator(c)) {
            endToken();
            mTokens.push_back({std::string(1, c), line});
            ++i;
        } else if (c == '\n' || c == '\r') {
            endToken();
            quoted = false;
            if (c == '\n')
                ++line;
            ++i;
        } else if (c == '/' && next == '/') {
            // The line break is left for the line rule; the token being collected goes on after it.
            i += 2;
            while (i < size && bytes[i] != '\n' && bytes[i] != '\r')
                ++i;
        } else if (c == '/' && next == '*') {
            // The opening star may close the comment too: "/*/" is a whole comment.
            for (++i; i < size; ++i) {
                if (bytes[i] == '\n')
                    ++line;
                else if (bytes[i] == '*' && i + 1 < size && bytes[i + 1] == '/') {
                    i += 2;
                    break;
                }
            }
        } else {
            token += c;
            ++i;
        }
    }
    // A word the file does not end is dropped.
    mPos = 0;
}

const std::string& TokenStream::current() const {
    static const std::string none;
    return mTokens.empty() ? none : mTokens[mPos].text;
}

std::string TokenStream::moveGet() {
    std::string text = get();
    moveNext();
    return text;
}

float TokenStream::moveGetFloat() {
    const float value = static_cast<float>(std::atof(current().c_str()));
    moveNext();
    return value;
}

bool TokenStream::equals(const char* text) const {
    // Compared in place: the parser asks of nearly every token, and a string made of the text for each ask took as
    // long as the rest of the parse's reading.
    return !mTokens.empty() && stricmp(mTokens[mPos].text.c_str(), text) == 0;
}

bool TokenStream::moveNext() {
    if (mPos + 1 >= static_cast<std::int32_t>(mTokens.size()))
        return false;
    ++mPos;
    return true;
}

std::uint32_t TokenStream::getTokensLeft() const {
    return mTokens.empty() ? 0 : static_cast<std::uint32_t>(mTokens.size()) - 1 - static_cast<std::uint32_t>(mPos);
}

std::uint32_t TokenStream::getCurLineNumber() const { return mTokens.empty() ? 0 : mTokens[mPos].line; }

std::string TokenStream::getCurLine() const {
    std::string text;
    const std::uint32_t line = getCurLineNumber();
    for (std::size_t i = 0; i < mTokens.size(); ++i) {
        if (mTokens[i].line == line) {
            if (!text.empty())
                text += ' ';
            text += mTokens[i].text;
        } else if (static_cast<std::int32_t>(i) > mPos) {
            break;
        }
    }
    return text;
}

}  // namespace quor::tal2::rend
