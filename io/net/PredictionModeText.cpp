#include "io/net/PredictionModeText.h"

#include <istream>
#include <ostream>
#include <string>

namespace quor::tal2::io {

namespace {

constexpr const char* kNames[] = {"PMNone", "PMLinear", "PMCubic", "PMUsePhysics"};

}  // namespace

std::ostream& operator<<(std::ostream& out, PredictionMode mode) {
    const int value = static_cast<int>(mode);
    return out << kNames[value >= 0 && value < 4 ? value : 0];
}

std::istream& operator>>(std::istream& in, PredictionMode& mode) {
    std::string word;
    // An empty word is a word too: it reads as PMNone, and the reading does not fail.
    if (!(in >> word) && !in.bad())
        in.clear(in.rdstate() & ~std::ios::failbit);
    mode = PMNone;
    for (int value = 0; value < 4; ++value)
        if (word == kNames[value])
            mode = static_cast<PredictionMode>(value);
    return in;
}

}  // namespace quor::tal2::io

namespace quor::tal2::console {

bool Text<io::PredictionMode>::read(const std::string& text, io::PredictionMode& value) {
    InputText input(text);
    io::operator>>(input.stream(), value);
    return true;
}

}  // namespace quor::tal2::console
