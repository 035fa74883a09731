#pragma once
// The mobile view: speeds, the last place on the path map, the sector and portal, and where the object will
// be. The Known view answers from its last refresh, the Real one from the mobile part.
#include "core/Vector.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/world/InformationPlugIn.h"

namespace quor::gw::ai {

class AIObjectMobile;

class IPIMobile : public InformationPlugIn {
public:
    IPIMobile(Information* information, AIObjectMobile* part) : InformationPlugIn(information), mPart(part) {}

    int getType() const override { return IPTMobile; }
    virtual quor::tal2::Vec3 getSpeed() = 0;
    virtual quor::tal2::Vec3 getRotationalSpeed() = 0;
    virtual float getSpeedMagnitude() { return getSpeed().getMagnitude(); }
    virtual bool getValidPosition(quor::tal2::Pos3& out) = 0;
    virtual float getSoundSphereRadius();
    void getPositionEstimate(quor::tal2::Pos3& out) { getPositionEstimate(aiGameTime(), out); }
    virtual void getPositionEstimate(float when, quor::tal2::Pos3& out) = 0;
    virtual unsigned int getSector() = 0;
    virtual int getLastPassedPortal() = 0;

protected:
    // The handle, for the record's side, of the sector the part is in; 0xFFFFFFFF for none.
    unsigned int sectorHandle();

    AIObjectMobile* mPart;
};

class IPIMobileKnown final : public IPIMobile {
public:
    IPIMobileKnown(Information* information, AIObjectMobile* part);

    using InformationPlugIn::setTime;
    void setTime(float t) override;
    quor::tal2::Vec3 getSpeed() override { return mSpeed; }
    quor::tal2::Vec3 getRotationalSpeed() override { return mRotationalSpeed; }
    bool getValidPosition(quor::tal2::Pos3& out) override;
    using IPIMobile::getPositionEstimate;
    // The position carried on by the stored speed from the refresh to when, as far as the record is sure.
    void getPositionEstimate(float when, quor::tal2::Pos3& out) override;
    unsigned int getSector() override { return mSector; }
    int getLastPassedPortal() override { return mLastPassedPortal; }

    TARVOS_AI_POOLED;

private:
    quor::tal2::Vec3 mSpeed;
    quor::tal2::Vec3 mRotationalSpeed;
    quor::tal2::Pos3 mValidPosition{-1.0f, -1.0f, -1.0f};
    bool mValidPositionSet = false;
    float mRefreshTime = 0.0f;
    unsigned int mSector = 0xFFFFFFFFu;
    int mLastPassedPortal = -1;
};

class IPIMobileReal final : public IPIMobile {
public:
    using IPIMobile::IPIMobile;

    quor::tal2::Vec3 getSpeed() override;
    quor::tal2::Vec3 getRotationalSpeed() override;
    bool getValidPosition(quor::tal2::Pos3& out) override;
    using IPIMobile::getPositionEstimate;
    void getPositionEstimate(float when, quor::tal2::Pos3& out) override;
    unsigned int getSector() override { return sectorHandle(); }
    int getLastPassedPortal() override;

    TARVOS_AI_POOLED;
};

}  // namespace quor::gw::ai
