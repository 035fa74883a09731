#pragma once
// Reads the lines of a control script back onto the controls page: a line that binds an input of the group
// being read stores its keys in the slots and the column it names; every other line (comments, create lines,
// fixed lines, settings, lines of other groups, lines with a word of 256 characters or more) changes nothing.
// The common scripts of the Default profile are read first (the default pass): their keyboard keys are
// remembered, so that a player's script that binds such a key elsewhere clears it from the common control,
// and one that binds the common control itself forgets the default.
//
//   ControlScriptReader reader(controls);
//   reader.loadControls("ControlMap.addKeyToTriggerMapping c_PIFire IDFKeyboard IDKey_Space c_CMPushAndHold 1",
//       infantryInputs(), false, Infantry, false);   // true: Space in 13's alternate column
#include "game/menu/options/ControlsInput.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quor::gw::menu {

class Controls;

class ControlScriptReader {
public:
    explicit ControlScriptReader(Controls& controls) : mControls(controls) {}

    // True when the line was applied to an entry of the group (gameInput: the group holds c_GI inputs).
    bool loadControls(std::string_view line, std::span<const ControlsInput> group, bool gameInput, ControlsType type,
        bool defaultPass);
    // Before a key of the player's scripts is stored in a slot and column: a default common binding of the key is
    // cleared from the page, and a default recorded for that slot and column is forgotten.
    bool checkReverseMapping(const std::string& key, ControlsType type, int slot, bool alternate);

    using KeyMapping = std::map<std::pair<std::string, int>, std::pair<int, bool>>;
    using ReverseMapping = std::map<std::pair<int, bool>, std::pair<std::string, int>>;
    const KeyMapping& keyMapping() const { return mKeyMapping; }
    const ReverseMapping& reverseMapping() const { return mReverseMapping; }

private:
    struct Line;
    enum class Outcome { NotMatched, Applied, Refused };
    bool loadGameInput(const Line& line);
    Outcome loadWheelPair(const Line& line);
    // The mouse's and the pad's form of one button on the index, or two on the index and the next.
    Outcome loadButtons(const Line& line, const char* mouseForm, const char* padForm, int buttons);
    void loadMouseAxis(int slot, const std::string& axis, bool zero);
    void loadPadAxis(int slot, const std::string& axis, bool nonZero);
    bool loadPlayerInput(const Line& line);
    // The form's entry and words; null when the form does not match or finds no entry.
    const ControlsInput* entryOf(const Line& line, const char* form, std::vector<std::string>& words, bool& decided);
    // Keys of the player's keyboard forms, checked against the defaults in the player's pass.
    bool applyKey(const Line& line, const std::string& key, int slot);
    void applyButton(const Line& line, const std::string& device, const std::string& button, int slot);
    // Returns the column the key went to (an alternate key of an empty slot fills its primary).
    bool store(int slot, const std::wstring& text, const std::string& keyText);
    void record(const std::string& key, ControlsType type, int slot, bool alternate);

    Controls& mControls;
    KeyMapping mKeyMapping;
    ReverseMapping mReverseMapping;
};

}  // namespace quor::gw::menu
