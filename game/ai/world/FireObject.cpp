/*
 * Stores a copy of the firing unit's strengths and weighs them by kind of fire and age.
 */
#include "game/ai/world/FireObject.h"

#include "game/ai/api/IAISettings.h"

#include <algorithm>
#include <new>

namespace quor::gw::ai {

MemoryPool FireObject::s_pool(sizeof(FireObject), 64);

namespace {

int battleStrengthClasses() { return std::max(aiSettings ? aiSettings->getNBattleStrengths() : 6, 0); }

}  // namespace

// The count is declared before the array, so it is already set when the array is sized from it.
FireObject::FireObject(const Pos3& start, const Pos3& end, const float* strengths, bool indirect, float fireTime,
    float decayRate)
    : mIndirect(indirect), mNStrengths(battleStrengthClasses()),
      mStrengths(checkPointer(new (std::nothrow) float[static_cast<std::size_t>(mNStrengths)])), mStartPosition(start),
      mEndPosition(end), mFireTime(fireTime), mDecayRate(decayRate) {
    // After a failed allocation getNStrengths() gives 0, which makes each strength and the
    // weighted sum 0 too.
    if (!mStrengths)
        return;
    for (int i = 0; i < mNStrengths; ++i)
        mStrengths[i] = strengths ? strengths[i] : 0.0f;
}

FireObject::~FireObject() { delete[] mStrengths; }

float FireObject::getStrength(int strengthClass) const {
    return strengthClass >= 0 && strengthClass < getNStrengths() ? mStrengths[strengthClass] : 0.0f;
}

// Example: indirect fire of strength 3 with decay rate 0.5 weighs 10 x 3 / (1 + 0.5 x 4) = 10 at
// age 4, and 30 when fresh.
float FireObject::getWeightedStrength(int strengthClass, float now) const {
    const float weight = mIndirect ? 10.0f : 1.0f;
    return weight * getStrength(strengthClass) / (1.0f + mDecayRate * (now - mFireTime));
}

float FireObject::getWeightedStrength(float now) const {
    float sum = 0.0f;
    for (int i = 0; i < getNStrengths(); ++i)
        sum += getWeightedStrength(i, now);
    return sum;
}

}  // namespace quor::gw::ai
