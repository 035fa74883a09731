/*
 * Turns the bindings held by the controls page into script text, one entry and column at a time.
 * saveControls first looks for a wheel pair, builds its single line, and then walks the entries,
 * letting entryLine fetch the keys and saveControlsLine pick the line form. Nothing is written to
 * disk here: the lines are appended to the caller's string. The order of lines matters, because a
 * reader that meets an alternate key for an empty slot puts it in the primary column.
 */
#include "game/menu/options/ControlScriptWriter.h"

#include "game/menu/options/Controls.h"

namespace quor::gw::menu {

namespace control_script_writer {

bool isWheel(const std::string& key) { return key == "MWheelUp" || key == "MWheelDown"; }

// Any key but MWheelUp yields MWheelUp, so callers test isWheel first.
const char* oppositeWheel(const std::string& key) { return key == "MWheelUp" ? "MWheelDown" : "MWheelUp"; }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The line with its column's end.
void line(std::string& out, const std::string& text, bool alternate) {
    out += text;
    out += alternate ? " 1\n" : "\n";
}

}  // namespace control_script_writer

using namespace control_script_writer;

// The two positions count entries within the group span; they are not slot numbers. For example,
// entries 4 and 7 of the group may hold slots 20 and 21.
struct ControlScriptWriter::WheelPair {
    std::size_t first = 0;   // the entry of the slot i
    std::size_t second = 0;  // the entry of the slot i + 1 (the same for an axis entry)
    bool alternate = false;
    bool axis = false;
    bool downFirst = false;  // MWheelDown on the slot i
};

// A control mode marks a trigger entry, which has one key and takes its line form from getMapping.
// Without a mode the entry is an axis whose two directions sit in the slots index and index + 1,
// and the form depends on the devices of both. A combination that fits no form returns without
// touching out.
void ControlScriptWriter::saveControlsLine(std::string& out, int index, const std::string& inputName,
    const std::string& controlMode, const std::string& key1, const std::string& key2, bool alternate) const {
    const bool primary = !alternate;
    const std::string device1 = mControls.getInputDevice(index, primary);
    if (!controlMode.empty()) {
        if (!key1.empty() && device1 != "MWheel")
            line(out,
                "ControlMap." + mControls.getMapping(index, primary) + " " + inputName + " " + device1 + " " + key1 +
                    " " + controlMode,
                alternate);
        return;
    }
    const std::string device2 = mControls.getInputDevice(index + 1, primary);
    // With only one half bound the devices may differ too, but that case falls through: the key
    // and button forms below then write nothing, while an axis in key1 still gets its line.
    if (device1 != device2 && !key1.empty() && !key2.empty()) {
        // A key and a button of another device; no form takes two buttons of two devices, nor the wheel.
        const bool keyFirst = device1 == "IDFKeyboard";
        if ((keyFirst || device2 == "IDFKeyboard") && device1 != "MWheel" && device2 != "MWheel")
            line(out,
                std::string("ControlMap.") + (keyFirst ? "addKeyAndButtonToAxisMapping " : "addButtonAndKeyToAxisMapping ") +
                    inputName + " " + device1 + " " + key1 + " " + device2 + " " + key2,
                alternate);
        return;
    }
    if (device1 == "IDFKeyboard") {
        if (!key1.empty() && !key2.empty())
            line(out, "ControlMap.addKeysToAxisMapping " + inputName + " " + device1 + " " + key1 + " " + key2, alternate);
        return;
    }
    if (key1.empty() || device1 == "MWheel")
        return;
    // Two buttons need both halves, whereas an axis line covers both directions and needs key1
    // alone.
    if (!startsWith(key1, "IDAxis")) {
        if (!key2.empty())
            line(out, "ControlMap.addButtonsToAxisMapping " + inputName + " " + device1 + " " + key1 + " " + key2,
                alternate);
        return;
    }
    // For devices other than the game controller the line ends in 0 whatever the column's flag
    // says. On the controller a set flag gives 1 for IDAxis_1 but 0 for IDAxis_3.
    int invert = 0;
    if (device1 == "IDFGameController_0") {
        invert = mControls.column(index, alternate).invert ? 1 : 0;
        // Axes 1 and 2 keep the flag, the others read the other way round.
        if (!startsWith(key1, "IDAxis_1") && !startsWith(key1, "IDAxis_2"))
            invert = 1 - invert;
    }
    line(out, "ControlMap.addAxisToAxisMapping " + inputName + " " + device1 + " " + key1 + " " + std::to_string(invert),
        alternate);
}

void ControlScriptWriter::entryLine(std::string& out, const ControlsInput& entry, bool alternate) const {
    const bool primary = !alternate;
    saveControlsLine(out, entry.mIndex, entry.mInputName, entry.mControlMode, mControls.getKey(entry.mIndex, primary),
        mControls.getKey(entry.mIndex + 1, primary), alternate);
}

bool ControlScriptWriter::findWheelPair(
    std::span<const ControlsInput> group, std::size_t start, WheelPair& pair) const {
    bool found = false;
    // The pair whose second entry comes earliest wins, not the one that starts earliest: an axis
    // pair at 4 beats a trigger pair at 2 and 9. On a tie the primary column is preferred.
    auto consider = [&](const WheelPair& candidate) {
        if (!found || candidate.second < pair.second || (candidate.second == pair.second && !candidate.alternate)) {
            pair = candidate;
            found = true;
        }
    };
    for (std::size_t p = start; p < group.size(); ++p) {
        const ControlsInput& entry = group[p];
        for (const bool alternate : {false, true}) {
            const std::string key = mControls.getKey(entry.mIndex, !alternate);
            if (!isWheel(key))
                continue;
            // Both directions must be in the same column; one in the primary and the other in the
            // alternate make no pair.
            const std::string next = mControls.getKey(entry.mIndex + 1, !alternate);
            if (next != oppositeWheel(key))
                continue;
            // An axis entry owns both slots itself, so first and second are the same position.
            if (entry.mControlMode.empty()) {
                consider({p, p, alternate, true, key == "MWheelDown"});
                continue;
            }
            // The search only runs forward from p, so a pair whose higher slot is listed earlier
            // in the group is not found.
            for (std::size_t q = p + 1; q < group.size(); ++q) {
                if (group[q].mIndex == entry.mIndex + 1 && !group[q].mControlMode.empty()) {
                    consider({p, q, alternate, false, key == "MWheelDown"});
                    break;
                }
            }
        }
    }
    return found;
}

// The four wheel inputs are emptied on each call and set again only if a pair is found, so they
// describe the latest group alone. Entries before start are neither written nor considered for the
// pair.
void ControlScriptWriter::saveControls(std::string& out, std::span<const ControlsInput> group, std::size_t start) {
    mWheelUpInput.clear();
    mWheelDownInput.clear();
    mAltWheelUpInput.clear();
    mAltWheelDownInput.clear();
    WheelPair pair;
    const bool paired = findWheelPair(group, start, pair);
    std::string wheel;
    if (paired) {
        const std::string& lower = group[pair.first].mInputName;
        const std::string& upper = group[pair.second].mInputName;
        std::string& up = pair.alternate ? mAltWheelUpInput : mWheelUpInput;
        std::string& down = pair.alternate ? mAltWheelDownInput : mWheelDownInput;
        // The name on slot i takes the direction found there. With MWheelDown on slot i, the entry
        // of slot i + 1 becomes the up input and is named first in the trigger line. For an axis
        // pair both names are the same.
        up = pair.downFirst ? upper : lower;
        down = pair.downFirst ? lower : upper;
        if (pair.axis)
            line(wheel, "ControlMap.addAxisToAxisMapping " + lower + " IDFMouse IDAxis_2 " + (pair.downFirst ? "1" : "0"),
                pair.alternate);
        else
            line(wheel, "ControlMap.addAxisToTriggerMapping " + up + " " + down + " IDFMouse IDAxis_2", pair.alternate);
    }
    // The first half's own alternate line waits for the pair's line.
    std::string deferred;
    for (std::size_t p = start; p < group.size(); ++p) {
        const ControlsInput& entry = group[p];
        // An axis pair counts as second only; otherwise its entry would be deferred and skipped
        // before the wheel line is written.
        const bool first = paired && !pair.axis && p == pair.first;
        const bool second = paired && p == pair.second;
        // A primary wheel pair replaces the primary lines of both entries. Their alternate lines
        // must follow the wheel line, since on loading they would otherwise find the primary empty
        // and land in it. With trigger entries A and B the order is the wheel line, B's alternate,
        // A's alternate.
        if (paired && !pair.alternate && (first || second)) {
            if (first) {
                entryLine(deferred, entry, true);
                continue;
            }
            out += wheel;
            entryLine(out, entry, true);
            out += deferred;
            continue;
        }
        entryLine(out, entry, false);
        // For a pair in the alternate column both primary lines go out first, and the wheel line
        // follows the second one. The entries' own alternate lines are left out because the wheel
        // line stands for them.
        if (paired && pair.alternate && (first || second)) {
            if (second)
                out += wheel;
            continue;
        }
        entryLine(out, entry, true);
    }
}

}  // namespace quor::gw::menu
