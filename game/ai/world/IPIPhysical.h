#pragma once
// The physical view of a record: health, shape and material of the object. The Known view answers health
// and ground contact from its last refresh; the Real one asks the physical part.
#include "core/BoundingBox.h"
#include "core/Vector.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/InformationPlugIn.h"

#include <list>

namespace quor::tal2 {
class BoundingBox;
}

namespace quor::gw::ai {

class AIObjectPhysical;

class IPIPhysical : public InformationPlugIn {
public:
    IPIPhysical(Information* information, AIObjectPhysical* part) : InformationPlugIn(information), mPart(part) {}

    int getType() const override { return IPTPhysical; }
    // Health as a fraction of the template's maximum (0 when the maximum is not positive).
    virtual float getHealth() = 0;
    virtual float getMaxHealth();
    virtual float getMod() = 0;
    // The caller's box, null after "AI::Allocation failed".
    virtual quor::tal2::BoundingBox* getBoundingBox();
    virtual const quor::tal2::LocalBoundingBox& getLocalBoundingBox();
    virtual float getRadius();
    virtual quor::tal2::Vec3 getSphereLocalOffset();
    virtual float getSmallestRadius();
    virtual float getSubSpheres2d(std::list<quor::tal2::Pos2>& points);
    virtual float getArmour(const quor::tal2::Pos3&) { return 1.0f; }
    virtual float getBestArmour();
    virtual int getStrengthType();
    virtual float getVolume();
    virtual float getMass();
    virtual bool isTouchingLand(quor::tal2::Vec3& out) = 0;
    virtual int getMaterial();

protected:
    float healthFraction() const;

    AIObjectPhysical* mPart;
    float mModifier = 0.0f;
};

class IPIPhysicalKnown final : public IPIPhysical {
public:
    using IPIPhysical::IPIPhysical;

    using InformationPlugIn::setTime;
    void setTime(float t) override;
    float getHealth() override { return mHealth; }
    float getMod() override { return mModifier; }
    bool isTouchingLand(quor::tal2::Vec3& out) override;

    TARVOS_AI_POOLED;

private:
    float mHealth = 0.0f;
    bool mTouchingLand = false;
    quor::tal2::Vec3 mLandVector;
};

class IPIPhysicalReal final : public IPIPhysical {
public:
    using IPIPhysical::IPIPhysical;

    using InformationPlugIn::setTime;
    void setTime(float t) override;
    float getHealth() override { return healthFraction(); }
    float getMod() override;
    bool isTouchingLand(quor::tal2::Vec3& out) override;

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
