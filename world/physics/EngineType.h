#pragma once
// The kind of an engine and the colour of its heat bar, with the text forms scripts use. The engine-type
// bits: 1 the engine pushes its vehicle along its own forward axis, 2 wheeled drive, 4 tracked drive, 8
// it works in water, 16 it runs at full throttle from the start.
#include <iosfwd>

namespace quor::tal2::world {

enum EngineType : int {
    ETPlane = 1,
    ETCar = 2,
    ETTank = 6,
    ETShip = 9,
    ETRocket = 17,
    ETTorpedo = 25,
};

// The colour of the engine's heat bar on the HUD.
enum heatBarType : int {
    HBTRed = 4,
    HBTGreen = 5,
    HBTBlue = 6,
};

// The console constant's name ("c_ETTank") for the six kinds; nothing for any other value.
std::ostream& operator<<(std::ostream& out, EngineType type);
// One word, letters in any case: "R", "0", "4" red; "G", "1", "5" green; "B", "2", "6" blue; any other
// word (or none) red. Never fails.
std::istream& operator>>(std::istream& in, heatBarType& type);

}  // namespace quor::tal2::world
