#pragma once
// The information grid of a side: its unit grid for objects with a unit part, its object grid otherwise;
// null while there is no environment.
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IInformationGrid.h"

namespace quor::gw::ai {

inline IInformationGrid* informationGridOf(int side, bool units) {
    return aiEnvironment ? aiEnvironment->getInformationGrid(side, units) : nullptr;
}

}  // namespace quor::gw::ai
