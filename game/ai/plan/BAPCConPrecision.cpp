/*
 * Instantiates the three precision conditions that their header declares extern.
 */
#include "game/ai/plan/BAPCConPrecision.h"

namespace quor::gw::ai {

template class BAPCConPrecisionOf<BAPAAimAt>;
template class BAPCConPrecision3dOf<BAPAAimAt3d>;
template class BAPCConBombPrecision3dOf<BAPAAimAt3d>;

}  // namespace quor::gw::ai
