#pragma once
// The aircraft entries' tests: one run of an entry for the bot of the aircraft world (its flags and result),
// with a frame time of 0.01 s.
#include "game/ai/api/AIPlanTypes.h"
#include "game/ai/plan/BAPStatement.h"
#include "tests/game/ai/plan/AircraftWorld.h"

#include <numbers>

namespace tarvos::test::plane_entries {

inline constexpr float kPi = std::numbers::pi_v<float>;

using Mat4 = quor::tal2::Mat4;
using Pos3 = quor::tal2::Pos3;

struct Flags {
    bool ok, finished, result;
};

class PlaneEntries : public AircraftWorld {
protected:
    PlaneEntries() { timer.timeIncrease = 0.01f; }
    Flags run(quor::gw::ai::BAPEntry& entry, quor::gw::ai::BAPStatement& statement) {
        Flags r{true, false, false};
        r.result = entry.execute(&statement, &bot, r.ok, r.finished);
        return r;
    }
    float in(int id) const { return bot.input.getInput(id); }
    const Mat4 level = placed(Pos3(0, 500, 0));
};

}  // namespace tarvos::test::plane_entries
