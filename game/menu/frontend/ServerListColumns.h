#pragma once
// The sixteen columns of the internet and LAN server lists: column 0 (the list's own), eleven visible ones,
// then the hidden address, game port, presence marker and game id (columns 12 to 15).
#include "game/menu/widgets/GwListBoxData.h"

namespace quor::gw::menu {

inline void addServerListColumns(vyne::GwListBoxData& list) {
    for (const int x : {16, 20, 32, 45, 57, 69, 223, 283, 323, 419, 540})
        list.addColumn(x);
    for (int hidden = 0; hidden < 4; ++hidden)
        list.addHiddenColumn();
}

}  // namespace quor::gw::menu
