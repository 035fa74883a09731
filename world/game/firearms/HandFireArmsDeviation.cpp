// The deviation model of a soldier's weapon: three causes (speed, turn, misc) that grow with the soldier's
// input and recover at each update, scaled by his stance, summed with the firearm's own deviation.
#include "io/api/Input.h"
#include "world/game/firearms/HandFireArms.h"
#include "world/game/soldier/GWSoldier.h"

#include <cmath>

namespace quor::tal2::world {

namespace {

// An input counts only beyond this much from rest.
constexpr float kInputThreshold = 0.01f;

// One cause's accumulator after an update with growth g, under stance modifier s (not 0): the maximum
// scales with s, the recovery with 1 / s, and the growth enters once more times s.
float accumulate(float value, float growth, const DeviationSetting& setting, float s) {
    const float maximum = setting.maximum * s;
    const float recovery = setting.recovery / s;
    if (growth == 0.0f) {
        value -= recovery;
        return value < 0.0f ? 0.0f : value;
    }
    if (value < maximum) {
        value = value + growth * s - recovery;
        if (value > maximum)
            return maximum;
        return value < 0.0f ? 0.0f : value;
    }
    // Above a lowered maximum it falls back to it.
    value -= recovery;
    return value < maximum ? maximum : value;
}

float beyondThreshold(float input) { return std::fabs(input) > kInputThreshold ? std::fabs(input) : 0.0f; }

}  // namespace

void HandFireArms::updateDeviation(bool misc) {
    const GWSoldier* soldier = holder();
    if (!soldier) {
        FireArms::updateDeviation(false);
        return;
    }
    const io::PlayerInput& input = soldier->seat().getPlayerInput();
    const float s = stanceModifier(*soldier);
    if (s == 0.0f) {
        // A stance that removes deviation: nothing to divide the recovery by.
        mSpeedDeviation = mTurnDeviation = mMiscDeviation = 0.0f;
        mFireDeviation = 0.0f;
    } else {
        const HandFireArmsTemplate* t = getHandFireArmsTemplate();
        const DeviationSetting& speed = t->handSettings().speedDev;
        const DeviationSetting& turn = t->handSettings().turnDev;
        float speedGrowth = 0.0f;
        if (beyondThreshold(input.getInput(io::PIThrottle)) > 0.0f)
            speedGrowth += s * speed.growth;
        if (beyondThreshold(input.getInput(io::PIYaw)) > 0.0f)
            speedGrowth += s * speed.growth2;
        const float miscGrowth = misc ? s * t->handSettings().miscDev.growth : 0.0f;
        const float turnGrowth = s * turn.growth * beyondThreshold(input.getInput(io::PIMouseLookY)) +
                                 s * turn.growth2 * beyondThreshold(input.getInput(io::PIMouseLookX));
        mSpeedDeviation = accumulate(mSpeedDeviation, speedGrowth, speed, s);
        mTurnDeviation = accumulate(mTurnDeviation, turnGrowth, turn, s);
        mMiscDeviation = accumulate(mMiscDeviation, miscGrowth, t->handSettings().miscDev, s);
        mFireDeviation -= t->fireArmsSettings().fireDevDecrease / s;
        if (mFireDeviation < 0.0f)
            mFireDeviation = 0.0f;
    }
    mTotalDeviation =
        mAIDeviation + mMiscDeviation + mTurnDeviation + mSpeedDeviation + armsSettings().minDev + mFireDeviation;
    mAIDeviation = 0.0f;
}

}  // namespace quor::tal2::world
