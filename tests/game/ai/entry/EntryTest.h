/*
 * Plan statements whose getters answer straight from public members, so a value changed between
 * two ticks is what an entry reads at its next execution. A ScriptedMove takes its break condition
 * from a flag the caller owns, while a GroundDirectionMove owns both of its flags and its
 * conditions refer back to them. Calls that would move a plan forward are counted, in updates and
 * advances, so a test can tell whether the entry made them.
 */
#pragma once
// Plan pieces for the entries' tests: a condition the test switches, a move (to a point or after an
// object) whose next point, its validity and the arrival distance the test sets, and a ground move in a
// direction whose points, conditions and working state the test sets.
#include "game/ai/entry/IGroundDirectionMove.h"
#include "game/ai/plan/BAPAComponentSoldierPose.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/plan/BAPCondition.h"

#include <vector>

namespace tarvos::test {

struct SwitchCondition : quor::gw::ai::BAPCondition {
    explicit SwitchCondition(bool& on) : on(on) {}
    bool evaluate(quor::gw::ai::Bot*) override { return on; }
    int getConditionType() const override { return 0; }
    // A reference, not a copy: flipping the caller's flag changes the next evaluate(), and the
    // flag must outlive the condition.
    bool& on;
};

struct ScriptedMove : quor::gw::ai::BAPAMoveToObject {
    using Pos2 = quor::tal2::Pos2;
    ScriptedMove(unsigned int target, bool& stop, const Pos2& to)
        : BAPAMoveToObject(target, 5.0f, 1.0f, 1.0f, new SwitchCondition(stop), 0, 0), point(to) {}
    Pos2* getFirstPoint() override { return &point; }
    Pos2* getFirstPointAndBox(Pos2&, Pos2&, quor::gw::ai::Bot*) override { return &point; }
    // The pointer is non-null even while pointValid is false, so a caller has to go by the flag
    // and not by the pointer.
    Pos2* getSecondPoint(bool& valid) override {
        valid = pointValid;
        return &point;
    }
    float getMaxPointRemovalDistance() const override { return removal; }
    bool getIsEmergencyMove() const override { return emergency; }
    bool usesPathfinding() override { return pathfinding; }
    // The comma operator counts the call first and then returns false, whatever the count is.
    bool update(quor::gw::ai::Bot*, int) override { return ++updates, false; }

    Pos2 point;
    bool pointValid = true, emergency = false, pathfinding = false;
    float removal = 2.0f;
    int updates = 0;
};

// Of the direction move's type, carried out only by an entry; its points are a list whose head is the first.
struct GroundDirectionMove : quor::gw::ai::BAPAction, quor::gw::ai::IGroundDirectionMove {
    using Pos2 = quor::tal2::Pos2;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;
    // Running the statement without an entry fails and finishes at once, so a test cannot pass by
    // way of the statement's own execute().
    bool execute(quor::gw::ai::Bot*, bool& ok, bool& finished) override {
        ok = false;
        finished = true;
        return false;
    }
    quor::gw::ai::BAPStatementType getId() override { return quor::gw::ai::BAPSTMoveToDirection; }
    bool hasDefault() override { return false; }

    quor::gw::ai::BAPCondition* getBreakCondition() override { return &stop; }
    quor::gw::ai::BAPCondition* getFacingCondition() override { return &facing; }
    Vec3 getDirection() override { return direction; }
    // Points into the vector, so the result does not survive advancePoint(), which erases the
    // head. With points A, B, C one advance makes B the first and C the second; with one point
    // left the second is null.
    Pos2* getFirstPoint() override { return points.empty() ? nullptr : &points[0]; }
    Pos2* getSecondPoint(bool& exists) override {
        exists = points.size() > 1;
        return exists ? &points[1] : nullptr;
    }
    // The call is counted even when the list is empty, where there is nothing to erase.
    void advancePoint(quor::gw::ai::Bot*) override {
        ++advances;
        if (!points.empty())
            points.erase(points.begin());
    }
    Pos2 getReferencePoint() override { return reference; }
    float getSpeedLimit() override { return speedLimit; }
    quor::gw::ai::BAPAComponentSoldierPose* getPoseComponent() override { return withPose ? &pose : nullptr; }
    bool getMode() override { return mode; }
    void setMode(bool m) override { mode = m; }
    int getStatus() override { return status; }
    void setStatus(int s) override { status = s; }
    float getLastSpeed() override { return lastSpeed; }
    void setLastSpeed(float s) override { lastSpeed = s; }
    Vec2 getLastFacing() override { return lastFacing; }
    void setLastFacing(const Vec2& f) override { lastFacing = f; }

    bool stopping = false, facingDirection = false;
    // Both conditions hold references to the two flags above, so a test sets the flags and leaves
    // the conditions alone.
    SwitchCondition stop{stopping}, facing{facingDirection};
    Vec3 direction{0.0f, 0.0f, 1.0f};
    std::vector<Pos2> points;
    Pos2 reference{0.0f, 0.0f};
    float speedLimit = 100.0f;
    bool mode = false;
    int status = 0, advances = 0;
    float lastSpeed = 0.0f;
    Vec2 lastFacing{1.0f, 0.0f};
    bool withPose = false;
    // The three poses are the same, so lying is the outcome whichever of them the component
    // settles on. An entry sees the component once withPose is set; until then it gets null.
    quor::gw::ai::BAPAComponentSoldierPose pose{quor::gw::ai::SPLying, quor::gw::ai::SPLying, 1000.0f,
        quor::gw::ai::SPLying, -1.0f, 0.0f};
};

}  // namespace tarvos::test
