#pragma once
// The text form of a prediction mode, as the console reads and prints it: "PMNone", "PMLinear", "PMCubic",
// "PMUsePhysics". Reading never fails: a word that is none of them (case counts) reads as PMNone, and a
// value outside the four writes as "PMNone". The console's reader follows it: a prediction-mode argument
// is never refused.
#include "core/ConsoleValue.h"
#include "io/api/INetworkableInfoManager.h"

#include <iosfwd>
#include <string>

namespace quor::tal2::io {

std::ostream& operator<<(std::ostream& out, PredictionMode mode);
std::istream& operator>>(std::istream& in, PredictionMode& mode);

}  // namespace quor::tal2::io

namespace quor::tal2::console {

template <> struct TypeName<io::PredictionMode> { static constexpr const char* value = "PredictionMode"; };

template <>
struct Text<io::PredictionMode> {
    static bool read(const std::string& text, io::PredictionMode& value);
    static void write(std::ostream& out, io::PredictionMode value) { io::operator<<(out, value); }
};

}  // namespace quor::tal2::console
