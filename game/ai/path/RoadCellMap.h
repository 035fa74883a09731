#pragma once
// The road map the terrain editor asks for: one cell map behind the editor's interface (made in CellMap.cpp), and
// the path finding grid sized as the editor's level.
#include "tools/api/IRoadCellMap.h"

namespace quor::gw::ai {

std::unique_ptr<quor::tal2::tool::IRoadCellMap> makeRoadCellMap(
    const std::string& name, int levelShift, int bitShift, int blockShift, int sizeXBits, int sizeZBits);
void setRoadGridSizeInBits(int xBits, int zBits);

}  // namespace quor::gw::ai
