#pragma once
// Writes the bindings of one group of the controls table as ControlMap lines of a control script, one line a
// control and column ("... 1" for the alternate column). The two wheel directions make one wheel line when they
// sit in one column on an axis entry's two slots, or on two trigger entries whose slots follow each other, the
// lower first in the group; only the first such pair of a group is written so. A wheel direction that no wheel
// line carries writes nothing: no load could read it back.
//
//   ControlScriptWriter writer(controls);
//   writer.saveControls(text, infantryInputs());  // "ControlMap.addButtonToTriggerMapping c_PIFire IDFMouse ..."
#include "game/menu/options/ControlsInput.h"

#include <span>
#include <string>

namespace quor::gw::menu {

class Controls;

class ControlScriptWriter {
public:
    explicit ControlScriptWriter(const Controls& controls) : mControls(controls) {}

    // Appends the lines of the entries from start on.
    void saveControls(std::string& out, std::span<const ControlsInput> group, std::size_t start = 0);
    // The line of one control in one column (key1 that of the index, key2 that of the next slot); nothing for a
    // control no line form expresses.
    void saveControlsLine(std::string& out, int index, const std::string& inputName, const std::string& controlMode,
        const std::string& key1, const std::string& key2, bool alternate) const;

    // The inputs of the last written wheel pair ("" for none).
    const std::string& getWheelUpInput() const { return mWheelUpInput; }
    const std::string& getWheelDownInput() const { return mWheelDownInput; }
    const std::string& getAltWheelUpInput() const { return mAltWheelUpInput; }
    const std::string& getAltWheelDownInput() const { return mAltWheelDownInput; }

private:
    struct WheelPair;
    // The first pair completed in entry order (primary column first); false for none.
    bool findWheelPair(std::span<const ControlsInput> group, std::size_t start, WheelPair& pair) const;
    void entryLine(std::string& out, const ControlsInput& entry, bool alternate) const;

    const Controls& mControls;
    std::string mWheelUpInput, mWheelDownInput, mAltWheelUpInput, mAltWheelDownInput;
};

}  // namespace quor::gw::menu
