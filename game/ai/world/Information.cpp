/*
 * Keeps a side's records of world objects up to date and passes each refresh on to the attached
 * views. InformationReal reads position and side from the object, while InformationKnown copies
 * them when a refresh is due and derives a security from the time since the last perception. In a
 * Known record the copies are made before the views are refreshed, because views ask their record
 * for such values. Refreshed Known records of primary objects are also entered in the knowing
 * side's grid. InformationDummy has neither an object nor anything to refresh.
 */
#include "game/ai/world/Information.h"

#include "game/ai/api/IAITimer.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/InformationGrids.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/util/ResponseCurves.h"
#include "geom/api/ITerrain.h"

#include <algorithm>

namespace quor::gw::ai {

MemoryPool InformationReal::s_pool(sizeof(InformationReal), 30);
MemoryPool InformationKnown::s_pool(sizeof(InformationKnown), 30);

float aiGameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

// Only NaN fails x == x, so an undefined ratio becomes 0 here instead of spreading into factors
// and securities.
float sCurve(float x) { return x == x ? SCurve::calculate(x) : 0.0f; }

void InformationPlugIn::setTime() { setTime(aiGameTime()); }

namespace {

// Ground and water clearance at a point; the height itself where there is no terrain.
float clearance(const Pos3& p) {
    const quor::tal2::geom::ITerrain* terrain = quor::tal2::geom::terrainBase;
    if (!terrain)
        return p.y;
    // At height 20, with 12 above the ground and a water level of 15, the result is min(12, 20 -
    // 15) = 5.
    return std::min(terrain->getAltitude(p), p.y - terrain->getWaterLevel(p.x, p.z));
}

}  // namespace

Information::Information(AIObject* object, unsigned int types, float allowedTimeDiff, float basicTemp,
    float lastRefresh)
    : mTypes(types), mAllowedTimeDiff(allowedTimeDiff), mTemperature(basicTemp), mBasicTemperature(basicTemp),
      mLastRefreshTime(lastRefresh), mObject(object) {}

Information::~Information() {
    for (InformationPlugIn*& view : mViews) {
        delete view;
        // Clearing the slot at once means getPlugIn cannot hand out a deleted view while the
        // remaining ones are destroyed.
        view = nullptr;
    }
}

IAIObject* Information::getAIObject() { return mObject; }

// On success the record owns the view and will delete it. On false nothing was stored, so the view
// stays with the caller.
bool Information::addPlugIn(InformationPlugIn* view) {
    if (!view)
        return false;
    const int type = view->getType();
    if (type < 0 || type >= IPTCount || mViews[type])
        return false;
    mViews[type] = view;
    // The mask mirrors the slots, one bit per type: type 3 sets 0x8. removePlugIn clears slot and
    // bit together to keep the two in step.
    mViewMask |= 1u << type;
    return true;
}

void Information::removePlugIn(int type) {
    if (type < 0 || type >= IPTCount || !mViews[type])
        return;
    delete mViews[type];
    mViews[type] = nullptr;
    mViewMask &= ~(1u << type);
}

float Information::getAltitude() { return clearance(getPosition()); }

float Information::lowestClearance(const Vec3& v, int steps) {
    const float length = v.getMagnitude();
    Pos3 p = getPosition();
    // The position itself is the first sample, so a zero vector, for which the loop does not run,
    // returns the clearance there.
    float best = clearance(p);
    const Vec3 step = v * (1.0f / static_cast<float>(steps));
    const float distance = length / static_cast<float>(steps);
    float accumulated = distance;
    p += step;
    while (accumulated < length) {
        p += step;
        best = std::min(best, clearance(p));
        accumulated += distance;
    }
    return best;
}

void Information::refreshViews(float t) {
    // The unit's strength factor depends on health, and a Known physical view reports the health
    // of its last refresh. Refreshing the physical view first gives the unit current health
    // whatever order the loop below visits the types in. The casts rely on each slot holding the
    // class that its type stands for.
    if (hasPlugIn(IPTUnit) && hasPlugIn(IPTPhysical)) {
        auto* physical = static_cast<IPIPhysical*>(mViews[IPTPhysical]);
        auto* unit = static_cast<IPIUnit*>(mViews[IPTUnit]);
        physical->setTime(t);
        unit->setStrengthFactorFrom(physical->getHealth());
    }
    for (InformationPlugIn* view : mViews)
        if (view)
            view->setTime(t);
}

// The refresh time starts two allowed differences back, so a positive difference lets setTime pass
// its check at the creation time. With time 100 and difference 5 it starts at 90, and 90 + 5 < 100
// holds.
InformationReal::InformationReal(AIObject* object, unsigned int types, float basicTemp, float time,
    float allowedTimeDiff)
    : Information(object, types, allowedTimeDiff, basicTemp, time - 2.0f * allowedTimeDiff) {}

void InformationReal::setTime(float t) {
    if (mLastRefreshTime + mAllowedTimeDiff < t)
        refreshViews(t);
}

// These three getters use the object without a check, so a Real record needs one for as long as it
// is queried.
const Pos3& InformationReal::getPosition() { return mObject->getPosition(); }
const Mat4& InformationReal::getTransformation() { return mObject->getTransformation(); }
int InformationReal::getSide() { return mObject->getSide(); }

InformationKnown::InformationKnown(AIObject* object, unsigned int types, float time, float degeneration,
    float basicTemp, float allowedTimeDiff, int knowingSide)
    : Information(object, types, allowedTimeDiff, basicTemp, -1.0f), mLastPerceivedTime(time),
      mDegeneration(degeneration), mPosition(0.0f, 0.0f, 0.0f), mTransformation(Mat4::getIdentity()),
      mObjectSide(object ? object->getSide() : 0), mKnowingSide(knowingSide) {}

void InformationKnown::setTime(float t) {
    // A record never refreshed (or forced) refreshes whatever the clock says: early in a game the allowed
    // difference would otherwise keep its first copy, an object at the origin with no health, while in sight.
    if ((mRefreshDue || mLastRefreshTime + mAllowedTimeDiff < t) && mObject) {
        mRefreshDue = false;
        mPosition = mObject->getPosition();
        mTransformation = mObject->getTransformation();
        // Must come before refreshViews: the mobile view looks up its sector's handle with the
        // side this record reports.
        mObjectSide = mObject->getSide();
        refreshViews(t);
        mLastRefreshTime = t;
        if (mObject->isPrimary())
            if (IInformationGrid* grid = informationGridOf(mKnowingSide, hasUnitView()))
                grid->addAndUpdatePosition(mObject->getInformation(mKnowingSide));
    }
    // Runs even when no refresh was due. With a last refresh at 100 and an allowed difference of
    // 2, a call at 101 keeps the old copies but still renews the security.
    mLastPerceivedTime = t;
}

void InformationKnown::setTime(float t, float quality) {
    const float q = std::clamp(quality, 0.0f, 1.0f);
    // A perception no better than what the record already offers is dropped, so a poor glimpse
    // does not lower a good security.
    if (getSecurity() >= q)
        return;
    setTime(t);
    if (q == 0.0f) {
        mLastPerceivedTime = 0.0f;
        return;
    }
    // The second setTime backdates the perception, further for a lower quality. At t = 100 with
    // degeneration 10, quality 0.5 gives 100 - 1 / 5 = 99.8 and quality 0.1 gives 99. The flag
    // forces another refresh, so the refresh time is backdated as well.
    mLastRefreshTime = -1.0f;
    mRefreshDue = true;
    // Without degeneration a perception is simply now; 1 / (q x 0) would date it at minus infinity.
    setTime(mDegeneration == 0.0f ? t : t - 1.0f / (q * mDegeneration));
}

float InformationKnown::getSecurity(float now) {
    const float age = now - mLastPerceivedTime;
    // Without degeneration there is no scale to divide by: the record is certain up to the moment
    // of perception and worth nothing after it.
    if (mDegeneration == 0.0f)
        return age <= 0.0f ? 1.0f : 0.0f;
    // Degeneration is the time scale of the decay. Seen at 100 with degeneration 20, the record
    // has the security 1 - S(0.5) at 110.
    return 1.0f - sCurve(age / mDegeneration);
}

InformationDummy::InformationDummy(const Pos3& position, int side, unsigned int types)
    : Information(nullptr, types, 0.0f, 0.0f, -1.0f), mPosition(position), mSide(side) {
    mTransformation = Mat4::getIdentity();
    // Row 2 is the facing and points along x, matching what getFaceing returns. Row 3 is the
    // translation and has to equal mPosition, which setPosition also maintains.
    mTransformation.at(0) = Vec3(0.0f, 0.0f, 1.0f);
    mTransformation.at(1) = Vec3(0.0f, 1.0f, 0.0f);
    mTransformation.at(2) = Vec3(1.0f, 0.0f, 0.0f);
    mTransformation.at(3) = position;
}

}  // namespace quor::gw::ai
