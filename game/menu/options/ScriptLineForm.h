#pragma once
// Reads one line of a control script against a form in the manner of scanf: the form's literal text must match
// exactly and in the same case, a blank matches any run of white space (none too), %s takes one word and %d one
// decimal number, each after white space; what follows the form's last conversion is not looked at. A word of
// 256 or more characters refuses the line.
//
//   ScriptLineForm form("ControlMap.addKeyToTriggerMapping c_PI%s IDFKeyboard %s");
//   form.match("ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_Space c_CMPushAndHold 1", words);
//   // Matched, words {"Fire", "IDKey_Space"}
#include <string>
#include <string_view>
#include <vector>

namespace quor::gw::menu {

class ScriptLineForm {
public:
    enum Result { Matched, NotMatched, WordTooLong };
    static constexpr std::size_t kMaxWord = 255;

    explicit constexpr ScriptLineForm(const char* form) : mForm(form) {}
    // The conversions' texts in order (a number as its digits) when the line matches.
    Result match(std::string_view line, std::vector<std::string>& words) const;

private:
    const char* mForm;
};

}  // namespace quor::gw::menu
