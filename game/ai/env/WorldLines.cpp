// Blocked segments, lobbed shots and the height a bot's path finding stands it at.
#include "game/ai/api/IAIDebugRenderer.h"
#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/env/WorldFilters.h"
#include "game/ai/env/WorldLines.h"
#include "game/ai/templates/Weapon.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectTree.h"

namespace quor::gw::ai {

namespace {

namespace world = quor::tal2::world;
namespace geom = quor::tal2::geom;
using quor::tal2::Mat4;

// Bots on foot may stand on it; vehicles fall through.
constexpr int kSoldierOnlyMaterial = 110;
constexpr unsigned int kLineColour = 0xFFFF8000u;

geom::IVectorCollider* colliderOf(geom::ICollisionMesh* mesh) {
    return mesh ? static_cast<geom::IVectorCollider*>(mesh->queryInterface(geom::IID_IVectorCollider)) : nullptr;
}

void debugLine(const quor::tal2::Vec3& from, const quor::tal2::Vec3& to) {
    if (aiDebugRenderer)
        aiDebugRenderer->renderLine(from, to, kLineColour, 0.0f);
}

// Without a timer the time is 0, and the aimer's two samples then lie at -0.1 and 0.
float gameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

}  // namespace

bool WorldLines::collideLineWithWorld(const Pos3& from, const Pos3& to, const AIObjects& ignore, bool spheres,
    float sphereParameter, bool seeThrough) {
    // Left at full length, because the queries take a start and an offset that spans the whole
    // segment.
    const Vec3 along = Vec3(to) - Vec3(from);
    auto* ground = geom::terrainBase ? static_cast<geom::IVectorCollider*>(
                                           geom::terrainBase->queryInterface(geom::IID_IVectorCollider))
                                     : nullptr;
    Vec3 normal, point;
    float facing = 0.0f, depth = 0.0f, distance = 0.0f;
    // The terrain is asked first and blocks whatever the ignore list and the see-through flag say,
    // since neither filter is consulted for it.
    if (ground && ground->getDistanceToGeometry(true, Mat4::getIdentity(), Vec3(from), along, normal, point, facing,
                      depth, distance, nullptr))
        return true;
    // With no object manager only the terrain could block, so the segment counts as clear.
    if (!world::objectManager)
        return false;
    if (!spheres) {
        RayCastStopPredicate stop(ignore, seeThrough);
        return world::objectManager->raycast(from, along, nullptr, &stop, nullptr);
    }
    SphereExcludeFilter filter(ignore, seeThrough);
    world::IObject* hit = nullptr;
    int unused = 0;
    // The object, point and normal of the hit are dropped; callers learn only whether something
    // blocks.
    return world::objectManager->intersectLineWithSpheres(hit, point, normal, unused, from, along, &filter, nullptr,
        sphereParameter);
}

bool WorldLines::hasIndirectLineOfFire(float gravity, Weapon* weapon, const Vec3& from, const Vec3& to,
    const AIObjects& ignore) {
    if (!weapon)
        return false;
    // A fresh aimer each time: a kept one refuses samples that are not newer than its last, and would aim at
    // the previous target when asked twice in one game time.
    mAimer = Aimer();
    const float exitVelocity = weapon->getExitVelocity();
    mAimer.setExitVelocity(exitVelocity);
    mAimer.setDrag(weapon->getTemplate() ? weapon->getTemplate()->getDrag() : 0.0f);
    mAimer.setGravity(gravity * weapon->getGravityModifier());
    const float now = gameTime();
    // Relative to the firing point, so the aimer works with the shooter at the origin.
    const Vec3 target = to - from;
    const Vec3 still(0.0f, 0.0f, 0.0f);
    // Two samples 0.1 apart, at one place and without velocity, describe a target at rest. The
    // older one goes in first because the aimer refuses samples that are not newer than its last.
    mAimer.addTargetSample(target, still, now - 0.1f);
    mAimer.addTargetSample(target, still, now);
    Vec3 direction, predicted;
    if (!mAimer.getFiringDirection(now, 0.5f, true, direction, predicted, nullptr))
        return false;
    // Brought to unit length so that the launch vector's length is the exit velocity.
    direction.normalize();
    const Vec3 launch = direction * exitVelocity;
    const float t = mAimer.getVerticalExtreme();
    const float g = gravity;
    const Vec3 apex = weapon->getPosition() + launch * t + Vec3(0.0f, g * t * t / 2.0f, 0.0f);
    debugLine(from, apex);
    debugLine(apex, to);
    // The lob is judged by two straight legs, up to the apex and down to the target, not along its
    // curve. Either leg being blocked denies the shot, and see-through cover blocks neither.
    return !collideLineWithWorld(from, apex, ignore, false, 0.0f, true) &&
           !collideLineWithWorld(apex, to, ignore, false, 0.0f, true);
}

// Height, normal and radius are set on every path. The result is true only when an object, not the
// terrain, supplied the height and normal.
bool WorldLines::pathfindingHeightAndNormal(Bot* bot, float x, float z, float terrainHeight, const Vec3& terrainNormal,
    float& height, Vec3& normal, float& radius) {
    Information* record = bot ? lookUpInformation(bot->getCurrentEquipment()) : nullptr;
    auto* physical = record ? static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical)) : nullptr;
    if (!physical) {
        // Nothing to measure the bot by: it stands on the ground.
        height = terrainHeight;
        normal = terrainNormal;
        radius = 0.0f;
        return false;
    }
    const float r = physical->getSmallestRadius();
    radius = r;
    const float y = record->getPosition().y;
    // The probe runs from one radius above the record's height to one below it: at height 10 with
    // radius 1.5 it covers 11.5 down to 8.5. Surfaces outside that span are not found, which keeps
    // a bot from being lifted onto a roof far above it.
    const Vec3 top(x, y + r, z);
    debugLine(top, Vec3(x, y - r, z));
    const bool soldier = record->isOfType(ITSoldier);
    bool onObject = false;
    float objectHeight = 0.0f;
    Vec3 objectNormal;
    // The first acceptable hit ends the search, so the order of the bot's list decides between
    // overlapping objects. Handles that no longer resolve and objects without a collider are
    // passed over.
    for (unsigned int handle : bot->getObjectsPotentiallyBelowBot()) {
        Information* below = lookUpInformation(handle);
        world::IObject* object = below && below->getObject() ? below->getObject()->getObject() : nullptr;
        geom::IVectorCollider* collider = object ? colliderOf(world::getCollisionMesh(object)) : nullptr;
        if (!collider)
            continue;
        Vec3 hitNormal, hitPoint;
        float facing = 0.0f, depth = 0.0f, distance = 0.0f;
        int material = 0;
        if (!collider->getDistanceToGeometry(true, object->getAbsoluteTransformation(), top,
                Vec3(0.0f, -2.0f * r, 0.0f), hitNormal, hitPoint, facing, depth, distance, &material))
            continue;
        // A vehicle that hits the soldier-only material goes on to the next object instead of
        // giving up.
        if (soldier || material != kSoldierOnlyMaterial) {
            onObject = true;
            objectHeight = hitPoint.y;
            objectNormal = hitNormal;
            break;
        }
    }
    // The higher surface wins and a tie goes to the object: terrain at 4 and an object at 5 give
    // 5, while terrain at 6 hides the same object.
    if (onObject && !(terrainHeight > objectHeight)) {
        height = objectHeight;
        normal = objectNormal;
        return true;
    }
    height = terrainHeight;
    normal = terrainNormal;
    return false;
}

}  // namespace quor::gw::ai
