#pragma once
// Whether a look statement looks where it wants to: the angle between its look direction and the forward
// axis of the bot's camera is at most the limit, in space or in the ground plane. Written over the look
// statement's class, which answers getLookDirection (valid).
#include "game/ai/api/IBotManager.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/plan/BAPALook.h"
#include "game/ai/plan/BAPConnectedCondition.h"
#include "game/ai/plan/ConditionReads.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

template <class Look>
class BAPCConLookDeviationOf : public BAPConnectedCondition {
public:
    // The angle is clamped to 0..pi: below, only an exact match passes; above, everything does.
    BAPCConLookDeviationOf(Look* look, float angle, bool horizontal)
        : mCosLimit(std::cos(std::clamp(angle, 0.0f, 3.1415927f))), mLook(look), mHorizontal(horizontal) {}

    bool evaluate(Bot* bot) override {
        if (!vehicleRecordOf(bot))
            return false;
        bool valid = false;
        quor::tal2::Vec3 look = mLook->getLookDirection(valid);
        AIPlayer* player = bot->getPlayer();
        if (!valid)
            return false;
        if (mHorizontal)
            look.y = 0.0f;
        if (look.getMagnitude() < (mHorizontal ? 0.0001f : 0.001f) || !player)
            return false;
        look.normalize();
        quor::tal2::Vec3 forward = player->getCameraTransformation().at(2);
        if (mHorizontal) {
            forward.y = 0.0f;
            if (forward.getMagnitude() < 0.0001f)
                return false;
            forward.normalize();
        }
        return forward.dot(look) >= mCosLimit;
    }
    int getConditionType() const override { return 0; }
    float getCosLimit() const { return mCosLimit; }

    TARVOS_AI_POOLED;

private:
    float mCosLimit;
    Look* mLook;
    bool mHorizontal;
};

template <class Look>
constinit MemoryPool BAPCConLookDeviationOf<Look>::s_pool(sizeof(BAPCConLookDeviationOf<Look>), 10);

// The condition the plans build, over the look statements; made once, in the library.
using BAPCConLookDeviation = BAPCConLookDeviationOf<BAPALook>;
extern template class BAPCConLookDeviationOf<BAPALook>;

}  // namespace quor::gw::ai
