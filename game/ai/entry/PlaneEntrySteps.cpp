/*
 * Settles the break condition first and fetches the aircraft afterwards, so a missing aircraft or
 * input record overwrites both flags and turns even a finished statement into a failure.
 */
#include "game/ai/entry/PlaneEntrySteps.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/plan/FlightMemory.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

void startFlightTick(BAPCondition* breakCondition, Bot* bot, bool& ok, bool& finished) {
    ok = true;
    finished = breakCondition && breakCondition->evaluate(bot);
}

Information* aircraftOf(Bot* bot, quor::tal2::io::PlayerInput*& input, bool& ok, bool& finished) {
    Information* aircraft = flownRecord(bot);
    input = bot ? bot->getPlayerInput() : nullptr;
    if (aircraft && input)
        return aircraft;
    ok = false;
    finished = true;
    return nullptr;
}

// Dereferences the aircraft unchecked, so it belongs after aircraftOf has returned one.
float rememberAxes(Information* aircraft, FlightAxes& axes) {
    axes.take(aircraft->getTransformation());
    return aircraft->getPosition().y;
}

}  // namespace quor::gw::ai
