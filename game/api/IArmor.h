#pragma once
// The armour component of a damageable object, as far as simple objects and their templates use it.
// It keeps the hit points and sends its object the template messages 19 (above the critical damage
// level), 20 (at or below it) and 21 (destroyed) while they change.
#include "core/IBase.h"
#include "core/Vector.h"
#include "world/api/DamageEffects.h"

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_IArmor = 50340;

class IArmor : public IBase {
public:
    static constexpr unsigned int IID = IID_IArmor;

    virtual void init(IObject* object) = 0;
    // False stops the owner's update.
    virtual bool update(float timeStep) = 0;
    virtual void damage(float amount) = 0;
    virtual void heal(float amount) = 0;
    virtual float getMaxHitPoints() = 0;
    virtual void setMaxHitPoints(float hitPoints) = 0;
    virtual float getHitPoints() = 0;
    virtual void setHitPoints(float hitPoints) = 0;
    virtual void collision() = 0;
    virtual void setLastHitMaterialIndex(int material) = 0;
    virtual bool isInColList(IObject* object) = 0;
    virtual void addColObject(IObject* object) = 0;
    virtual bool isDestroyed() = 0;
    virtual void setLastCollisionHeight(float height) = 0;
    // True only while it sends its object one of its messages.
    virtual bool isSendingMessage() = 0;

    // The settings the simple-object template hands over.
    virtual void setDamageMod(float value) = 0;
    virtual void setDamageFromWater(bool value) = 0;
    virtual void setSpeedMod(float value) = 0;
    virtual void setCriticalDamage(float value) = 0;
    virtual void setAngleMod(float value) = 0;
    virtual void setExplosionRadius(float value) = 0;
    virtual void setExplosionMaterial(int value) = 0;
    virtual void setExplosionDamage(float value) = 0;
    virtual void setExplosionForce(float value) = 0;
    virtual void setExplosionForceMod(float value) = 0;
    virtual void setExplosionForceMax(float value) = 0;
    virtual void setHpLostWhileCriticalDamage(float value) = 0;
    virtual void setHpLostWhileUpSideDown(float value) = 0;
    virtual void setHpLostWhileDamageFromWater(float value) = 0;
    virtual void setCanBeRepairedAndDestroyed(bool value) = 0;
    virtual void setWaterDamageDelay(float value) = 0;
    virtual void setHpLostWhileDamageFromDeepWater(float value) = 0;
    virtual void setDamageFromDeepWater(bool value) = 0;
    virtual void setDeepWaterLevel(float value) = 0;
    virtual void setDeepWaterDamageDelay(float value) = 0;

    // What the game server reads and sets around hits, and the remaining settings' getters.
    virtual float getCriticalDamage() = 0;
    virtual void setMaterial(int material) = 0;
    virtual int getMaterial() = 0;
    virtual float getDamageMod() = 0;
    virtual float getAngleMod() = 0;
    virtual float getSpeedMod() = 0;
    virtual bool getDamageFromWater() = 0;
    virtual float getWaterDamageDelay() = 0;
    virtual int getLastHitMaterialIndex() = 0;
    // The last hit material below 16 (the ground's materials).
    virtual int getLastGroundHitMaterialIndex() = 0;
    virtual void setLastHitPlace(const Vec3& place) = 0;
    virtual const Vec3& getLastHitPlace() = 0;
    // -1 keeps the current hitter; a hitter is forgotten two seconds after its hit.
    virtual void setLastHitPlayer(int playerId) = 0;
    virtual int getLastHitPlayer() = 0;
    virtual void setLastHitCanTK(bool canTeamKill) = 0;
    virtual bool getLastHitCanTK() = 0;
    virtual void setLastHitDamageType(int damageType) = 0;
    // -1 until a hit sets it.
    virtual int getLastHitDamageType() = 0;
    virtual IObject* getObject() = 0;
    virtual float getExplosionRadius() = 0;
    virtual int getExplosionMaterial() = 0;
    virtual float getExplosionDamage() = 0;
    virtual float getExplosionForce() = 0;
    virtual float getExplosionForceMod() = 0;
    virtual float getExplosionForceMax() = 0;
    virtual void setSinkInToLandAfterDeathSpeed(float value) = 0;
    virtual float getSinkInToLandAfterDeathSpeed() = 0;
    virtual void setTimeToLiveAfterDeath(float value) = 0;
    virtual float getTimeToLiveAfterDeath() = 0;
    virtual bool isCriticalDamaged() = 0;
    virtual float getHpLostWhileCriticalDamage() = 0;
    virtual float getHpLostWhileUpSideDown() = 0;
    virtual float getHpLostWhileDamageFromWater() = 0;
    virtual bool getCanBeRepairedAndDestroyed() = 0;
    // In water this tick (also when the terrain's water level lies above the object).
    virtual bool getCollisionWithWater() = 0;
    virtual float getLastCollisionHeight() = 0;
    virtual float getDeepWaterLevel() = 0;
    virtual float getHpLostWhileDamageFromDeepWater() = 0;
    virtual bool getDamageFromDeepWater() = 0;
    virtual float getDeepWaterDamageDelay() = 0;
    virtual void clearColObjectList() = 0;

protected:
    ~IArmor() = default;
};

}  // namespace quor::tal2::world
