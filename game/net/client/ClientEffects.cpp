// What the client shows of contacts and blasts, and the debug text of each replicated object's prediction.
#include "game/net/client/ClientEffects.h"

#include "fx/api/IFont.h"
#include "game/api/IMaterialManager.h"
#include "game/net/client/GhostedObjects.h"
#include "game/rules/GWPlayer.h"
#include "io/api/INetworkManager.h"
#include "rend/api/TransformUtil.h"
#include "world/api/INetworkable.h"
#include "world/api/INetworkableObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/ISoldierView.h"
#include "world/game/GameObjectQueries.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"
#include "world/physics/CollisionKinds.h"

#include <cmath>

namespace quor::gw {

using namespace quor::tal2;
using world::IObject;

namespace {

// The square of 600 units. It is compared with getMagnitudeSqr, so far objects are dropped before
// any square root is taken.
constexpr float kStatusDistanceSquared = 360000.0f;
// Float epsilon. A shorter distance counts as zero in renderPredictionStatus and is replaced
// there, so that the cosine is never divided by zero.
constexpr float kTinyLength = 1.1920929e-07f;
// Negative because the vector it scales runs from the soldier to the blast, so the push leads away
// from the blast.
constexpr float kBlastPush = -11.0f;
constexpr float kBlastLift = 7.0f;

// By prediction state: nothing yet, the newest snapshot, extrapolated, interpolated.
rend::Color32 statusColour(int state) {
    switch (state) {
    case 0:
        return rend::Color32(0, 0, 0, 255);
    case 1:
        return rend::Color32(255, 0, 0, 255);
    case 2:
        return rend::Color32(0, 255, 0, 255);
    default:
        // Interpolated objects and any unlisted state get the all-zero colour; the caller still
        // draws their text with it.
        return rend::Color32(0, 0, 0, 0);
    }
}

}  // namespace

std::optional<ClientEffects::CollisionEffect> ClientEffects::collisionEffect(IObject* object, IObject* other,
    const Vec3& velocity, const Vec3& normal, const Vec3& offset, int material, int otherMaterial) const {
    // The first object is preferred; the other one gives the position only when the first is null.
    // With neither there is no place for an effect.
    IObject* hit = object ? object : other;
    if (!hit || !world::materialManager)
        return std::nullopt;
    Vec3 direction = velocity;
    Vec3 facing = normal;
    direction.normalize();
    facing.normalize();
    // The absolute cosine between path and surface normal: 1 for a head-on hit, 0 for a graze,
    // whichever way the normal points. A velocity of (0, -10, 0) on a normal of (0, 1, 0) gives a
    // dot of -1, so impact 1, with speed 10.
    const float impact = std::fabs(facing.dot(direction));
    const world::IObjectTemplate* effect =
        world::materialManager->getEffectTemplate(static_cast<unsigned int>(material),
            static_cast<unsigned int>(otherMaterial), impact);
    if (!effect)
        return std::nullopt;
    // The speed comes from the untouched velocity, since only the copy in direction was
    // normalized.
    return CollisionEffect{hit->getAbsolutePosition() + offset, effect, facing, impact, velocity.getMagnitude()};
}

void ClientEffects::explosion(const Pos3& position, float radius, float shake, world::IArmor* armor) const {
    // Written as a negated comparison so that a NaN radius is turned away along with zero and
    // negative ones.
    if (!world::objectManager || !(radius > 0.0f))
        return;
    world::ObjectVector found;
    // Only root objects are gathered, so a child part is not handled apart from the object that
    // carries it.
    world::ObjectFlagPredicator roots(world::OFIsRoot);
    world::objectManager->getObjectsFromGrid(position, radius, found, &roots);
    for (IObject* object : found) {
        world::IArmor* own = world::ownArmour(object);
        // Objects without armour are passed over, and so is the owner of the blast's armour. With
        // a null armor nobody is exempt.
        if (!own || own == armor)
            continue;
        const Vec3 toBlast = position - object->getAbsolutePosition();
        const float distance = toBlast.getMagnitude();
        // The comparison is strict: a soldier at exactly the radius feels nothing.
        if (!(distance < radius) || !world::isSoldier(object))
            continue;
        if (world::ISoldierView* soldier = world::getSoldierView(object))
            soldier->triggerCameraShake(0, distance, shake);
        if (world::IPhysicsNode* node = object->getPhysicsNode()) {
            // Height is removed before normalizing, so the sideways speed does not depend on
            // distance or on how high the blast was. With the blast 3 units along +x, across is
            // (1, 0, 0) and the soldier gets the speed (-11, 7, 0).
            Vec3 across(toBlast.x, 0.0f, toBlast.z);
            across.normalize();
            node->setPositionalSpeed(Vec3(across.x * kBlastPush, kBlastLift, across.z * kBlastPush));
        }
    }
}

void ClientEffects::renderPredictionStatus(fx::IFont* font, const Mat4& camera, float minCosine,
    GWPlayer* local) const {
    if (!font)
        return;
    IObject* vehicle = local ? local->getVehicle() : nullptr;
    IObject* soldier = local ? local->getDefaultVehicle() : nullptr;
    const Vec3 eye = camera.at(3);
    const Vec3 forward = camera.at(2);
    // The first point that cannot be projected ends the drawing.
    bool stopped = false;
    forEachGhostedObject(vehicle, soldier, [&](world::INetworkableObject& part, IObject& object) {
        // The visitor cannot break off the walk, so after a failed projection each remaining call
        // returns here. Children are left out, which gives one mark per root object.
        if (stopped || world::getRootParent(&object) != &object)
            return;
        const Pos3 position = object.getAbsolutePosition();
        const Vec3 toObject = position - eye;
        if (toObject.getMagnitudeSqr() > kStatusDistanceSquared)
            return;
        float length = toObject.getMagnitude();
        if (length < kTinyLength)
            length = 0.001f;
        // Dividing by the length turns the dot product into the cosine of the angle from the view
        // axis, given a forward row of unit length. A minCosine of 0.5 keeps what lies within 60
        // degrees; objects behind the eye come out negative.
        if (forward.dot(toObject) / length < minCosine)
            return;
        Vec3 screen;
        if (!rend::TransformUtil::convertWorldPosToScreenPos(position, screen, rend::renderView)) {
            stopped = true;
            return;
        }
        font->setColor(statusColour(part.mPredictionState));
        font->draw(std::round(screen.x), std::round(screen.y), "-=P=-");
    });
}

}  // namespace quor::gw
