// The armour's per-tick work: water, self-inflicted damage, damage effects, the collision ring and the
// last hitter's timer.
#include "core/Debug.h"
#include "game/api/IGameServer.h"
#include "game/rules/Armor.h"
#include "geom/api/ITerrain.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IPhysicsNode.h"

#include <cmath>

namespace quor::tal2::world {

namespace {

// Height of the water at the point's x and z. Without a terrain the result lies so far down that a
// test for being under water fails for ordinary positions, and callers need no check of their own.
float waterLevelAt(const Pos3& position) {
    return geom::terrainBase ? geom::terrainBase->getWaterLevel(position.x, position.z) : -1.0e30f;
}

// Follows the sibling links of the direct children and returns the first match; deeper descendants
// are not searched.
ICompositeObject* findChildWithId(IObject* parent, unsigned int id) {
    auto* composite = getCompositeObject(parent);
    for (ICompositeObject* child = composite ? composite->mChild : nullptr; child; child = child->getSibling())
        if (child->mId == id)
            return child;
    return nullptr;
}

}  // namespace

// Answers from the flag when it is set and looks at the terrain otherwise. A contact found here is
// kept in the flag until the next update() overwrites it with mWaterContact.
bool Armor::getCollisionWithWater() {
    if (mCollisionWithWater)
        return true;
    if (mObject) {
        const Pos3 position = mObject->getAbsolutePosition();
        // Compared with the object's own height, while update() shifts that height by
        // deepWaterLevel first.
        if (waterLevelAt(position) > position.y) {
            mCollisionWithWater = true;
            return true;
        }
    }
    return false;
}

// Picks the effects for a damage level. Above zero the first key not below the level wins: with
// keys 0, 10 and 50, level 5 gives 10, level 30 gives 50 and level 60 gives null, so no effects.
const DamageEffects* Armor::getEffect(int level) const {
    if (!mDamageEffects || mDamageEffects->empty())
        return nullptr;
    if (level <= 0) {
        // Levels of zero and below are looked up exactly, with key 0 as the fallback: -7 with keys
        // -3 and 0 gives the effects of 0, not those of the nearest key.
        auto found = mDamageEffects->find(level);
        if (found == mDamageEffects->end())
            found = mDamageEffects->find(0);
        return found == mDamageEffects->end() ? nullptr : found->second.get();
    }
    auto bound = mDamageEffects->lower_bound(level);
    return bound == mDamageEffects->end() ? nullptr : bound->second.get();
}

// Looks the children up again by their recorded ids instead of holding pointers, so one that has
// left the object in the meantime is skipped.
void Armor::removeEffectObjects() {
    for (int i = 0; i < mEffectObjectCount; ++i)
        if (ICompositeObject* effect = findChildWithId(mObject, static_cast<unsigned int>(mEffectObjectIds[i])))
            effect->destroy();
    mEffectObjectCount = 0;
}

// Swaps the effect children when the damage level leads to another set of effects. The old set is
// removed before the new one is built, since both use the same id array and count.
void Armor::playEffect() {
    if (!mDamageEffects || mDamageEffects->empty() || !mObject)
        return;
    int level;
    if (mHitPoints > kDead) {
        // Rounding up keeps a small remainder such as 0.2 at level 1, away from the levels of zero
        // and below that the other branch uses.
        level = static_cast<int>(std::ceil(mHitPoints));
    } else {
        // Stops update() from calling this again, so the effects chosen at death are not replaced
        // by later ticks.
        mFinalEffectShown = true;
        // No recorded material gives 0, even in water; otherwise water gives -1 and material 7 on
        // land gives -7. getEffect() falls back to 0 when such a key does not exist.
        level = mLastHitMaterialIndex == -1 ? 0 : mCollisionWithWater ? -1 : -mLastHitMaterialIndex;
    }
    const DamageEffects* effects = getEffect(level);
    // Compares the sets and not the levels: with keys 10 and 50, a drop from 40 to 30 hit points
    // stays on the set of 50 and its running effects are not restarted.
    if (effects == mCurrentEffect)
        return;
    if (mCurrentEffect)
        removeEffectObjects();
    int count = 0;
    bool reported = false;
    auto* parent = getCompositeObject(mObject);
    for (std::size_t i = 0; effects && parent && i < effects->mTemplates.size(); ++i) {
        // Only 32 ids can be recorded: the rest of such a level is left out, so nothing shown goes untracked.
        if (count == kMaxEffectObjects) {
            if (!reported)
                debugError() << "can't have more then 32 damage Effects on the same damage level";
            reported = true;
            break;
        }
        IObjectTemplate* effectTemplate = effects->mTemplates[i];
        IObject* made = effectTemplate ? effectTemplate->createObject() : nullptr;
        auto* child = made ? getCompositeObject(made->queryInterface(IID_IObject)) : nullptr;
        // An object that was made but has no composite part cannot be attached, so it is destroyed
        // here and takes no place in the id array.
        if (!child) {
            if (made)
                made->immediateDestroy();
            continue;
        }
        // The count rises just for attached children, so the ids stay without gaps when a template
        // is skipped.
        mEffectObjectIds[count++] = static_cast<int>(child->mId);
        parent->addChild(child);
        Mat4 placement;
        placement.setIdentity();
        // The two lists may differ in length: with three templates and two positions, the third
        // effect gets a default Vec3.
        placement.at(3) = i < effects->mPositions.size() ? effects->mPositions[i] : Vec3();
        child->setRelativeTransformation(placement);
        child->init();
        child->handleMessage(TemplateMessage(0), nullptr);
    }
    // With a null set the loop does not run, which leaves no effects recorded and null as the
    // current set.
    mEffectObjectCount = count;
    mCurrentEffect = effects;
}

// Sends the damage through the server instead of lowering mHitPoints here; without a server
// nothing happens.
void Armor::giveSelfDamage(float amount) {
    if (gw::IGameServer* server = gw::getGameServer())
        server->giveDamage(mObject, amount, -1, -1, -1, Pos3(), -1, false, true);
}

// Tells whether the object lies overturned on the ground. It needs a non-null mObject, which
// update() has checked, and looks closer only after a collision in this tick or when the physics
// node sleeps.
bool Armor::isUpsideDown() {
    IPhysicsNode* node = mObject->getPhysicsNode();
    bool check = mCollided;
    if (!node)
        debugError() << "No physicsNodeComp!";
    else
        check = check || node->isSleeping();
    if (!check || !geom::terrainBase)
        return false;
    const Mat4& transformation = mObject->getAbsoluteTransformation();
    const Vec3& position = transformation.at(3);
    const Vec3& up = transformation.at(1);
    Vec3 normal;
    const float ground = geom::terrainBase->getHeightAndNormal(position.x, position.z, normal);
    // Too high to be lying on the ground: with ground at 10 and a bounding radius of 3, a height
    // of 16 or more ends the test.
    if (ground <= position.y - 2.0f * mObject->getBoundingRadius())
        return false;
    // Near the ground the tilt is measured against the terrain normal, so an object standing
    // square on a steep slope is not taken for overturned. Otherwise the world's vertical counts.
    // With unit vectors, 0.3 is the cosine of about 72 degrees.
    if (mLastCollisionHeight < ground + 0.1f)
        return normal.dot(up) < 0.3f;
    return up.y < 0.3f;
}

void Armor::applySelfDamage(float timeStep) {
    mSecondAccumulator += timeStep;
    // The rates are per second and are multiplied by the time really gathered: at 1.05 seconds a
    // rate of 4 costs 4.2, so the reset below loses nothing.
    if (mSecondAccumulator >= 1.0f) {
        // Soldiers are spared critical and overturned damage; the water damage below applies to
        // them as well.
        if (!isSoldier()) {
            if (mHitPoints <= mSettings.criticalDamage && mSettings.hpLostWhileCriticalDamage != 0.0f)
                giveSelfDamage(mSettings.hpLostWhileCriticalDamage * mSecondAccumulator);
            if (mSettings.hpLostWhileUpSideDown > 0.01f && isUpsideDown())
                giveSelfDamage(mSettings.hpLostWhileUpSideDown * mSecondAccumulator);
        }
        mSecondAccumulator = 0.0f;
    }
    // Shallow and deep water have separate timers and can both hurt in one tick.
    waterDamageStep(mCollisionWithWater && mSettings.damageFromWater, timeStep, mWaterDamageTimer,
        mSettings.waterDamageDelay, mSettings.hpLostWhileDamageFromWater);
    waterDamageStep(mInDeepWater && mSettings.damageFromDeepWater, timeStep, mDeepWaterDamageTimer,
        mSettings.deepWaterDamageDelay, mSettings.hpLostWhileDamageFromDeepWater);
}

void Armor::waterDamageStep(bool hurting, float timeStep, float& timer, float delay, float amount) {
    // The first damage after the delay, then one a second.
    if (!hurting) {
        // Leaving the water restores the whole delay, so short dips do not add up.
        timer = delay;
        return;
    }
    timer -= timeStep;
    if (timer < 0.0f) {
        giveSelfDamage(amount);
        // A full second is set whatever the overshoot was: with steps of 0.3 seconds the following
        // damage comes after four steps, at 1.2 seconds.
        timer = 1.0f;
    }
}

// Runs one tick. The water flags must be settled before the self-damage and the effects, which
// read them, and mCollided may be cleared only after its last reader.
bool Armor::update(float timeStep) {
    if (!mObject)
        return true;
    // Takes over the contact noted since the last tick, before mWaterContact is cleared for the
    // next one.
    mCollisionWithWater = mWaterContact;
    IPhysicsNode* node = mObject->getPhysicsNode();
    // A resting object keeps the water contact it had.
    if (!node || !node->isSleeping())
        mWaterContact = false;
    const Pos3 position = mObject->getAbsolutePosition();
    // With a deepWaterLevel of -3 and the object at height 10, the water must stand above 13. Deep
    // water also counts as water contact.
    if (waterLevelAt(position) > position.y - mSettings.deepWaterLevel) {
        mCollisionWithWater = true;
        mInDeepWater = true;
    } else {
        mInDeepWater = false;
    }
    if (!mDestroyed && gw::getGameServer())
        applySelfDamage(timeStep);
    if (!mFinalEffectShown)
        playEffect();
    ageColObjects(timeStep);
    const float y = mObject->getAbsolutePosition().y;
    if (!mCollided && y > mLastCollisionHeight)
        mLastCollisionHeight = y;
    // A soldier's timer runs down only in ticks with a collision, that of other objects in each
    // tick. Once it has run out, the last hitter is forgotten.
    if (!isSoldier() || mCollided) {
        mLastHitTimer -= timeStep;
        if (mLastHitTimer < 0.0f) {
            mLastHitTimer = 0.0f;
            mLastHitPlayer = -1;
            mLastHitCanTK = true;
        }
    }
    mCollided = false;
    return true;
}

// Remembers an object for about one second. The ring stores time differences: a new entry gets
// what is left of the second after the entries before it, so with 0.7 queued it gets 0.3.
void Armor::addColObject(IObject* object) {
    float queued = 0.0f;
    for (int i = mRingHead; i != mRingTail; i = (i + 1) % kRingSize)
        queued += mColTimes[i];
    const float time = 1.0f - queued;
    mColObjects[mRingTail] = object;
    mColTimes[mRingTail] = time < 0.0f ? 0.0f : time;
    mRingTail = (mRingTail + 1) % kRingSize;
    // Head equal to tail means empty, so a full ring gives up its oldest entry and holds at most
    // kRingSize - 1.
    if (mRingTail == mRingHead)
        mRingHead = (mRingHead + 1) % kRingSize;
}

// Compares pointers without reading the objects behind them.
bool Armor::isInColList(IObject* object) {
    for (int i = mRingHead; i != mRingTail; i = (i + 1) % kRingSize)
        if (mColObjects[i] == object)
            return true;
    return false;
}

// Just the head is aged, because later times are relative to it. Overshoot passes on: with 0.1 and
// 0.3 queued, a step of 0.25 removes the first and leaves 0.15 on the second.
void Armor::ageColObjects(float timeStep) {
    if (mRingHead == mRingTail)
        return;
    mColTimes[mRingHead] -= timeStep;
    while (mRingHead != mRingTail && mColTimes[mRingHead] < 0.0f) {
        const float overshoot = -mColTimes[mRingHead];
        mRingHead = (mRingHead + 1) % kRingSize;
        if (mRingHead != mRingTail)
            mColTimes[mRingHead] -= overshoot;
    }
}

}  // namespace quor::tal2::world
