#pragma once
// The text form of a prediction mode, as the console reads and prints it: "PMNone", "PMLinear", "PMCubic",
// "PMUsePhysics". Reading never fails: a word that is none of them (case counts) reads as PMNone, and a
// value outside the four writes as "PMNone".
#include "io/api/INetworkableInfoManager.h"

#include <iosfwd>

namespace quor::tal2::io {

std::ostream& operator<<(std::ostream& out, PredictionMode mode);
std::istream& operator>>(std::istream& in, PredictionMode& mode);

}  // namespace quor::tal2::io
