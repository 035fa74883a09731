#pragma once
// The steps the aircraft entries share: the break condition ends the statement after this tick's steering,
// a bot without an aircraft or an input record fails it, and the moves leave the aircraft's axes and height
// in the statement after every run.
#include "game/ai/entry/EntryStatement.h"
#include "io/api/Input.h"

namespace quor::gw::ai {

class BAPCondition;
class Bot;
class Information;
struct FlightAxes;

// ok true; finished whether the break condition holds.
void startFlightTick(BAPCondition* breakCondition, Bot* bot, bool& ok, bool& finished);
// The bot's aircraft, with its input record in input; null, with ok false and finished true, when either is
// missing.
Information* aircraftOf(Bot* bot, quor::tal2::io::PlayerInput*& input, bool& ok, bool& finished);
// A move's run up to its steering: the statement read as Move, its break condition, the aircraft and its
// input record. Null when there is nothing to steer, ok and finished then saying why.
template <class Move>
Move* startFlight(BAPStatement* statement, Bot* bot, const char* entry, bool& ok, bool& finished,
    Information*& aircraft, quor::tal2::io::PlayerInput*& input) {
    auto* move = statementAs<Move>(statement, entry, ok, finished);
    if (!move)
        return nullptr;
    startFlightTick(move->getBreakCondition(), bot, ok, finished);
    aircraft = aircraftOf(bot, input, ok, finished);
    return aircraft ? move : nullptr;
}

// The aircraft's axes into the memory; its height as the answer.
float rememberAxes(Information* aircraft, FlightAxes& axes);

}  // namespace quor::gw::ai
