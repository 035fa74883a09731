#pragma once
// The road map the terrain editor asks for: one cell map behind the editor's interface (made in CellMap.cpp).
#include "game/ai/api/IRoadCellMap.h"

namespace quor::gw::ai {

std::unique_ptr<IRoadCellMap> makeRoadCellMap(
    const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits);

}  // namespace quor::gw::ai
