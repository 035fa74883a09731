#include "game/ai/behaviour/UrgeCurve.h"

namespace quor::gw::ai {

namespace {

// Below 0 and not-a-number give 0.
float notNegative(float value) { return value >= 0.0f ? value : 0.0f; }

}  // namespace

float UCLinear::calculate(float x) { return notNegative(mK * x + mM); }

// The divisor is not tested: a pole gives an infinity (kept) or not-a-number (0).
float UCXInverse::calculate(float x) { return notNegative(mA / (mC * x + mB) + mD); }

}  // namespace quor::gw::ai
