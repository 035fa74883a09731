/*
 * Answers the tools' camera and terrain questions, turning each missing link on the way, be it
 * player, camera, terrain or collider, into a plain false.
 */
#include "game/ai/tools/ToolViews.h"

#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/ICameraObject.h"
#include "world/api/IPlayer.h"

namespace quor::gw::ai {

using namespace quor::tal2;

bool cameraTransformation(world::IPlayer* player, Mat4& transformation) {
    world::ICameraObject* camera = player ? player->getCamera() : nullptr;
    return camera && camera->getTransformation(0.0f, transformation);
}

bool terrainHit(const Vec3& start, const Vec3& vector, Vec3& hit) {
    // The terrain is asked for its collider interface at each call, and nothing is kept between
    // calls.
    auto* collider = geom::terrainBase ? static_cast<geom::IVectorCollider*>(
                                             geom::terrainBase->queryInterface(geom::IID_IVectorCollider))
                                       : nullptr;
    if (!collider)
        return false;
    // The collider call fills these too, but only hit goes back to the caller.
    Vec3 normal;
    float facing = 0.0f, depth = 0.0f, distance = 0.0f;
    int material = 0;
    return collider->getDistanceToGeometry(false, Mat4::getIdentity(), start, vector, normal, hit, facing, depth,
        distance, &material);
}

}  // namespace quor::gw::ai
