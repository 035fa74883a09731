#pragma once
// The general options' "LineSpeed" as the game's connection type: 1 a 56k modem, 2 and 3 the two cable
// speeds, 4 a LAN; any other setting keeps the current type.
#include "game/api/ConnectionType.h"

namespace quor::gw::menu {

inline ConnectionType lineSpeedType(int lineSpeed, ConnectionType current) {
    switch (lineSpeed) {
    case 1:
        return CTModem56Kbps;
    case 2:
        return CTCable128Kbps;
    case 3:
        return CTCable256Kbps;
    case 4:
        return CTLanT1;
    default:
        return current;
    }
}

}  // namespace quor::gw::menu
