#pragma once
// The rule sets of the driving move entries: how cars, tanks and boats arrive and steer in the shared move
// sequence.
#include "game/ai/entry/GroundMoveSequence.h"

namespace quor::gw::ai {

const GroundMoveRules& carMoveRules();
const GroundMoveRules& carObjectRules();
const GroundMoveRules& tankMoveRules();
const GroundMoveRules& tankObjectRules();
const GroundMoveRules& boatMoveRules();
const GroundMoveRules& boatObjectRules();

}  // namespace quor::gw::ai
