/*
 * Turns preference values into lines of text and back. Reading cuts the text into lines, passes
 * over blank and comment lines, and takes kind, key and value from the rest through a LineReader;
 * writing builds the same line from a PrefValue, with EscapePrefText undoing what the reader's
 * quoted does. The kind table ties both directions to the order of PrefValue's alternatives. A
 * value is stored once its whole line has been read, so a bad line changes nothing in the map.
 */
#include "platform/mac/PreferenceText.h"

#include <charconv>
#include <cstdio>

namespace PSL {

namespace {

// The order must match PrefValue's alternatives: FormatPrefLine picks the word by value.index(),
// and readValue compares by position. A std::int32_t is alternative 1 and so is written as
// "number".
constexpr std::string_view kKinds[] = {"boolean", "number", "string", "dictionary"};

// A reader over one line; every read skips the blanks before its item.
class LineReader {
public:
    explicit LineReader(std::string_view line) : mRest(line) {}

    bool atEnd() {
        skipBlanks();
        return mRest.empty();
    }

    // Takes the characters up to the next blank or the end of the line; the result is empty when
    // nothing is left.
    std::string_view word() {
        skipBlanks();
        std::size_t length = 0;
        while (length < mRest.size() && mRest[length] != ' ' && mRest[length] != '\t')
            ++length;
        std::string_view item = mRest.substr(0, length);
        mRest.remove_prefix(length);
        return item;
    }

    // Undoes EscapePrefText up to the closing quote. Nothing is returned when the item does not
    // start with a quote, the closing quote is missing or an escape is unknown; the reader then
    // has not moved past the item.
    std::optional<std::string> quoted() {
        skipBlanks();
        if (mRest.empty() || mRest.front() != '"')
            return std::nullopt;
        std::string text;
        for (std::size_t at = 1; at < mRest.size(); ++at) {
            const char c = mRest[at];
            if (c == '"') {
                mRest.remove_prefix(at + 1);
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character has nothing to escape, and reading on would pass
            // the end of the line.
            if (++at == mRest.size())
                return std::nullopt;
            switch (mRest[at]) {
            case '\\':
                text += '\\';
                break;
            case '"':
                text += '"';
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            default:
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

    std::optional<std::int32_t> number() {
        const std::string_view item = word();
        std::int32_t value = 0;
        const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The whole word must be the number: "12x" stops at the x and is refused, and 2147483648
        // is refused as out of range.
        if (item.empty() || error != std::errc() || end != item.data() + item.size())
            return std::nullopt;
        return value;
    }

private:
    void skipBlanks() {
        while (!mRest.empty() && (mRest.front() == ' ' || mRest.front() == '\t'))
            mRest.remove_prefix(1);
    }

    std::string_view mRest;
};

// Reads the value that the kind calls for and may leave text behind it, which readLine then checks
// for. An unknown kind gives nothing.
std::optional<PrefValue> readValue(std::string_view kind, LineReader& reader) {
    if (kind == kKinds[0]) {
        const std::string_view word = reader.word();
        if (word == "true" || word == "false")
            return PrefValue(word == "true");
        return std::nullopt;
    }
    if (kind == kKinds[1]) {
        if (auto number = reader.number())
            return PrefValue(*number);
        return std::nullopt;
    }
    if (kind == kKinds[2]) {
        if (auto text = reader.quoted())
            return PrefValue(std::move(*text));
        return std::nullopt;
    }
    if (kind != kKinds[3])
        return std::nullopt;
    PrefNumberDictionary entries;
    // Name and number pairs run to the end of the line. No pairs at all make an empty dictionary,
    // a name without a number spoils the line, and a repeated name keeps its last number.
    while (!reader.atEnd()) {
        std::optional<std::string> name = reader.quoted();
        std::optional<std::int32_t> number = name ? reader.number() : std::nullopt;
        if (!number)
            return std::nullopt;
        entries[std::move(*name)] = *number;
    }
    return PrefValue(std::move(entries));
}

// Stores the line's value; false for a line that does not read.
bool readLine(std::string_view line, PrefValues& values) {
    LineReader reader(line);
    const std::string_view kind = reader.word();
    std::optional<std::string> key = reader.quoted();
    if (!key)
        return false;
    std::optional<PrefValue> value = readValue(kind, reader);
    // Text left after a complete value also makes the line bad, as in a boolean followed by "true
    // false".
    if (!value || !reader.atEnd())
        return false;
    values[std::move(*key)] = std::move(*value);
    return true;
}

std::string quote(std::string_view text) { return '"' + EscapePrefText(text) + '"'; }

}  // namespace

std::string EscapePrefText(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\t':
            escaped += "\\t";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string FormatPrefLine(const std::string& key, const PrefValue& value) {
    // The blank after the key separates it from the value; an empty dictionary has none, so the
    // blank is left over for the loop below.
    std::string line = std::string(kKinds[value.index()]) + ' ' + quote(key) + ' ';
    if (const bool* flag = std::get_if<bool>(&value))
        line += *flag ? "true" : "false";
    else if (const std::int32_t* number = std::get_if<std::int32_t>(&value))
        line += std::to_string(*number);
    else if (const std::string* text = std::get_if<std::string>(&value))
        line += quote(*text);
    else
        for (const auto& [name, number] : std::get<PrefNumberDictionary>(value))
            line += quote(name) + ' ' + std::to_string(number) + ' ';
    // Drops the blank after the last dictionary entry. A text's own trailing blanks stay, since
    // its closing quote comes after them, and the key's quote keeps the line from running empty.
    while (line.back() == ' ')
        line.pop_back();
    return line;
}

int ReadPrefText(std::string_view text, const std::string& source, PrefValues& values) {
    int bad = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        // The last line may lack a line feed. That case is taken apart because npos + 1 wraps to
        // 0, which would remove nothing and repeat the line forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        // A separate reader looks for blank and '#' lines, so that readLine starts again from the
        // beginning of the line.
        LineReader blank(line);
        if (blank.atEnd() || blank.word().starts_with('#'))
            continue;
        if (readLine(line, values))
            continue;
        // Only the first few bad lines of a file are worth a line each.
        if (++bad <= 10)
            std::fprintf(stderr, "%s:%d: a preference line that does not read, skipped\n", source.c_str(), lineNumber);
    }
    // With 13 bad lines, 10 have been reported singly and this line accounts for the other 3.
    if (bad > 10)
        std::fprintf(stderr, "%s: %d more preference lines that do not read, skipped\n", source.c_str(), bad - 10);
    return bad;
}

}  // namespace PSL
