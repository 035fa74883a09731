/*
 * Splits script lines into runs of accepted characters, and trims, edits or looks up the pieces.
 * Nothing is kept between calls: a reader walks along a line by passing each call's rest to the
 * next.
 */
#include "sound/engine/ScriptUtil.h"

namespace quor::gw {

namespace {

// Characters before the run are dropped: a number taken from "ab -5.0,3" is "-5.0" with rest ",3".
// Without a run both outputs are empty. rest may be the line itself, because run is copied first;
// run may not.
template <class Accept>
bool extractRun(const std::string& line, std::string& run, std::string& rest, Accept accept) {
    std::size_t start = 0;
    while (start < line.size() && !accept(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && accept(line[end]))
        ++end;
    run.assign(line, start, end - start);
    rest.assign(line, end);
    return !run.empty();
}

}  // namespace

bool ScriptUtil::extractWord(const std::string& line, std::string& word, std::string& rest) {
    return extractRun(line, word, rest, isValidCharacter);
}

bool ScriptUtil::extractNumber(const std::string& line, std::string& number, std::string& rest) {
    return extractRun(line, number, rest, isValidNumber);
}

void ScriptUtil::trimLine(const std::string& in, std::string& out) {
    const std::size_t first = in.find_first_not_of(' ');
    // A line of spaces only has no first or last character to measure between. Tabs count as text
    // here and stay.
    if (first == std::string::npos) {
        out.clear();
        return;
    }
    out = in.substr(first, in.find_last_not_of(' ') - first + 1);
}

void ScriptUtil::replace(std::string& text, const std::string& pattern, const std::string& replacement) {
    // An empty pattern matches at every position, so the loop below would never end.
    if (pattern.empty())
        return;
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
}

bool ScriptUtil::translate(const std::string& word, int& out, const std::map<std::string, int>& table) {
    const auto found = table.find(word);
    if (found == table.end())
        return false;
    out = found->second;
    return true;
}

}  // namespace quor::gw
