#pragma once
// The tokens of one shader file, each with the line it ended on, and a position that never passes the last.
#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::rend {

class TokenStream {
public:
    // Appends the tokens of the bytes and moves to the first token.
    void init(std::uint32_t size, const char* bytes);

    std::string get() const { return current(); }
    // The current token's text, valid while the stream lives; empty when there are no tokens.
    const std::string& current() const;
    std::string moveGet();
    // Text that is not a number reads as 0.
    float moveGetFloat();
    bool equals(const char* text) const;
    bool equals(const std::string& text) const { return equals(text.c_str()); }
    // False, staying, at the last token.
    bool moveNext();
    std::uint32_t getTokensLeft() const;
    std::uint32_t getCurLineNumber() const;
    // The tokens of the current line, joined by single blanks.
    std::string getCurLine() const;

private:
    struct Token {
        std::string text;
        std::uint32_t line;
    };

    std::vector<Token> mTokens;
    std::int32_t mPos = 0;
};

}  // namespace quor::tal2::rend
