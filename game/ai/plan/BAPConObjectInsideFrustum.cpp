/*
 * Tests the target's bounding sphere against the six planes of a camera frustum kept between
 * calls.
 */
#include "game/ai/plan/BAPConObjectInsideFrustum.h"

#include "game/ai/api/IBotManager.h"
#include "game/ai/api/InformationType.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/plan/ConditionReads.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/InformationManager.h"

namespace quor::gw::ai {

constinit MemoryPool BAPConObjectInsideFrustum::s_pool(sizeof(BAPConObjectInsideFrustum), 10);

bool BAPConObjectInsideFrustum::evaluate(Bot* bot) {
    Information* object = lookUpInformation(target);
    Information* own = vehicleRecordOf(bot);
    AIPlayer* player = bot ? bot->getPlayer() : nullptr;
    if (!object || !own || !player || mTransformType != TTCamera)
        return false;
    // Done only after the checks above, so a failed early evaluation leaves the set-up pending.
    // Later changes of vehicle or view distance do not reach the frustum.
    if (mSetUp) {
        mSetUp = false;
        // In radians: 90 degrees with an obstructed view, otherwise 120.
        const float fieldOfView = own->isOfType(ITObstructedView) ? 1.5707964f : 2.0943952f;
        mFrustum.setupFrustum(fieldOfView, 1.0f, 0.01f, player->getViewDistance());
    }
    mFrustum.transform(player->getCameraTransformation());
    const Vec3 at = object->getPosition();
    const AIObject* ai = object->getObject();
    // Without an object the sphere shrinks to a point.
    const float radius = ai ? ai->getBoundingRadius() : 0.0f;
    // Positive distances lie outside. With a radius of 3, a centre 2 beyond a plane still passes,
    // one 4 beyond fails.
    for (int plane = 0; plane < 6; ++plane)
        if (mFrustum.getPlane(plane).distanceToPoint(at) > radius)
            return false;
    return true;
}

}  // namespace quor::gw::ai
