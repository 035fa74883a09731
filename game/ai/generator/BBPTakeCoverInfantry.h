#pragma once
// The soldiers' take-cover generator: the same per-bot data and the same two initialisations as the ground
// vehicles' one.
#include "game/ai/generator/BBPTakeCover.h"

namespace quor::gw::ai {

class BBPTakeCoverInfantry : public BBPTakeCover {
public:
    using BBPTakeCover::BBPTakeCover;
};

}  // namespace quor::gw::ai
