#pragma once
// One shot or hit that concerns a bot: where the fire came from and went, how strong the firing unit is in
// each battle-strength class, whether it was indirect, and when it happened. Its producer hands it to one bot,
// whose memory weighs it and deletes it when it is old.
#include "core/Vector.h"
#include "game/ai/path/MemoryPool.h"

namespace quor::gw::ai {

using quor::tal2::Pos3;

class FireObject {
public:
    // Copies as many strengths as the AI settings have battle-strength classes (the array must hold that
    // many; null counts as all 0).
    FireObject(const Pos3& start, const Pos3& end, const float* strengths, bool indirect, float fireTime,
        float decayRate);
    ~FireObject();
    FireObject(const FireObject&) = delete;
    FireObject& operator=(const FireObject&) = delete;

    bool isIndirect() const { return mIndirect; }
    int getNStrengths() const { return mStrengths ? mNStrengths : 0; }
    // 0 outside the classes.
    float getStrength(int strengthClass) const;
    const Pos3& getStartPosition() const { return mStartPosition; }
    const Pos3& getEndPosition() const { return mEndPosition; }
    float getFireTime() const { return mFireTime; }
    float getDecayRate() const { return mDecayRate; }

    // The weight of one class at the time: (10 for indirect fire, else 1) x strength, falling with age as
    // 1 / (1 + decay rate x age); and the sum over the classes.
    float getWeightedStrength(int strengthClass, float now) const;
    float getWeightedStrength(float now) const;

    TARVOS_AI_POOLED;

private:
    bool mIndirect;
    int mNStrengths;
    float* mStrengths;
    Pos3 mStartPosition;
    Pos3 mEndPosition;
    float mFireTime;
    float mDecayRate;
};

}  // namespace quor::gw::ai
