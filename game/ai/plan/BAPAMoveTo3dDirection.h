#pragma once
// An aircraft's line-up on an attack line: a start point and a course direction, either given or taken from
// the aircraft itself (a point distanceAhead ahead of it at the absolute height, along its horizontal
// heading). The taken course is computed once, on the first run, and then kept. The aircraft entry flies the
// line and keeps its working state here.
#include "core/Vector.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/FlightMemory.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPAMoveTo3dDirection : public BAPAction {
public:
    // A fixed course. Takes the break condition (not null) as its own.
    BAPAMoveTo3dDirection(const quor::tal2::Pos3& position, float firstValue, float secondValue,
        const quor::tal2::Vec3& direction, BAPCondition* breakCondition, std::uint64_t controls, float height,
        int behaviourId);
    // A course taken from the aircraft when the statement first runs.
    BAPAMoveTo3dDirection(float distanceAhead, float firstValue, float secondValue, BAPCondition* breakCondition,
        std::uint64_t controls, float height, int behaviourId);
    ~BAPAMoveTo3dDirection() override;

    // Not carried out, finished; takes the course from the aircraft first while it is pending.
    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTMoveToDirection; }
    bool hasDefault() override { return false; }

    // Computes a pending course from the bot's aircraft; it stays pending while the bot flies nothing that
    // resolves. True once the course is fixed.
    bool deriveCourse(Bot* bot);
    bool isCoursePending() const { return mDeriveFromVehicle; }

    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    const quor::tal2::Pos3& getPosition() const { return mPosition; }
    const quor::tal2::Vec3& getDirection() const { return mDirection; }
    float getHeight() const { return mHeight; }
    float getDistanceAhead() const { return mDistanceAhead; }
    float getFirstValue() const { return mFirstValue; }
    float getSecondValue() const { return mSecondValue; }
    // The entry's working state: the aircraft's axes at the previous run, its approach to the line's turn
    // circle (0 none yet, 1 approaching, 2 on the circle) and the clearance it measured ahead.
    FlightAxes& getPreviousAxes() { return mPrevious; }
    int getApproachState() const { return mApproachState; }
    void setApproachState(int state) { mApproachState = state; }
    float getAltitudeAhead() const { return mAltitudeAhead; }
    void setAltitudeAhead(float altitude) { mAltitudeAhead = altitude; }

    TARVOS_AI_POOLED;

private:
    float mFirstValue;
    float mSecondValue;
    float mHeight;
    quor::tal2::Pos3 mPosition{0.0f, 0.0f, 0.0f};
    quor::tal2::Vec3 mDirection;
    FlightAxes mPrevious;
    BAPCondition* mBreakCondition;
    int mApproachState = 0;
    float mAltitudeAhead = 0.0f;
    float mDistanceAhead = 0.0f;
    bool mDeriveFromVehicle = false;
};

}  // namespace quor::gw::ai
