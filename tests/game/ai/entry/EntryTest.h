#pragma once
// Plan pieces for the entries' tests: a condition the test switches, and a move (to a point or after an
// object) whose next point, its validity and the arrival distance the test sets.
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/plan/BAPCondition.h"

namespace tarvos::test {

struct SwitchCondition : quor::gw::ai::BAPCondition {
    explicit SwitchCondition(bool& on) : on(on) {}
    bool evaluate(quor::gw::ai::Bot*) override { return on; }
    int getConditionType() const override { return 0; }
    bool& on;
};

struct ScriptedMove : quor::gw::ai::BAPAMoveToObject {
    using Pos2 = quor::tal2::Pos2;
    ScriptedMove(unsigned int target, bool& stop, const Pos2& to)
        : BAPAMoveToObject(target, 5.0f, 1.0f, 1.0f, new SwitchCondition(stop), 0, 0), point(to) {}
    Pos2* getFirstPoint() override { return &point; }
    Pos2* getFirstPointAndBox(Pos2&, Pos2&, quor::gw::ai::Bot*) override { return &point; }
    Pos2* getSecondPoint(bool& valid) override {
        valid = pointValid;
        return &point;
    }
    float getMaxPointRemovalDistance() const override { return removal; }
    bool getIsEmergencyMove() const override { return emergency; }
    bool usesPathfinding() override { return pathfinding; }
    bool update(quor::gw::ai::Bot*, int) override { return ++updates, false; }

    Pos2 point;
    bool pointValid = true, emergency = false, pathfinding = false;
    float removal = 2.0f;
    int updates = 0;
};

}  // namespace tarvos::test
