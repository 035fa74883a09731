/*
 * Walks the form once from left to right with a single position in the line that only moves
 * forward, collecting each conversion's text. There is no backtracking: the first mismatch ends
 * the match.
 */
#include "game/menu/options/ScriptLineForm.h"

#include <cctype>

namespace quor::gw::menu {

namespace script_line_form {

bool isBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

void skipBlanks(std::string_view line, std::size_t& at) {
    while (at < line.size() && isBlank(line[at]))
        ++at;
}

}  // namespace script_line_form

using namespace script_line_form;

ScriptLineForm::Result ScriptLineForm::match(std::string_view line, std::vector<std::string>& words) const {
    // After a refusal the list may still hold the words read before the mismatch, so use it only
    // on Matched.
    words.clear();
    std::size_t at = 0;
    for (const char* f = mForm; *f; ++f) {
        if (isBlank(*f)) {
            skipBlanks(line, at);
        } else if (f[0] == '%' && f[1] == 's') {
            ++f;
            skipBlanks(line, at);
            const std::size_t begin = at;
            // Takes everything up to white space, so in a form only a blank or the end can
            // usefully follow %s.
            while (at < line.size() && !isBlank(line[at]))
                ++at;
            if (at == begin)
                return NotMatched;
            if (at - begin > kMaxWord)
                return WordTooLong;
            words.emplace_back(line.substr(begin, at - begin));
        } else if (f[0] == '%' && f[1] == 'd') {
            ++f;
            skipBlanks(line, at);
            const std::size_t begin = at;
            if (at < line.size() && (line[at] == '-' || line[at] == '+'))
                ++at;
            // Digits are counted from after the sign: "-" alone does not match, while "+12abc"
            // yields "+12" and leaves "abc" for the rest of the form.
            const std::size_t digits = at;
            while (at < line.size() && isDigit(line[at]))
                ++at;
            if (at == digits)
                return NotMatched;
            words.emplace_back(line.substr(begin, at - begin));
        } else {
            if (at >= line.size() || line[at] != *f)
                return NotMatched;
            ++at;
        }
    }
    return Matched;
}

}  // namespace quor::gw::menu
