#pragma once
// The columns of the internet and LAN server lists as kServerColumns (game/api/MenuServer.h) lays them out.
#include "game/api/MenuServer.h"
#include "game/menu/widgets/GwListBoxData.h"

namespace quor::gw::menu {

inline void addServerListColumns(vyne::GwListBoxData& list) {
    // Column 0 is the list's own.
    for (int c = 1; c < kServerColumnCount; ++c) {
        if (kServerColumns[c].hidden)
            list.addHiddenColumn();
        else
            list.addColumn(kServerColumns[c].x);
    }
}

}  // namespace quor::gw::menu
