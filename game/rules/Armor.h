#pragma once
// The armour component of a damageable object: its hit points and damage states (intact, critically
// damaged, destroyed) with the template messages 19, 20 and 21, the damage effects its template shows per
// hit-point level, the damage it takes by itself (critical damage, upside down, water, deep water), the
// last hitter, a ring of recent collisions and the explosion when it is destroyed. Armours come from their
// own block pool, which the material system opens and closes.
#include "core/RefCounted.h"
#include "game/api/IArmor.h"

#include <cstddef>

namespace quor::tal2 {
class IMemoryPool;
}

namespace quor::tal2::world {

inline constexpr unsigned int CID_Armor = 50341;

// The settings the simple-object template hands over, with the values an armour starts with.
struct ArmorSettings {
    float damageMod = 1.0f;
    bool damageFromWater = false;
    float speedMod = 0.05f;
    float criticalDamage = 0.0f;
    float angleMod = 0.0f;
    float explosionRadius = 0.0f;
    int explosionMaterial = 0;
    float explosionDamage = 0.0f;
    float explosionForce = 0.0f;
    float explosionForceMod = 0.0f;
    float explosionForceMax = 0.0f;
    float hpLostWhileCriticalDamage = 1.0f;
    float hpLostWhileUpSideDown = 1.0f;
    float hpLostWhileDamageFromWater = 1.0f;
    bool canBeRepairedAndDestroyed = true;
    float waterDamageDelay = 0.0f;
    float hpLostWhileDamageFromDeepWater = 1.0f;
    bool damageFromDeepWater = false;
    float deepWaterLevel = 0.0f;
    float deepWaterDamageDelay = 0.0f;
};

class Armor final : public RefCounted<IArmor> {
public:
    static constexpr int kRingSize = 16;
    static constexpr int kMaxEffectObjects = 32;
    // Hit points at or below this count as none.
    static constexpr float kDead = 0.001f;

    // The factory's armour: no damage effects (the game's armours come from the template's path).
    Armor();
    // An armour that shows the template's effects; the map is the template's and outlives the armour.
    explicit Armor(const DamageEffectMap& effects);

    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* p) noexcept;
    static bool initMemory();
    static void closeMemory();
    // Class factory: refuses an outer object.
    static IBase* create(unsigned int iid, IBase* outer);
    // The template's path: a new armour with one reference, or null without the pool.
    static IArmor* createWithEffects(const DamageEffectMap& effects);

    void init(IObject* object) override { mObject = object; }
    bool update(float timeStep) override;
    void damage(float amount) override;
    void heal(float amount) override;
    float getMaxHitPoints() override { return mMaxHitPoints; }
    void setMaxHitPoints(float hitPoints) override;
    float getHitPoints() override { return mHitPoints; }
    void setHitPoints(float hitPoints) override;
    void collision() override { mCollided = true; }
    void setLastHitMaterialIndex(int material) override;
    bool isInColList(IObject* object) override;
    void addColObject(IObject* object) override;
    bool isDestroyed() override { return mDestroyed; }
    void setLastCollisionHeight(float height) override { mLastCollisionHeight = height; }
    bool isSendingMessage() override { return mSendingMessage; }

    void setDamageMod(float value) override { mSettings.damageMod = value; }
    void setDamageFromWater(bool value) override { mSettings.damageFromWater = value; }
    void setSpeedMod(float value) override { mSettings.speedMod = value; }
    void setCriticalDamage(float value) override { mSettings.criticalDamage = value; }
    void setAngleMod(float value) override { mSettings.angleMod = value; }
    void setExplosionRadius(float value) override { mSettings.explosionRadius = value; }
    void setExplosionMaterial(int value) override { mSettings.explosionMaterial = value; }
    void setExplosionDamage(float value) override { mSettings.explosionDamage = value; }
    void setExplosionForce(float value) override { mSettings.explosionForce = value; }
    void setExplosionForceMod(float value) override { mSettings.explosionForceMod = value; }
    void setExplosionForceMax(float value) override { mSettings.explosionForceMax = value; }
    void setHpLostWhileCriticalDamage(float value) override;
    void setHpLostWhileUpSideDown(float value) override { mSettings.hpLostWhileUpSideDown = value; }
    void setHpLostWhileDamageFromWater(float value) override { mSettings.hpLostWhileDamageFromWater = value; }
    void setCanBeRepairedAndDestroyed(bool value) override { mSettings.canBeRepairedAndDestroyed = value; }
    void setWaterDamageDelay(float value) override { mSettings.waterDamageDelay = mWaterDamageTimer = value; }
    void setHpLostWhileDamageFromDeepWater(float value) override { mSettings.hpLostWhileDamageFromDeepWater = value; }
    void setDamageFromDeepWater(bool value) override { mSettings.damageFromDeepWater = value; }
    void setDeepWaterLevel(float value) override { mSettings.deepWaterLevel = value; }
    void setDeepWaterDamageDelay(float value) override {
        mSettings.deepWaterDamageDelay = mDeepWaterDamageTimer = value;
    }

    float getCriticalDamage() override { return mSettings.criticalDamage; }
    void setMaterial(int material) override { mMaterial = material; }
    int getMaterial() override { return mMaterial; }
    float getDamageMod() override { return mSettings.damageMod; }
    float getAngleMod() override { return mSettings.angleMod; }
    float getSpeedMod() override { return mSettings.speedMod; }
    bool getDamageFromWater() override { return mSettings.damageFromWater; }
    float getWaterDamageDelay() override { return mSettings.waterDamageDelay; }
    int getLastHitMaterialIndex() override { return mLastHitMaterialIndex; }
    int getLastGroundHitMaterialIndex() override { return mLastGroundHitMaterialIndex; }
    void setLastHitPlace(const Vec3& place) override { mLastHitPlace = place; }
    const Vec3& getLastHitPlace() override { return mLastHitPlace; }
    void setLastHitPlayer(int playerId) override;
    int getLastHitPlayer() override { return mLastHitPlayer; }
    void setLastHitCanTK(bool canTeamKill) override { mLastHitCanTK = canTeamKill; }
    bool getLastHitCanTK() override { return mLastHitCanTK; }
    void setLastHitDamageType(int damageType) override { mLastHitDamageType = damageType; }
    int getLastHitDamageType() override { return mLastHitDamageType; }
    IObject* getObject() override { return mObject; }
    float getExplosionRadius() override { return mSettings.explosionRadius; }
    int getExplosionMaterial() override { return mSettings.explosionMaterial; }
    float getExplosionDamage() override { return mSettings.explosionDamage; }
    float getExplosionForce() override { return mSettings.explosionForce; }
    float getExplosionForceMod() override { return mSettings.explosionForceMod; }
    float getExplosionForceMax() override { return mSettings.explosionForceMax; }
    void setSinkInToLandAfterDeathSpeed(float value) override { mSinkInToLandAfterDeathSpeed = value; }
    float getSinkInToLandAfterDeathSpeed() override { return mSinkInToLandAfterDeathSpeed; }
    void setTimeToLiveAfterDeath(float value) override { mTimeToLiveAfterDeath = value; }
    float getTimeToLiveAfterDeath() override { return mTimeToLiveAfterDeath; }
    bool isCriticalDamaged() override { return mCriticalDamaged; }
    float getHpLostWhileCriticalDamage() override { return mSettings.hpLostWhileCriticalDamage; }
    float getHpLostWhileUpSideDown() override { return mSettings.hpLostWhileUpSideDown; }
    float getHpLostWhileDamageFromWater() override { return mSettings.hpLostWhileDamageFromWater; }
    bool getCanBeRepairedAndDestroyed() override { return mSettings.canBeRepairedAndDestroyed; }
    bool getCollisionWithWater() override;
    float getLastCollisionHeight() override { return mLastCollisionHeight; }
    float getDeepWaterLevel() override { return mSettings.deepWaterLevel; }
    float getHpLostWhileDamageFromDeepWater() override { return mSettings.hpLostWhileDamageFromDeepWater; }
    bool getDamageFromDeepWater() override { return mSettings.damageFromDeepWater; }
    float getDeepWaterDamageDelay() override { return mSettings.deepWaterDamageDelay; }
    void clearColObjectList() override { mRingHead = mRingTail = 0; }

    // The ring's slots; the entries run from the head to the tail.
    IObject* const (&getColObjectList() const)[kRingSize] { return mColObjects; }
    // The effect set for a hit-point level (see the levels of DamageEffectMap); null for none.
    const DamageEffects* getEffect(int level) const;
    // The object ids of the effect objects shown now.
    int getEffectObjectCount() const { return mEffectObjectCount; }
    const int* getEffectObjectIds() const { return mEffectObjectIds; }

private:
    ~Armor() override = default;

    // Turns the change to newHitPoints into damage states and messages; before the new value is stored.
    void status(float newHitPoints);
    void useDestroyedLod(bool use);
    void explode();
    void playEffect();
    void removeEffectObjects();
    void applySelfDamage(float timeStep);
    bool isUpsideDown();
    void giveSelfDamage(float amount);
    void waterDamageStep(bool hurting, float timeStep, float& timer, float delay, float amount);
    void ageColObjects(float timeStep);
    bool isSoldier() const;

    static IMemoryPool* m_armorMemoryPool;

    int mLastHitMaterialIndex = -1;
    int mLastGroundHitMaterialIndex = -1;
    bool mCollisionWithWater = false;
    bool mWaterContact = false;
    int mLastHitPlayer = -1;
    // Read by the game server for self-inflicted damage, possibly before any hit: none until then.
    int mLastHitDamageType = -1;
    Vec3 mLastHitPlace;
    float mLastCollisionHeight = -1.0f;
    float mLastHitTimer = 0.0f;
    bool mLastHitCanTK = true;
    IObject* mObject = nullptr;
    float mHitPoints = 10.0f;
    float mMaxHitPoints = 10.0f;
    int mMaterial = 0;
    const DamageEffects* mCurrentEffect = nullptr;
    IObject* mColObjects[kRingSize] = {};
    float mColTimes[kRingSize] = {};
    int mRingHead = 0;
    int mRingTail = 0;
    float mTimeToLiveAfterDeath = -1.0f;
    float mWaterDamageTimer = 0.0f;
    float mSecondAccumulator = 0.0f;
    bool mSendingMessage = false;
    bool mDestroyed = false;
    bool mCriticalDamaged = false;
    float mSinkInToLandAfterDeathSpeed = 0.0f;
    bool mFinalEffectShown = false;
    bool mCollided = false;
    bool mInDeepWater = false;
    float mDeepWaterDamageTimer = 0.0f;
    ArmorSettings mSettings;
    const DamageEffectMap* mDamageEffects = nullptr;
    int mEffectObjectIds[kMaxEffectObjects] = {};
    int mEffectObjectCount = 0;
};

}  // namespace quor::tal2::world
