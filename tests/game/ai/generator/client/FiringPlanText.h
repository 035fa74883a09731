#pragma once
// The firing plan that the ground and the guided fire generators share, as the plan printer shows it (two
// blanks per depth): the drive's release beside or before the plan, an empty magazine reloaded once, then
// while the target lives and the magazine holds: reload in the loop (not for a weapon that reloads by
// itself), cool down, read the magazine, point at the target and press until a shot has left (held for a
// burst weapon), and count the shot. A weapon with an activation input is changed to first.
#include <string>
#include <vector>

namespace tarvos::test {

struct FiringPlanText {
    const char* root;      // how the release stands to the plan: "BAPSTParallel" or "BAPSTSerial"
    const char* pointing;  // "BAPSTAimAt" or "BAPSTLookAt"
    const char* press;     // the trigger's printed start condition: "StrtT" or "StrtF"
    bool burst = false;
    bool autoReload = false;
    bool changesWeapon = false;
};

inline std::vector<std::string> firingPlanLines(const FiringPlanText& t) {
    const std::string pointing = std::string("          ") + t.pointing;
    const std::string press = std::string(" NoTr ") + t.press + " ";
    std::vector<std::string> lines{t.root, "  BAPSTResetControls", "  BAPSTSerial"};
    if (t.changesWeapon)
        lines.push_back("    BAPSTChangeWeapon");
    lines.insert(lines.end(), {"    BAPSTIf(If)", "      BAPSTTrigger NoTr StrtT ", "    BAPSTIf(Else)", "      ",
                                  "    BAPSTWhile", "      BAPSTSerial"});
    if (!t.autoReload)
        lines.insert(lines.end(), {"        BAPSTWhile", "          BAPSTTrigger NoTr StrtT "});
    lines.insert(lines.end(),
        {"        BAPSTIf(If)", "          BAPSTSerial", "            BAPSTLookAt", "            BAPSTResetControls",
            "        BAPSTIf(Else)", "          ", "        BAPSTWeaponWrapper", "        BAPSTParallel", pointing,
            "          BAPSTWeaponWrapper"});
    if (t.burst) {
        lines.push_back("          BAPSTTriggerContinously" + press);
    } else {
        lines.push_back("          BAPSTWhile");
        lines.push_back("            BAPSTTrigger" + press);
    }
    lines.push_back("        BAPSTNotifyBot");
    return lines;
}

}  // namespace tarvos::test
