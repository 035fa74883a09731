#pragma once
// Lines a bot's aircraft up on an attack line (a point and a direction) over turn circles of radius 80 in
// the ground plane: it flies its own turn circle until that points at the circle ending on the line, heads
// for the near point of that circle, and follows it onto the line. It writes yaw, pitch, roll and full
// throttle itself, not through the flight laws.
#include "core/Vector.h"
#include "game/ai/api/AIPlanTypes.h"

namespace quor::gw::ai {

class EntryPlaneMoveToDirection : public BAPEntry {
public:
    bool execute(BAPStatement* statement, Bot* bot, bool& ok, bool& finished) override;
    int getTargetId() override;
};

// Where the aircraft at position, facing forward, wants to fly to reach the line from point along
// direction, and how far off its turn that is (lateral error, radians); approach is the line-up state
// (0 none yet, 1 approaching the line's circle, 2 on it), carried from run to run.
struct LineUp {
    quor::tal2::Vec3 wanted;
    float lateralError;
};
LineUp lineUpOnCircle(const quor::tal2::Pos3& position, const quor::tal2::Vec3& forward, const quor::tal2::Pos3& point,
    const quor::tal2::Vec3& direction, int& approach);

}  // namespace quor::gw::ai
