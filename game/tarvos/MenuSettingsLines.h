#pragma once
// The settings lines only the menus act on, which the game without its menus (the developer option --no-menus)
// still meets in the profile's files and the start-up script: the sound and control options, the profile choice,
// the message lines' colours. Without the menus nothing keeps them; the game takes each and leaves it alone, so
// that an error line it prints is always a fault.
#include "game/bindings/OtherProgramsLines.h"

namespace quor::gw {

// Registered for as long as it lives.
struct MenuSettingsLines {
    bindings::OtherProgramsLines sound{"Game", 2,
        {"setDisableSound", "setChannels", "setLocalizedDialog", "setMasterVolume", "setMenuMusicVolume",
            "setMusicOnOff", "setSoundDetail", "setQuality", "setHardware"}};
    bindings::OtherProgramsLines controls{"Game", 2,
        {"setCommonMouseSensitivity", "setInfMouseSensitivity", "setInfMouseInvert", "setLandSeaMouseSensitivity",
            "setLandSeaMouseInvert", "setLandSeaKeyboardSensitivity", "setAirMouseSensitivity",
            "setAirKeyboardSensitivity", "setAirMouseInvert"}};
    bindings::OtherProgramsLines profile{"Game", 2, {"setProfile"}};
    bindings::OtherProgramsLines colours{"Game", 2,
        {"axisChatColor", "alliedChatColor", "axisRadioColor", "alliedRadioColor", "normalChatColor"}};
};

}  // namespace quor::gw
