#pragma once
// What the parts of an AI object read of their plug-in templates (cover, control info, physical, mobile, unit,
// armament). A template is shared by the objects of one kind; the first object whose part finds it
// uninitialised lets it read that object. The defaults describe a template that has nothing to say.
#include "core/IBase.h"
#include "core/Matrix4.h"
#include "core/Vector.h"

namespace quor::tal2 {
class PlanePolygon;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::gw::ai {

class IAIObject;

class IAIPlugInTemplate {
public:
    // The counted object whose reference keeps the template alive for a part (null: not shared).
    virtual quor::tal2::IBase* getShare() { return nullptr; }
    virtual bool isInitialised() const { return true; }

protected:
    ~IAIPlugInTemplate() = default;
};

class IAICoverTemplate : public IAIPlugInTemplate {
public:
    virtual void initFromObject(IAIObject*) {}
    // The portals as the object's AI mesh shows them.
    virtual quor::tal2::Vec3 getPortalNormal(unsigned int) const { return quor::tal2::Vec3(0.0f, 0.0f, 0.0f); }
    virtual quor::tal2::Vec3 getPortalCenter(unsigned int) const { return quor::tal2::Vec3(0.0f, 0.0f, 0.0f); }
    virtual float getPortalXZExtentR(unsigned int) const { return 0.0f; }
    virtual float getPortalXZExtentL(unsigned int) const { return 0.0f; }
    // The cover polygon in the object's frame; null when there is none.
    virtual const quor::tal2::PlanePolygon* getPolygon() const { return nullptr; }
    // How much a line of sight passes through the object: above 0.1 it counts as see-through.
    virtual float getTransparency() const { return 0.0f; }
    // How much the object shields a unit behind it; 0 for none.
    virtual float getCoverValue() const { return 0.0f; }

protected:
    ~IAICoverTemplate() = default;
};

// Pi as a float: a camera limit pair of exactly -kCameraHalfTurn and kCameraHalfTurn leaves its axis free.
inline constexpr float kCameraHalfTurn = 3.1415927f;

class IAIControlInfoTemplate : public IAIPlugInTemplate {
public:
    virtual void initFromObject(IAIObject*) {}
    // The camera's turning limits, radians: x yaw, y pitch.
    virtual quor::tal2::Vec3 getCameraRelativeMinRotation() const {
        return quor::tal2::Vec3(-kCameraHalfTurn, -kCameraHalfTurn, -kCameraHalfTurn);
    }
    virtual quor::tal2::Vec3 getCameraRelativeMaxRotation() const {
        return quor::tal2::Vec3(kCameraHalfTurn, kCameraHalfTurn, kCameraHalfTurn);
    }
    // The camera's mount relative to the object, as measured on the first object; identity before.
    virtual quor::tal2::Mat4 getCameraBaseMatrix() const { return quor::tal2::Mat4::getIdentity(); }
    // The player inputs a ground vehicle steers and drives with (55: none), and how fast rough ground
    // lowers its drivers' speed ceiling.
    virtual int getDriveTurnControl() const { return 55; }
    virtual int getDriveThrottleControl() const { return 55; }
    virtual float getMaxSpeedBumpinessFallOff() const { return 0.0f; }

protected:
    ~IAIControlInfoTemplate() = default;
};

class IAIPhysicalTemplate : public IAIPlugInTemplate {
public:
    virtual void initFromObject(IAIObject*) {}
    // The health of an undamaged object.
    virtual float getHealth() const { return 0.0f; }
    virtual float getMass() const { return 0.0f; }
    virtual float getVolume() const { return 0.0f; }
    virtual float getRadius() const { return 0.0f; }
    virtual int getStrType() const { return 0; }
    virtual float getBestArmour() const { return 1.0f; }

protected:
    ~IAIPhysicalTemplate() = default;
};

class IAIMobileTemplate : public IAIPlugInTemplate {
public:
    // The path-finding vehicle, -1 for none.
    virtual int getVehicleNumber() const { return -1; }
    virtual float getMaxSpeed() const { return 0.0f; }
    // How high above the ground or water a unit placed without physics stands.
    virtual float getLodHeight() const { return 0.0f; }
    // How far the bots of such a vehicle look for cover.
    virtual float getCoverSearchRadius() const { return 0.0f; }
    // How tightly it turns.
    virtual float getTurnRadius() const { return 0.0f; }
    // The sound sphere at rest and at full speed, and the hearing probabilities.
    virtual float getSoundSphereRadiusMin() const { return 10.0f; }
    virtual float getSoundSphereRadiusMax() const { return 100.0f; }
    virtual float getHearingProbabilityMin() const { return 0.01f; }
    virtual float getHearingProbabilityMax() const { return 0.1f; }
    // Whether its camera turns with the whole unit (the unit turns to look).
    virtual bool getIsTurnable() const { return false; }

protected:
    ~IAIMobileTemplate() = default;
};

class IAIUnitTemplate : public IAIPlugInTemplate {
public:
    virtual void initFromObject(quor::tal2::world::IObject*) {}
    // The non-negative ammunition of the weapons the template read (-1 before it read any).
    virtual int getAmmo() const { return -1; }
    virtual int getBattleStrength(int) const { return 0; }
    virtual int getStrategicStrength(int) const { return 0; }

protected:
    ~IAIUnitTemplate() = default;
};

class IAIArmamentTemplate : public IAIPlugInTemplate {
public:
    virtual void initFromObject(quor::tal2::world::IObject*) {}
    virtual bool isAntiAircraft() const { return false; }

protected:
    ~IAIArmamentTemplate() = default;
};

}  // namespace quor::gw::ai
