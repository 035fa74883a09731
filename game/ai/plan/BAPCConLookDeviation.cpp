/*
 * Instantiates the look condition for BAPALook, as its header's extern declaration requires.
 */
#include "game/ai/plan/BAPCConLookDeviation.h"

namespace quor::gw::ai {

template class BAPCConLookDeviationOf<BAPALook>;

}  // namespace quor::gw::ai
