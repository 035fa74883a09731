// Swimming: deep enough water starts the swimming states, a swimmer (and a dead body) is held a fixed
// depth below the surface, shallow water ends it, and a swimmer cannot jump.
#include "geom/api/ITerrain.h"
#include "world/game/soldier/SoldierAnimator.h"
#include "world/game/soldier/SoldierBody.h"
#include "world/game/soldier/SoldierSwim.h"
#include "world/template/Bundle.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

constexpr float kSwimStartDepth = 0.43f;
constexpr float kSwimEndDepth = 0.35f;
constexpr float kFloatDepth = 0.4f;

}  // namespace

SoldierSwim::SoldierSwim(Bundle& soldier, SoldierBody& body, SoldierAnimator& animator)
    : mSoldier(soldier), mBody(body), mAnimator(animator) {}

bool SoldierSwim::isSwimming() const { return (mBody.getLowerBodyFlags() & GWSoldierTemplate::IsSwimming) != 0; }

void SoldierSwim::updateSwimming(float, IObject* camera) {
    geom::ITerrain* terrain = geom::terrainBase;
    if (!terrain || terrain->getSizeX() == -1.0f || (mBody.getLowerBodyFlags() & GWSoldierTemplate::IsClimbing))
        return;
    Pos3 position = mSoldier.getAbsolutePosition();
    const float level = terrain->getWaterLevel(position.x, position.z);
    const float depth = std::max(level - position.y, 0.0f);
    const bool belowSurface = position.y < level;
    if (!mBody.getIsDead()) {
        mIsSwimming = isSwimming();
        if (!mIsSwimming) {
            if ((camera && camera->getAbsolutePosition().y < level) || depth > kSwimStartDepth) {
                mAnimator.setAnimationState(0, "Lb_StartSwim", false);
                mAnimator.setAnimationState(1, "Ub_StartSwim", false);
            }
            return;
        }
        if (depth < kSwimEndDepth) {
            mAnimator.setAnimationState(0, "Lb_EndSwim", false);
            mAnimator.setAnimationState(1, "Ub_EndSwim", false);
            return;
        }
    }
    // Swimmers and dead bodies float just under the surface.
    if (belowSurface) {
        position.y = level - kFloatDepth;
        mSoldier.setAbsolutePosition(position);
    }
}

void SoldierSwim::handleSwimAction(io::PlayerInput& input, Vec3&) {
    mIsSwimming = isSwimming();
    if (mIsSwimming)
        input.setInput(io::PIAction, 0.0f);
}

}  // namespace quor::tal2::world
