#pragma once
// The filter texts the player types on the server browser's filter panel, read without any menu state: one text
// becomes a term list of the matchmaking service's server-list query ("hostname LIKE 'abc%' or ..."), and a
// players or ping text becomes one comparison for the test of each listed server on this machine.
#include <string>
#include <utility>

namespace quor::gw::menu {

// Comparison codes of a numeric filter.
enum FilterComparison : int {
    kFilterNone = 0,
    kFilterLess = 1,
    kFilterGreater = 2,
    kFilterAtLeast = 3,
    kFilterAtMost = 4,
    kFilterEqual = 5,
};

// A text read from the filter text and the position after it; -1 for failure (getGlue: nothing found).
using FilterToken = std::pair<std::string, int>;

// The expression of the text for the key ("hostname"), values numeric or quoted texts, the operator of a term
// without one the default; empty when the text is invalid (or empty).
std::string validateFilter(std::string key, std::string text, bool numeric, std::string defaultOperator);
// The operator at the position, after one blank: its text and the position after it; the default and the
// position itself when none is there; -1 when the text ends first.
FilterToken getBoolean(int position, std::string text, std::string defaultOperator);
// The value at the position: digits only when numeric, else the text between single quotes.
FilterToken getString(int position, std::string text, bool numeric);
// The first " and " from the position, else the first " or ".
FilterToken getGlue(int position, std::string text);
// "~=" and "~" as " LIKE ", "*" as "%", all over the expression.
std::string replaceWildcards(std::string expression);

// The comparison code of a players or ping text ("<50", "> =5", "10": the default code); the value is written
// whenever the text gets as far as its number.
int validateNumericFilter(std::string text, int& value, int defaultCode);

// The leading decimal integer of the text, as C's reading of one does it (blanks, a sign, digits; 0 without
// digits), held in an int's range.
int leadingInteger(const std::string& text);

}  // namespace quor::gw::menu
