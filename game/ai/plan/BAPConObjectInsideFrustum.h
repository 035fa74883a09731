#pragma once
// Whether a known object's bounding sphere touches the view of the bot's player: a frustum set up once, at
// the first evaluation, from the player's view distance and a field of view narrowed for vehicles with an
// obstructed view, and moved to the player's camera at every evaluation. A bot without a player sees nothing.
#include "game/ai/plan/BAPConObject.h"
#include "rend/math/Frustum.h"

namespace quor::gw::ai {

class BAPConObjectInsideFrustum : public BAPConObject {
public:
    // Only the camera form is evaluated; any other reads as false.
    enum TransformType : int { TTCamera = 0 };

    BAPConObjectInsideFrustum(unsigned int target, TransformType transformType)
        : BAPConObject(target), mTransformType(transformType) {}

    bool evaluate(Bot* bot) override;
    int getConditionType() const override { return 21; }

    TARVOS_AI_POOLED;

private:
    TransformType mTransformType;
    quor::tal2::Frustum mFrustum;
    bool mSetUp = true;
};

}  // namespace quor::gw::ai
