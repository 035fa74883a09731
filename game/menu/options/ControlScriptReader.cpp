/*
 * Reads one line of a control script and puts the binding it makes onto the controls page. The
 * line's ending picks the page's column; then the known command forms are tried in a fixed order,
 * and the first that fits finds the group's entry by input name and fills its slot, or two
 * neighbouring slots for an axis. Two maps, from key to slot and back, remember the common key
 * bindings of the default pass. A player's line that binds such a key elsewhere uses them to clear
 * the old slot, so the default pass has to come first.
 */
#include "game/menu/options/ControlScriptReader.h"

#include "game/menu/options/Controls.h"
#include "game/menu/options/KeyTexts.h"
#include "game/menu/options/ScriptLineForm.h"
#include "platform/mac/TarvosShell.h"

#include <cctype>
#include <tuple>

namespace quor::gw::menu {

namespace control_script_reader {

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool isFlag(char c) { return c == '0' || c == '1'; }

// The alternate column's lines end in " 1" (a line with an axis number: after the number; a carriage return
// may follow the others). Only an axis mapping carries the number: a trigger pair on the wheel, or an axis word
// bound to a trigger, keeps the general rule.
bool alternateColumn(std::string_view line) {
    const std::size_t n = line.size();
    // Keeps the looks back from the end, up to four characters, inside the line.
    if (n <= 10)
        return false;
    const bool axisNumber = line.find("IDAxis") != std::string_view::npos &&
                            line.rfind("ControlMap.addAxisToAxisMapping", 0) == 0;
    // "IDAxis_0 0 1" ends in " 0 1" and is alternate. "IDAxis_0 1" has '_' fourth from the end, so
    // its 1 is the axis number and the line belongs to the first column.
    if (axisNumber)
        return line[n - 4] == ' ' && isFlag(line[n - 3]) && line[n - 2] == ' ' && line[n - 1] == '1';
    // The second test is for a carriage return: in " 1\r" the 1 is second to last.
    return endsWith(line, " 1") || (line[n - 3] == ' ' && line[n - 2] == '1');
}

// "0", "-0" and "00" are zero, "10" is not; an empty word counts as zero too.
bool isZero(const std::string& number) { return number.find_first_not_of("+-0") == std::string::npos; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for negative values, which a plain char can have, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The match is exact, case included, and the first one wins. The result points into the caller's
// table.
const ControlsInput* findEntry(std::span<const ControlsInput> group, const std::string& name) {
    for (const ControlsInput& entry : group) {
        if (entry.mInputName == name)
            return &entry;
    }
    return nullptr;
}

}  // namespace control_script_reader

using namespace control_script_reader;

// What one loadControls call passes down. It borrows the text and the table, so it must not be
// kept beyond that call.
struct ControlScriptReader::Line {
    std::string_view text;
    std::span<const ControlsInput> group;
    ControlsType type;
    bool defaultPass;
    const char* prefix;
};

bool ControlScriptReader::loadControls(std::string_view line, std::span<const ControlsInput> group, bool gameInput,
    ControlsType type, bool defaultPass) {
    // Has to come before any form is tried, since store and the reverse check ask the page which
    // column is current.
    mControls.setAlternate(alternateColumn(line));
    const Line read{line, group, type, defaultPass, gameInput ? "c_GI" : "c_PI"};
    return gameInput ? loadGameInput(read) : loadPlayerInput(read);
}

// Null has two meanings, told apart by decided. False: the form did not fit, and the caller goes
// on to the next one. True: the form fitted but a word was too long or the group has no such
// input, and the caller gives the line up. The forms swallow the prefix, so it is put back before
// the lookup.
const ControlsInput* ControlScriptReader::entryOf(
    const Line& line, const char* form, std::vector<std::string>& words, bool& decided) {
    switch (ScriptLineForm(form).match(line.text, words)) {
    case ScriptLineForm::NotMatched:
        decided = false;
        return nullptr;
    case ScriptLineForm::WordTooLong:
        decided = true;
        return nullptr;
    case ScriptLineForm::Matched:
        break;
    }
    decided = true;
    return findEntry(line.group, line.prefix + words[0]);
}

// Returns the column the binding counts for: the alternate one only if the slot's first column
// already has text. This is worked out before setKey, which can change that answer.
bool ControlScriptReader::store(int slot, const std::wstring& text, const std::string& keyText) {
    const bool alternate = mControls.getAlternate() && !mControls.column(slot, false).text.empty();
    mControls.setActiveKey(slot);
    mControls.setKey(text, keyText, true);
    return alternate;
}

// The two maps mirror each other and are written together; checkReverseMapping goes from a key to
// its slot in one and from a slot to its key in the other.
void ControlScriptReader::record(const std::string& key, ControlsType type, int slot, bool alternate) {
    mKeyMapping[{key, type}] = {slot, alternate};
    mReverseMapping[{slot, alternate}] = {key, type};
}

// A player's key is first taken from wherever it was recorded, then stored. The column is worked
// out with the same test as in store, and before it, so that both mean the same one.
bool ControlScriptReader::applyKey(const Line& line, const std::string& key, int slot) {
    if (!line.defaultPass) {
        const bool alternate = mControls.getAlternate() && !mControls.column(slot, false).text.empty();
        checkReverseMapping(key, line.type, slot, alternate);
    }
    return store(slot, getKeyString(key, 0), key);
}

// A button word of forms 10 and 11: the mouse's, or any other device's as the pad's.
void ControlScriptReader::applyButton(const Line& line, const std::string& device, const std::string& button, int slot) {
    const bool mouse = device == "IDFMouse";
    if (!line.defaultPass) {
        const bool alternate = mControls.getAlternate() && !mControls.column(slot, false).text.empty();
        checkReverseMapping(button, line.type, slot, alternate);
    }
    // The page's key text carries the device, as in "Mouse_IDButton_0" or "Joystick_IDButton_0",
    // while the reverse check above uses the bare button word.
    store(slot, getKeyString(button, mouse ? 0 : 1), (mouse ? "Mouse_" : "Joystick_") + button);
}

// One line binds two inputs, the first to the wheel's up and the second to its down. Each is
// looked up by itself, and one known input is enough for the line to count as applied.
ControlScriptReader::Outcome ControlScriptReader::loadWheelPair(const Line& line) {
    std::vector<std::string> words;
    const std::string form = std::string("ControlMap.addAxisToTriggerMapping ") + line.prefix + "%s " + line.prefix +
                             "%s IDFMouse IDAxis_2";
    switch (ScriptLineForm(form.c_str()).match(line.text, words)) {
    case ScriptLineForm::NotMatched:
        return Outcome::NotMatched;
    case ScriptLineForm::WordTooLong:
        return Outcome::Refused;
    case ScriptLineForm::Matched:
        break;
    }
    bool found = false;
    for (const auto& [word, key] : {std::pair{&words[0], "MWheelUp"}, std::pair{&words[1], "MWheelDown"}}) {
        for (const ControlsInput& entry : line.group) {
            if (entry.mInputName == line.prefix + *word) {
                store(entry.mIndex, getKeyString(key, 0), key);
                found = true;
            }
        }
    }
    return found ? Outcome::Applied : Outcome::Refused;
}

// Say the default pass recorded IDKey_Q at slot 12 as CommonPlayer and the player's script now
// binds it to slot 40. The loop finds that record, unsets slot 12 on the page and forgets it. Only
// the two common types clear a page slot. The loop relies on the types being numbered without gaps
// from CommonGame to Air.
bool ControlScriptReader::checkReverseMapping(const std::string& key, ControlsType, int slot, bool alternate) {
    for (int type = CommonGame; type <= Air; ++type) {
        const auto found = mKeyMapping.find({key, type});
        if (found == mKeyMapping.end())
            continue;
        if (type == CommonGame || type == CommonPlayer)
            mControls.unSetKey(found->second.first, found->second.second);
        mKeyMapping.erase(found);
    }
    // The target slot is about to get a new key, so the key recorded for it is forgotten under
    // each type.
    const auto reverse = mReverseMapping.find({slot, alternate});
    if (reverse != mReverseMapping.end()) {
        for (int type = CommonGame; type <= Air; ++type)
            mKeyMapping.erase({reverse->second.first, type});
        mReverseMapping.erase(reverse);
    }
    return true;
}

// Game keys go straight to store, without the reverse check, so they take no key away from another
// slot.
bool ControlScriptReader::loadGameInput(const Line& line) {
    std::vector<std::string> words;
    bool decided = false;
    if (const ControlsInput* entry = entryOf(line, "ControlMap.addKeyToTriggerMapping c_GI%s IDFKeyboard %s", words, decided)) {
        const bool alternate = store(entry->mIndex, getKeyString(words[1], 0), words[1]);
        // Only default bindings are recorded, as those are the ones a player's script may have to
        // displace.
        if (line.defaultPass && line.type == CommonGame)
            record(words[1], line.type, entry->mIndex, alternate);
        return true;
    }
    if (decided)
        return false;
    if (const Outcome wheel = loadWheelPair(line); wheel != Outcome::NotMatched)
        return wheel == Outcome::Applied;
    // The buttons as the player's forms read them (the writer names the mouse and the pad).
    return loadButtons(line, "ControlMap.addButtonToTriggerMapping c_GI%s IDFMouse %s",
               "ControlMap.addButtonToTriggerMapping c_GI%s IDFGameController_0 %s", 1) == Outcome::Applied;
}

// The mouse form is tried before the pad form. buttons is 1 for a trigger and 2 for an axis, whose
// buttons go to the entry's slot and the one after it; words[0] is the input's name, so the
// buttons start at words[1].
ControlScriptReader::Outcome ControlScriptReader::loadButtons(
    const Line& line, const char* mouseForm, const char* padForm, int buttons) {
    std::vector<std::string> words;
    bool decided = false;
    for (const auto& [form, prefix, selector] : {std::tuple{mouseForm, "Mouse_", 0}, std::tuple{padForm, "Joystick_", 1}}) {
        if (const ControlsInput* entry = entryOf(line, form, words, decided)) {
            for (int button = 0; button < buttons; ++button)
                store(entry->mIndex + button, getKeyString(words[1 + button], selector), prefix + words[1 + button]);
            return Outcome::Applied;
        }
        if (decided)
            return Outcome::Refused;
    }
    return Outcome::NotMatched;
}

bool ControlScriptReader::loadPlayerInput(const Line& line) {
    // With this switch on, a line naming either control key is reported as taken but binds
    // nothing, and its slot stays as it was.
    if (TARVOS::gUnbindControlKey && (line.text.find("IDKey_LeftCtrl") != std::string_view::npos ||
                                         line.text.find("IDKey_RightCtrl") != std::string_view::npos))
        return true;
    std::vector<std::string> words;
    bool decided = false;
    if (const ControlsInput* entry = entryOf(line, "ControlMap.addKeyToTriggerMapping c_PI%s IDFKeyboard %s", words, decided)) {
        const bool alternate = applyKey(line, words[1], entry->mIndex);
        if (line.defaultPass && line.type == CommonPlayer)
            record(words[1], line.type, entry->mIndex, alternate);
        return true;
    }
    if (decided)
        return false;
    if (const Outcome wheel = loadWheelPair(line); wheel != Outcome::NotMatched)
        return wheel == Outcome::Applied;
    if (const Outcome buttons = loadButtons(line, "ControlMap.addButtonToTriggerMapping c_PI%s IDFMouse %s",
            "ControlMap.addButtonToTriggerMapping c_PI%s IDFGameController_0 %s", 1);
        buttons != Outcome::NotMatched)
        return buttons == Outcome::Applied;
    // An axis takes two slots, one for each direction. "CameraX IDFKeyboard IDKey_Numpad6
    // IDKey_Numpad4" puts Numpad6 at the entry's index and Numpad4 at the next.
    if (const ControlsInput* entry = entryOf(line, "ControlMap.addKeysToAxisMapping c_PI%s IDFKeyboard %s %s", words, decided)) {
        applyKey(line, words[1], entry->mIndex);
        applyKey(line, words[2], entry->mIndex + 1);
        return true;
    }
    if (decided)
        return false;
    if (const ControlsInput* entry = entryOf(line, "ControlMap.addAxisToAxisMapping c_PI%s IDFMouse %s %d", words, decided)) {
        loadMouseAxis(entry->mIndex, words[1], isZero(words[2]));
        return true;
    }
    if (decided)
        return false;
    if (const Outcome buttons = loadButtons(line, "ControlMap.addButtonsToAxisMapping c_PI%s IDFMouse %s %s",
            "ControlMap.addButtonsToAxisMapping c_PI%s IDFGameController_0 %s %s", 2);
        buttons != Outcome::NotMatched)
        return buttons == Outcome::Applied;
    if (const ControlsInput* entry =
            entryOf(line, "ControlMap.addAxisToAxisMapping c_PI%s IDFGameController_0 %s %d", words, decided)) {
        loadPadAxis(entry->mIndex, words[1], !isZero(words[2]));
        return true;
    }
    if (decided)
        return false;
    // In the two mixed forms the order of the words decides the slots: here the key gets the first
    // and the button the second, in the next form the other way round.
    if (const ControlsInput* entry =
            entryOf(line, "ControlMap.addKeyAndButtonToAxisMapping c_PI%s IDFKeyboard %s %s %s", words, decided)) {
        applyKey(line, words[1], entry->mIndex);
        applyButton(line, words[2], words[3], entry->mIndex + 1);
        return true;
    }
    if (decided)
        return false;
    if (const ControlsInput* entry =
            entryOf(line, "ControlMap.addButtonAndKeyToAxisMapping c_PI%s %s %s IDFKeyboard %s", words, decided)) {
        applyButton(line, words[1], words[2], entry->mIndex);
        applyKey(line, words[3], entry->mIndex + 1);
        return true;
    }
    // Lines that bind nothing, such as remarks and ControlMap.create, fit no form and end here.
    return false;
}

void ControlScriptReader::loadMouseAxis(int slot, const std::string& axis, bool zero) {
    // The wheel is shown as two keys, one for each direction. With 0 the first slot gets MWheelUp
    // and the second MWheelDown; any other number swaps them.
    if (axis == "IDAxis_2") {
        const char* first = zero ? "MWheelUp" : "MWheelDown";
        const char* second = zero ? "MWheelDown" : "MWheelUp";
        store(slot, getKeyString(first, 0), first);
        store(slot + 1, getKeyString(second, 0), second);
        return;
    }
    // Other mouse axes put the same text in both slots, not inverted. store runs first, as its
    // result tells setInvert which column to mark.
    for (const int s : {slot, slot + 1})
        mControls.setInvert(s, store(s, getKeyString(axis, 0), "Mouse_" + axis), false);
}

void ControlScriptReader::loadPadAxis(int slot, const std::string& axis, bool nonZero) {
    // Axes 1 and 2 keep the flag, the others read the other way round.
    const bool keeps = sameIgnoringCase(axis, "IDAxis_1") || sameIgnoringCase(axis, "IDAxis_2");
    // The two slots get opposite directions. IDAxis_0 with 0 gives plus = true: the first slot
    // takes text 1 and is inverted, the second takes text 2 and is not. IDAxis_1 with 0 gives
    // false and the reverse of both.
    const bool plus = keeps ? nonZero : !nonZero;
    mControls.setInvert(slot, store(slot, getKeyString(axis, plus ? 1 : 2), "Joystick_" + axis), plus);
    mControls.setInvert(slot + 1, store(slot + 1, getKeyString(axis, plus ? 2 : 1), "Joystick_" + axis), !plus);
}

}  // namespace quor::gw::menu
