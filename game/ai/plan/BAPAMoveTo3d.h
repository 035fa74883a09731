#pragma once
// An aircraft's flight to a point. The aircraft entry flies it, keeping the given height margin above ground
// or water near the point, and stores the aircraft's axes and height of each run back here; the statement's
// own execute only stands by (no entry: not carried out, finished).
#include "core/Vector.h"
#include "game/ai/plan/BAPStatement.h"
#include "game/ai/plan/FlightMemory.h"

namespace quor::gw::ai {

class BAPCondition;

class BAPAMoveTo3d : public BAPAction {
public:
    // Takes the break condition (not null) as its own; the second point is not kept. The axes start as the
    // transformation of the bot's aircraft, or the fixed set when the bot flies nothing that resolves.
    BAPAMoveTo3d(Bot* bot, const quor::tal2::Pos3& goal, const quor::tal2::Pos3& secondPoint, float firstValue,
        float secondValue, BAPCondition* breakCondition, std::uint64_t controls, float heightMargin, int behaviourId);
    ~BAPAMoveTo3d() override;

    bool execute(Bot* bot, bool& ok, bool& finished) override;
    BAPStatementType getId() override { return BAPSTMoveTo; }
    bool hasDefault() override { return false; }

    quor::tal2::Pos3& getFirstPoint() { return mGoal; }
    BAPCondition* getBreakCondition() const { return mBreakCondition; }
    float getHeightMargin() const { return mHeightMargin; }
    float getFirstValue() const { return mFirstValue; }
    float getSecondValue() const { return mSecondValue; }
    // Written by the entry after every run.
    FlightAxes& getPreviousAxes() { return mPrevious; }
    float getPreviousHeight() const { return mPreviousHeight; }
    void setPreviousHeight(float height) { mPreviousHeight = height; }

    TARVOS_AI_POOLED;

private:
    float mFirstValue;
    float mSecondValue;
    BAPCondition* mBreakCondition;
    quor::tal2::Pos3 mGoal;
    float mHeightMargin;
    float mPreviousHeight = 0.0f;
    FlightAxes mPrevious;
};

}  // namespace quor::gw::ai
