/*
 * Parses the filter texts in two separate ways. validateFilter builds an expression for the
 * service by going through the text term by term: getBoolean takes the operator, getString the
 * value and getGlue the joining word, each handing the next the position to go on from, with -1
 * for nothing found. replaceWildcards then puts the finished expression into its LIKE form.
 * validateNumericFilter instead gives a comparison code and a number. The functions share no state
 * and work on copies or on what they are handed.
 */
#include "game/menu/frontend/FilterExpression.h"

#include <climits>
#include <string_view>

namespace quor::gw::menu {

namespace filterText {

bool isOperator(char c) { return c == '!' || c == '<' || c == '=' || c == '>' || c == '~'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Every occurrence of what, left to right, as with.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // What must not be empty, or the search would stay at one place for ever. Inserted text is not
    // searched again, because copying goes from the old text into a new one.
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        from = at + what.size();
    }
    out.append(text, from, std::string::npos);
    text = std::move(out);
}

}  // namespace filterText

// The key is repeated for each term: with the key hostname and the default "~", "foo or ~=bar"
// gives hostname LIKE 'foo%' or hostname LIKE 'bar'. An empty result stands for a syntax error,
// and an empty text gives it as well.
std::string validateFilter(std::string key, std::string text, bool numeric, std::string defaultOperator) {
    const int end = static_cast<int>(text.size());
    std::string expression;
    int position = 0;
    while (position != -1 && position < end) {
        const auto [op, afterOperator] = getBoolean(position, text, defaultOperator);
        if (afterOperator == -1)
            return std::string();
        expression += key;
        expression += op;
        auto [value, afterValue] = getString(afterOperator, text, numeric);
        if (afterValue == -1)
            return std::string();
        // "~" alone selects values that begin with the text: the wildcard goes before the closing quote.
        if (op == "~" && value.size() > 1 && value[value.size() - 2] != '*')
            value.insert(value.size() - 1, 1, '*');
        expression += value;
        // No further glue is the normal end: the -1 becomes the position and stops the loop.
        const auto [glue, afterGlue] = getGlue(afterValue, text);
        if (afterGlue != -1)
            expression += glue;
        position = afterGlue;
    }
    return replaceWildcards(std::move(expression));
}

FilterToken getBoolean(int position, std::string text, std::string defaultOperator) {
    const int end = static_cast<int>(text.size());
    if (position < 0)
        return {std::string(), -1};
    // One blank is passed over, as in "> 5 and < 9" after the glue; a text that ends there has no
    // term and fails.
    if (position < end && text[position] == ' ')
        ++position;
    if (position >= end)
        return {std::string(), -1};
    // Nothing is consumed here: the position stays on the value's first character.
    if (!filterText::isOperator(text[position]))
        return {std::move(defaultOperator), position};
    std::string op(1, text[position]);
    // Takes "=" into the operator, so ">=5" gives ">=" and position 2.
    if (position + 1 < end && text[position + 1] == '=')
        op += '=';
    return {op, position + static_cast<int>(op.size())};
}

// Reads one value up to a blank or a closing quote; blanks within quotes belong to it. Quotes are
// dropped on reading and never enter the value, so the text cannot end the quoted form put around
// it at the end.
FilterToken getString(int position, std::string text, bool numeric) {
    if (position < 0)
        return {std::string(), -1};
    bool leading = true;
    bool quoted = false;
    int counter = position;
    std::string value;
    for (std::size_t i = static_cast<std::size_t>(position); i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' && !quoted) {
            // One blank before the value is allowed, as in "> 5"; a blank after that ends the
            // value.
            if (!leading)
                break;
            leading = false;
            continue;
        }
        if (c == '\'') {
            if (quoted)
                break;
            quoted = true;
            continue;
        }
        leading = false;
        // A number may hold digits alone, so a sign or a decimal point fails the whole term.
        if (numeric && !filterText::isDigit(c))
            return {std::string(), -1};
        value += c;
        // Counts just the characters taken, not blanks or quotes passed over, so the position
        // returned can lie before the value's real end. getGlue searches forward from it.
        ++counter;
    }
    if (value.empty())
        return {std::string(), -1};
    if (numeric)
        return {value, counter};
    return {"'" + value + "'", counter};
}

FilterToken getGlue(int position, std::string text) {
    if (position < 0 || static_cast<std::size_t>(position) > text.size())
        return {std::string(), -1};
    for (const char* glue : {" and ", " or "}) {
        const std::size_t at = text.find(glue, static_cast<std::size_t>(position));
        if (at != std::string::npos)
            return {glue, static_cast<int>(at + std::string_view(glue).size())};
    }
    return {std::string(), -1};
}

std::string replaceWildcards(std::string expression) {
    // Must come before the single "~", which would otherwise turn "~=" into " LIKE =".
    filterText::replaceAll(expression, "~=", " LIKE ");
    filterText::replaceAll(expression, "~", " LIKE ");
    filterText::replaceAll(expression, "*", "%");
    return expression;
}

int leadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && filterText::isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && filterText::isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at one above INT_MAX, so a long row of digits cannot overflow and -2147483648 can
        // still be reached.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    // Without a minus sign the held value is one too large for int: "9999999999" gives 2147483647.
    if (value > INT_MAX)
        value = INT_MAX;
    return static_cast<int>(value);
}

// Reads an optional operator and a number: ">= 50" gives kFilterAtLeast and 50, and a bare "50"
// gives defaultCode and 50. The value can be written even when the result is kFilterNone, so
// callers must go by the code.
int validateNumericFilter(std::string text, int& value, int defaultCode) {
    const std::size_t n = text.size();
    int code = kFilterNone;
    std::size_t skip = 0;
    bool startsWithDigit = false;
    if (n >= 2) {
        switch (text[0]) {
        case '>': code = kFilterGreater, skip = 1; break;
        case '<': code = kFilterLess, skip = 1; break;
        case '=': code = kFilterEqual, skip = 1; break;
        default:
            if (filterText::isDigit(text[0]))
                code = defaultCode, startsWithDigit = true;
        }
        if (n >= 3) {
            char second = text[1];
            if (second == ' ') {
                // An operator, a blank and one character: nothing to read.
                if (n == 3)
                    return kFilterNone;
                second = text[2];
                // The blank after the operator is skipped, so "> 50" leaves "50" and "> =5" is
                // still read as at least 5.
                ++skip;
            }
            if (second == '=') {
                if (code == kFilterGreater)
                    code = kFilterAtLeast, ++skip;
                else if (code == kFilterLess)
                    code = kFilterAtMost, ++skip;
                else
                    code = kFilterNone;
            }
        }
    }
    // The switch above needs two characters, so a single digit such as "5" gets its code here.
    if (n == 1 && filterText::isDigit(text[0]))
        code = defaultCode, startsWithDigit = true;
    if (skip >= n)
        return kFilterNone;
    const std::string number = text.substr(skip);
    if (startsWithDigit)
        code = defaultCode;
    value = leadingInteger(number);
    // leadingInteger also gives 0 when there are no digits, so a zero counts just when it is
    // written as "0" or straight after a one-character operator, as in ">0"; ">abc" is turned
    // down.
    if (value == 0 && !((n == 1 || n == 2) && number == "0"))
        code = kFilterNone;
    return code;
}

}  // namespace quor::gw::menu
