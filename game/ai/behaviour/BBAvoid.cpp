/*
 * Turns predicted sphere contacts into an urgency to dodge. A full evaluation gathers moving
 * objects around the bot from two information grids into a reused member list, tests them one by
 * one with collisionPredicted, and scores them, passes them to the bot's path finding, or does
 * both. The generator is started again inside the loop whenever a higher score turns up, so it
 * ends on the top threat. Full evaluations without a threat leave through drop, which switches the
 * generator off and stores zero.
 */
#include "game/ai/behaviour/BBAvoid.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIPathfindingSetup.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/api/IInformationGrid.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/generator/BBPAvoidCollision.h"
#include "game/ai/templates/AITemplatePlugIns.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "world/object/ObjectTree.h"

#include <algorithm>
#include <cmath>

namespace quor::gw::ai {

namespace {

using quor::tal2::Pos3;
using quor::tal2::Vec2;
using quor::tal2::Vec3;

// Centres closer than this count as this far apart, so that the score stays finite.
constexpr float kNearestCentres = 0.01f;

// Moving objects other than soldiers, each counted once through its primary object.
class MobilePredicate final : public IAIInformationGridPredicate {
public:
    // A naval record passes even without a mobile plug-in; moverVelocity then takes it as standing
    // still.
    bool predicate(Information* record) override {
        AIObject* object = record->getObject();
        return !record->isOfType(ITSoldier) && object && object->isPrimary() &&
               (record->hasPlugIn(IPTMobile) || record->isOfType(ITNaval));
    }
};

IPIPhysical* moverBody(Information* record) { return static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical)); }
IPIMobile* moverMobile(Information* record) { return static_cast<IPIMobile*>(record->getPlugIn(IPTMobile)); }

// Zero without a mobile plug-in, so the closing speed against such an object comes from the bot's
// own motion alone.
Vec3 moverVelocity(Information* record) {
    IPIMobile* mobile = moverMobile(record);
    return mobile ? mobile->getSpeed() : Vec3(0.0f, 0.0f, 0.0f);
}

// The bounding sphere's centre in the world: the local offset along the object's axes.
Vec3 sphereCentre(Information* record) {
    const Pos3& at = record->getPosition();
    IPIPhysical* body = moverBody(record);
    if (!body)
        return Vec3(at);
    // The matrix supplies just its three axes here; the translation is the record's position,
    // which is also the answer for a record without a body.
    const Vec3 o = body->getSphereLocalOffset();
    const quor::tal2::Mat4& m = record->getTransformation();
    return Vec3(at) + m.at(0) * o.x + m.at(1) * o.y + m.at(2) * o.z;
}

// 0 without a physical body: together with sphereCentre this makes the object a point at its
// position.
float sphereRadius(Information* record) {
    IPIPhysical* body = moverBody(record);
    return body ? body->getSmallestRadius() : 0.0f;
}

// Null as soon as one link is missing: the object, its mobile part, or a template of the mobile
// kind.
AITemplateMobile* moverTemplate(Information* record) {
    AIObject* object = record->getObject();
    auto* part = object ? static_cast<AIObjectMobile*>(object->getPlugIn(AIOFMobile)) : nullptr;
    return part ? dynamic_cast<AITemplateMobile*>(part->getTemplate()) : nullptr;
}

// The handle itself for a primary object, else the side's handle of the object it is mounted on.
unsigned int primaryHandle(Information* record, unsigned int handle, int side) {
    AIObject* object = record->getObject();
    if (!object || object->isPrimary())
        return handle;
    AIObject* primary = object->getPrimaryObject();
    return primary ? primary->getInformation(side) : kNoInformation;
}

// Objects that the spawner of the bot's own vehicle still holds.
bool heldByOwnSpawner(Information* record, Bot* bot) {
    AIObject* object = record->getObject();
    if (!object || !object->getObjectSpawnerHolding())
        return false;
    // A missing spawner gives kNoInformation. The comparison is with the handle of the bot's
    // current equipment itself, not with its primary object's.
    AIObject* spawner = object->getObjectSpawner();
    const unsigned int spawnerHandle = spawner ? spawner->getInformation(bot->getSide()) : kNoInformation;
    return spawnerHandle == bot->getCurrentEquipment();
}

// The world object, the root of its tree for a composite one.
quor::tal2::world::IObject* worldObjectOf(Information* record) {
    AIObject* object = record->getObject();
    return object ? quor::tal2::world::getRootParent(object->getObject()) : nullptr;
}

// The search is a circle in the x-z plane, so height plays no part; the sphere test later drops
// what passes above or below. Without a grid the list stays as it was.
void moversWithin(IInformationGrid* grid, const Vec3& centre, float radius, std::vector<unsigned int>& out) {
    MobilePredicate mobile;
    if (grid)
        grid->getInformationWithinCircle(Vec2(centre.x, centre.z), radius, out, &mobile);
}

// 0 without a path finding setup; no speed is below that, so nothing counts as slow then.
float slowMoverLimit() { return aiPathfindingSetup ? aiPathfindingSetup->getPotentialObstacleMaxSpeed() : 0.0f; }

}  // namespace

// A generator of another kind leaves mAvoid null; threats are still scored then, but no generator
// is started for them.
BBAvoid::BBAvoid(unsigned char behaviourId, unsigned char group, PlanGenerator* generator,
    const std::vector<unsigned short>& list, UrgeCurve* curve, float* weights)
    : BotBehaviour(weights, curve), mAvoid(dynamic_cast<BBPAvoidCollision*>(generator)) {
    setIdentity(behaviourId, group, generator, mAvoid != nullptr);
    setParameters(list);
    allocateTargets();
}

// Treats the other object as a point moving along V and the own one as a sphere of the summed
// radii R at the origin. With P (10, 0, 0), V (-5, 0, 0), R 2 and L 3 the closest approach is at
// time 2 with distance 0; going back 2 / 5 gives a first touch at 1.6 and the contact (2, 0, 0).
float BBAvoid::collisionPredicted(const Vec3& P, const Vec3& V, float L, float R, Vec3& contact, float& time) {
    const float R2 = R * R;
    // Overlap counts even if the two are moving apart. The exact 0 matters, because
    // calculateUrgency recognises a touching object by comparing the time with 0.
    if (P.getMagnitudeSqr() < R2) {
        time = 0.0f;
        return 1.0f;
    }
    if (V.getMagnitudeSqr() < 0.000001f)
        return 0.0f;
    const float s = V.getMagnitude();
    // A relative speed under 0.2 is treated as no approach, which also keeps the divisions by s
    // away from zero.
    if (s < 0.2f)
        return 0.0f;
    // Time at which the centres are closest; negative means that moment has passed and they are
    // separating.
    const float tc = (V * (1.0f / s)).dot(-P) / s;
    if (tc < 0.0f)
        return 0.0f;
    const Vec3 C = P + V * tc;
    if (C.getMagnitudeSqr() >= R2)
        return 0.0f;
    // From the closest approach, step back along the path by half the chord it cuts through the
    // sphere, turned into time by the speed.
    time = tc - std::sqrt(R2 - C.getMagnitudeSqr()) / s;
    // P lies outside the sphere and tc is not negative here, so a time below 0 can come only from
    // rounding.
    if (time > L || time < 0.0f)
        return 0.0f;
    contact = P + V * time;
    return 1.0f;
}

// Reports a target change just when the generator was on. That is asked before unInitGenerator,
// because afterwards the earlier state would be lost.
float BBAvoid::drop(Bot* bot) {
    setTargetChanged(bot, initiated(bot));
    unInitGenerator(bot);
    setUrgency(bot, 0.0f);
    return 0.0f;
}

float BBAvoid::calculateUrgency(Bot* bot, bool fullEvaluation, float factor) {
    if (!fullEvaluation) {
        setTargetChanged(bot, false);
        if (initiated(bot))
            return getUrgency(bot);
        unInitGenerator(bot);
        setUrgency(bot, 0.0f);
        return 0.0f;
    }
    const unsigned int ownHandle = bot->getCurrentEquipment();
    Information* own = lookUpInformation(ownHandle);
    AITemplateMobile* kind = own ? moverTemplate(own) : nullptr;
    if (!kind)
        return drop(bot);
    const int side = bot->getSide();
    const unsigned int ownPrimary = primaryHandle(own, ownHandle, side);
    const Vec3 c0 = sphereCentre(own);
    const float r0 = sphereRadius(own);
    const Vec3 v0 = moverVelocity(own);
    const float lookAhead = kind->getAvoidCollisionLookAhead();
    const bool ownSoldier = own->isOfType(ITSoldier);

    mCandidates.clear();
    if (aiEnvironment) {
        // The own radius plus the way the bot covers in the look-ahead time: radius 3, speed 10
        // and look-ahead 2 give 23.
        const float radius = r0 + lookAhead * v0.getMagnitude();
        moversWithin(aiEnvironment->getInformationGrid(side, true), c0, radius, mCandidates);
        moversWithin(aiEnvironment->getInformationGrid(0, false), c0, radius, mCandidates);
    }
    unsigned int changeTarget = bot->getChangeTarget();
    // Reduced to the primary object because the candidates are primaries; without this a bot
    // heading for a mounted position would dodge the vehicle that carries it.
    if (Information* wanted = lookUpInformation(changeTarget))
        changeTarget = primaryHandle(wanted, changeTarget, side);

    const float slow = slowMoverLimit();
    float total = 0.0f, best = 0.0f;
    for (unsigned int h : mCandidates) {
        Information* other = lookUpInformation(h);
        if (!other || heldByOwnSpawner(other, bot) || !moverBody(other))
            continue;
        if (primaryHandle(other, h, side) == ownPrimary || h == changeTarget ||
            (ownSoldier && other->isOfType(ITSoldier)))
            continue;
        const Vec3 P = sphereCentre(other) - c0;
        const Vec3 v1 = moverVelocity(other);
        const float s1 = v1.getMagnitude();
        // The other's velocity seen from the bot, which lets collisionPredicted keep the own
        // sphere fixed at the origin.
        const Vec3 closing = v1 - v0;
        // Preset because collisionPredicted leaves the contact alone on overlap; the generator
        // then gets the other's relative position.
        Vec3 contact = P;
        float time = -1.0f;
        const float hit = collisionPredicted(P, closing, lookAhead, r0 + sphereRadius(other), contact, time);
        if (hit == 0.0f)
            continue;
        // A fast object that already touches does both: it becomes an obstacle here and is still
        // scored below. A slow one stops at the next test.
        if (time == 0.0f || s1 < slow)
            addSlowMovingPathfindingObstacle(bot, h);
        if (s1 < slow)
            continue;
        // Mass 2000 closing at 10 from a distance of 20 between centres scores 1000. The distance
        // used is the present one, not that at contact.
        const float u =
            hit * moverBody(other)->getMass() * closing.getMagnitude() / std::max(P.getMagnitude(), kNearestCentres);
        total += u;
        if (u > best) {
            best = u;
            setTarget(bot, h);
            if (mAvoid)
                mAvoid->init(bot, contact, h, closing, time);
        }
    }
    // Not positive (or not a number from a bad mass): no threat.
    if (!(total > 0.0f))
        return drop(bot);
    if (orderFactorApplies(bot, getBehaviourId()))
        total *= orderFactor(bot);
    const float urgency = settle(bot, factor * total);
    setTargetChanged(bot, getTarget(bot) == 0);
    return urgency;
}

// Does nothing unless the bot's equipment has a world object and a mobile plug-in and the target
// has a body.
void BBAvoid::addSlowMovingPathfindingObstacle(Bot* bot, unsigned int handle) {
    Information* own = lookUpInformation(bot->getCurrentEquipment());
    quor::tal2::world::IObject* ownObject = own ? worldObjectOf(own) : nullptr;
    if (!ownObject || !moverMobile(own))
        return;
    Information* target = lookUpInformation(handle);
    IPIPhysical* body = target ? moverBody(target) : nullptr;
    if (!body)
        return;
    AITemplateMobile* kind = moverTemplate(own);
    // A copy, so recalculating a stale radius does not touch the body's own box.
    quor::tal2::LocalBoundingBox box = body->getLocalBoundingBox();
    if (box.mRadiiStale)
        box.calcRadius();
    // With a top speed of 10 and a box radius of 4 the neighbourhood reaches 54; without a mobile
    // template it shrinks to the box radius.
    const float radius = 5.0f * (kind ? kind->getMaxSpeed() : 0.0f) + box.mRadius;
    std::vector<unsigned int> around;
    if (aiEnvironment)
        moversWithin(aiEnvironment->getInformationGrid(bot->getSide(), true), Vec3(target->getPosition()), radius,
            around);
    // The object itself is added whatever its speed, since it may be a fast one that touches; its
    // neighbours have to be slow.
    bot->addPotentialObstacle(handle);
    const float slow = slowMoverLimit();
    for (unsigned int k : around) {
        Information* near = lookUpInformation(k);
        if (!near || !(moverMobile(near) || near->isOfType(ITNaval)) || heldByOwnSpawner(near, bot))
            continue;
        quor::tal2::world::IObject* object = worldObjectOf(near);
        // Roots of the object trees are compared, so parts of the bot's own vehicle are not
        // reported as obstacles to it.
        if (object && object != ownObject && moverVelocity(near).getMagnitude() < slow)
            bot->addPotentialObstacle(k);
    }
}

}  // namespace quor::gw::ai
