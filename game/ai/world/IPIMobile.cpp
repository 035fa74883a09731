/*
 * Answers motion queries either from copies or from the mobile part itself. A record's refresh
 * calls IPIMobileKnown::setTime, which samples the part; the getters then repeat that sample until
 * the next refresh. Both position estimates start from the record's position and add speed times
 * elapsed time, but they count that time from different moments.
 */
#include "game/ai/world/IPIMobile.h"

#include "game/ai/world/AIObject.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/Information.h"

namespace quor::gw::ai {

using namespace quor::tal2;

MemoryPool IPIMobileKnown::s_pool(sizeof(IPIMobileKnown), 10);
MemoryPool IPIMobileReal::s_pool(sizeof(IPIMobileReal), 10);

float IPIMobile::getSoundSphereRadius() { return mPart->getSoundSphereRadius(); }

unsigned int IPIMobile::sectorHandle() {
    AIObject* sector = mPart->getSector();
    return sector && mInformation ? sector->getInformation(mInformation->getSide()) : 0xFFFFFFFFu;
}

IPIMobileKnown::IPIMobileKnown(Information* information, AIObjectMobile* part) : IPIMobile(information, part) {}

void IPIMobileKnown::setTime(float t) {
    mSpeed = mPart->getSpeed();
    mRotationalSpeed = mPart->getRotationalSpeed();
    // The estimate counts its elapsed time from here, so this must be stored together with the
    // speed it belongs to.
    mRefreshTime = t;
    mSector = sectorHandle();
    mLastPassedPortal = mPart->getLastPassedPortal();
    mValidPositionSet = mPart->getValidPosition(mValidPosition);
}

// When the last refresh found no valid position, out is left untouched.
bool IPIMobileKnown::getValidPosition(Pos3& out) {
    if (!mValidPositionSet)
        return false;
    out = mValidPosition;
    return true;
}

void IPIMobileKnown::getPositionEstimate(float when, Pos3& out) {
    if (!mInformation) {
        out = Pos3(0.0f, 0.0f, 0.0f);
        return;
    }
    // Security shortens the extrapolation, so a doubtful record stays nearer its stored position.
    // With a refresh at 10, when 12, security 0.5 and speed 4 along x, the offset is 4 * (2 * 0.5)
    // = 4 instead of 8.
    out = mInformation->getPosition() + mSpeed * ((when - mRefreshTime) * mInformation->getSecurity(when));
}

Vec3 IPIMobileReal::getSpeed() { return mPart->getSpeed(); }
Vec3 IPIMobileReal::getRotationalSpeed() { return mPart->getRotationalSpeed(); }
bool IPIMobileReal::getValidPosition(Pos3& out) { return mPart->getValidPosition(out); }
int IPIMobileReal::getLastPassedPortal() { return mPart->getLastPassedPortal(); }

void IPIMobileReal::getPositionEstimate(float when, Pos3& out) {
    if (!mInformation) {
        out = Pos3(0.0f, 0.0f, 0.0f);
        return;
    }
    // The position is live, so time counts from now rather than from a refresh; a when in the past
    // moves the estimate backwards.
    out = mInformation->getPosition() + getSpeed() * (when - aiGameTime());
}

}  // namespace quor::gw::ai
