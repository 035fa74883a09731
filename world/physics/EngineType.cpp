/*
 * Converts engine kinds to their console names and script words to heat bar colours.
 */
#include "world/physics/EngineType.h"

#include "core/StringHelpers.h"

#include <istream>
#include <utility>
#include <ostream>
#include <string>

namespace quor::tal2::world {

std::ostream& operator<<(std::ostream& out, EngineType type) {
    switch (type) {
    case ETPlane:
        return out << "c_ETPlane";
    case ETCar:
        return out << "c_ETCar";
    case ETTank:
        return out << "c_ETTank";
    case ETShip:
        return out << "c_ETShip";
    case ETRocket:
        return out << "c_ETRocket";
    case ETTorpedo:
        return out << "c_ETTorpedo";
    }
    // The stream is left untouched for unnamed values, which the saving of engine templates relies
    // on to fall back to the number.
    return out;
}

std::istream& operator>>(std::istream& in, heatBarType& type) {
    std::string word;
    in >> word;
    // Red is set first, so its own words need no rows, and an empty or unknown word ends up red
    // too.
    type = HBTRed;
    for (const auto& [letter, colour] :
        {std::pair{"g", HBTGreen}, {"1", HBTGreen}, {"5", HBTGreen}, {"b", HBTBlue}, {"2", HBTBlue}, {"6", HBTBlue}})
        if (equalsIgnoreCase(word, letter))
            type = colour;
    return in;
}

}  // namespace quor::tal2::world
