#pragma once
// The plug-in templates with settings of their own: moving objects (read by the mobile part), the physical
// shape and health, the unit's strengths and ammunition, and the armament. Physical, unit and armament data
// are measured on the first world object whose part initialises with the template, then shared by all.
#include "game/ai/templates/AITemplatePlugIn.h"
#include "game/ai/templates/Strengths.h"

namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

struct MobileSettings {
    int vehicleNumber = -1;
    float maxSpeed = 0.0f;
    float turnRadius = 0.0f;
    float coverSearchRadius = 0.0f;
    float lodHeight = 0.75f;
    float soundSphereRadiusMin = 10.0f;
    float soundSphereRadiusMax = 100.0f;
    float hearingProbabilityMin = 0.01f;
    float hearingProbabilityMax = 0.1f;
    float avoidCollisionLookAhead = 5.0f;
    bool isTurnable = false;
};

class AITemplateMobile final : public AITemplatePlugInOf<IAIMobileTemplate> {
public:
    AIObjectPlugIn* createPlugIn(AIObject* aiObject) override;
    int getId() const override { return 2; }

    const MobileSettings& settings() const { return mSettings; }
    void setVehicleNumber(int number) { mSettings.vehicleNumber = number; }
    int getVehicleNumber() const override { return mSettings.vehicleNumber; }
    void setMaxSpeed(float speed) { mSettings.maxSpeed = speed; }
    float getMaxSpeed() const override { return mSettings.maxSpeed; }
    void setTurnRadius(float radius) { mSettings.turnRadius = radius; }
    float getTurnRadius() const override { return mSettings.turnRadius; }
    void setCoverSearchRadius(float radius) { mSettings.coverSearchRadius = radius; }
    float getCoverSearchRadius() const override { return mSettings.coverSearchRadius; }
    void setLodHeight(float height) { mSettings.lodHeight = height; }
    float getLodHeight() const override { return mSettings.lodHeight; }
    void setSoundSphereRadius(float min, float max) {
        mSettings.soundSphereRadiusMin = min;
        mSettings.soundSphereRadiusMax = max;
    }
    float getSoundSphereRadiusMin() const override { return mSettings.soundSphereRadiusMin; }
    float getSoundSphereRadiusMax() const override { return mSettings.soundSphereRadiusMax; }
    void setHearingProbability(float min, float max) {
        mSettings.hearingProbabilityMin = min;
        mSettings.hearingProbabilityMax = max;
    }
    float getHearingProbabilityMin() const override { return mSettings.hearingProbabilityMin; }
    float getHearingProbabilityMax() const override { return mSettings.hearingProbabilityMax; }
    void setAvoidCollisionLookAhead(float distance) { mSettings.avoidCollisionLookAhead = distance; }
    float getAvoidCollisionLookAhead() const { return mSettings.avoidCollisionLookAhead; }
    void setIsTurnable(bool turnable) { mSettings.isTurnable = turnable; }
    bool getIsTurnable() const override { return mSettings.isTurnable; }

private:
    MobileSettings mSettings;
};

class AITemplatePhysical final : public AITemplatePlugInOf<IAIPhysicalTemplate> {
public:
    AIObjectPlugIn* createPlugIn(AIObject* aiObject) override;
    int getId() const override { return 1; }

    // Health (hit points less critical damage; 1,000,000 without armour), the physics node's mass, the
    // first geometry's box volume and radius; once.
    void initFromObject(IAIObject* aiObject) override;
    bool isInitialised() const override { return mInitialised; }

    float getHealth() const override { return mHealth; }
    float getMass() const override { return mMass; }
    float getVolume() const override { return mVolume; }
    float getRadius() const override { return mRadius; }
    void setStrType(int type) { mStrType = type; }
    int getStrType() const override { return mStrType; }

private:
    float mHealth = 0.0f;
    float mMass = 0.0f;
    float mVolume = 0.0f;
    float mRadius = 0.0f;
    int mStrType = 0;
    bool mInitialised = false;
};

class AITemplateUnit final : public AITemplatePlugInOf<IAIUnitTemplate> {
public:
    // The tables as large as the AI settings count their classes (6 battle, 2 strategic).
    AITemplateUnit();

    AIObjectPlugIn* createPlugIn(AIObject* aiObject) override;
    int getId() const override { return 3; }

    // The sum of the ammunition that is not unlimited and the best strength per class of the weapons of a
    // player-control object, once; another object leaves the template for the next one.
    void initFromObject(quor::tal2::world::IObject* object) override;
    bool isInitialised() const override { return mInitialised; }

    // The total ammunition measured (-1 before).
    int getAmmo() const override { return mAmmo; }
    // An index outside its table is refused with an error: false, and nothing stored.
    bool setBattleStrength(int index, int value);
    int getBattleStrength(int index) const override { return mBattle.get(index); }
    int getNBattleStrengths() const { return mBattle.size(); }
    bool setStrategicStrength(int index, int value);
    int getStrategicStrength(int index) const override { return mStrategic.get(index); }
    int getNStrategicStrengths() const { return mStrategic.size(); }
    void setEquipmentType(int type) { mEquipmentType = type; }
    int getEquipmentType() const { return mEquipmentType; }
    void setUseNoPathfindingToGetToObject(bool on) { mUseNoPathfinding = on; }
    bool getUseNoPathfindingToGetToObject() const { return mUseNoPathfinding; }
    void setHasExposedSoldier(bool on) { mHasExposedSoldier = on; }
    bool getHasExposedSoldier() const { return mHasExposedSoldier; }
    void setAlwaysTargetSoldier(bool on) { mAlwaysTargetSoldier = on; }
    bool getAlwaysTargetSoldier() const { return mAlwaysTargetSoldier; }
    // A player input id (14: the first menu select key).
    void setSelectKey(int key) { mSelectKey = key; }
    int getSelectKey() const { return mSelectKey; }

private:
    int mAmmo = -1;
    Strengths mBattle;
    Strengths mStrategic;
    int mEquipmentType = 777;
    bool mInitialised = false;
    bool mUseNoPathfinding = false;
    bool mHasExposedSoldier = false;
    bool mAlwaysTargetSoldier = false;
    int mSelectKey = 14;
};

class AITemplateArmament final : public AITemplatePlugInOf<IAIArmamentTemplate> {
public:
    AIObjectPlugIn* createPlugIn(AIObject* aiObject) override;
    int getId() const override { return 4; }

    // The projectile radius and drag of every weapon template below the object that no weapon measured yet.
    void initFromObject(quor::tal2::world::IObject* object) override;
    bool isInitialised() const override { return mInitialised; }

    void setIsAntiAircraft(bool on) { mAntiAircraft = on; }
    bool isAntiAircraft() const override { return mAntiAircraft; }

private:
    bool mInitialised = false;
    bool mAntiAircraft = false;
};

}  // namespace quor::gw::ai
