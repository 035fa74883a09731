#pragma once
// The reset-controls and turn entries of cars, tanks and boats, over what their statements ask: the entries
// read the reset and turn statements into these requests and answer with the steps' flags.
#include "core/Vector.h"

#include <functional>

namespace quor::gw::ai {

class BAPStatement;
class Bot;

// What a reset statement asks: one input, or the groups of the three flags.
struct ResetRequest {
    bool singleInput = false;
    int input = 0;
    bool movement = false, look = false, actions = false;
};

// The car's and the tank's reset: ok and finished true.
bool runDrivingReset(Bot* bot, const ResetRequest& request, bool& ok, bool& finished);
// The boat's: the groups through its braking reset, finished only once the boat has braked.
bool runBoatReset(Bot* bot, const ResetRequest& request, bool& ok, bool& finished);

// What a turn statement asks and keeps: its break condition's answer, the direction to turn to (valid false
// when there is none), the accuracy below which it stops turning, and its records of speed and forward axis.
struct TurnRequest {
    bool breakHolds = false;
    std::function<quor::tal2::Vec3(bool& valid)> direction;
    float accuracy = 0.0f;
    float* recordedSpeed = nullptr;
    quor::tal2::Vec3* recordedForward = nullptr;
};

// The tank's turn on the spot; it ends only through its break condition.
bool runTankTurn(Bot* bot, const TurnRequest& request, bool& ok, bool& finished);

// The entries over their statements (a reset statement, a turn statement; any other class fails).
enum class ResetKind { Driving, Boat };
bool runResetStatement(BAPStatement* statement, Bot* bot, const char* source, ResetKind kind, bool& ok, bool& finished);
bool runTurnStatement(BAPStatement* statement, Bot* bot, bool& ok, bool& finished);

}  // namespace quor::gw::ai
