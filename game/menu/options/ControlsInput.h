#pragma once
// The game inputs a player binds on the controls pages: 77 entries in five groups, each the console constant
// of the input, the control mode a key drives it with ("" for an axis input) and the key slot of the controls
// page (an axis input takes that slot and the next). The control scripts are written and read entry by entry
// in this order. Built during static initialisation; never changed.
#include <span>
#include <string>

namespace quor::gw::menu {

struct ControlsInput {
    ControlsInput(std::string inputName, std::string controlMode, int index)
        : mInputName(std::move(inputName)), mControlMode(std::move(controlMode)), mIndex(index) {}

    std::string mInputName;
    std::string mControlMode;
    int mIndex;
};

// The group an entry belongs to, as the control scripts are told it.
enum ControlsType : int { CommonGame = 0, CommonPlayer = 1, Infantry = 2, LandSea = 3, Air = 4 };

// The five groups, each in table order.
std::span<const ControlsInput> commonGameInputs();
std::span<const ControlsInput> commonPlayerInputs();
std::span<const ControlsInput> infantryInputs();
std::span<const ControlsInput> landSeaInputs();
std::span<const ControlsInput> airInputs();
// The group of a type; empty for a value outside 0 to 4.
std::span<const ControlsInput> controlsGroup(ControlsType type);

}  // namespace quor::gw::menu
