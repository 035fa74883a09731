/*
 * Turns incoming fire and known enemies into values filed by direction around a bot. A ground
 * offset falls into two of eight overlapping wedges, one bounded by the axes and one by the
 * diagonals; the value is added to both sums, and each wedge remembers the source of its largest
 * single value. The strongest wedge is then chosen by sum. The order factor carries a count from
 * call to call, so the order of those calls matters and one object serves one evaluation.
 */
#include "game/ai/behaviour/ThreatTerms.h"

#include "game/ai/api/IAITimer.h"
#include "game/ai/api/IBotManager.h"
#include "game/ai/behaviour/BehaviourTerms.h"
#include "game/ai/behaviour/FireTerms.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIMobile.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"

#include <algorithm>
#include <list>

namespace quor::gw::ai {

using quor::tal2::Vec3;

float gameTime() { return aiTimer ? aiTimer->getGameTime() : 0.0f; }

// Strength 10 with decay rate 0.5 counts 10 / (1 + 0.5 * 2) = 5 after two seconds; a rate of 0
// never fades.
float ageWeight(const FireObject& fire, int type, float now) {
    return fire.getStrength(type) / (1.0f + fire.getDecayRate() * (now - fire.getFireTime()));
}

int strengthTypeOf(Information* record) {
    auto* body = record ? static_cast<IPIPhysical*>(record->getPlugIn(IPTPhysical)) : nullptr;
    return body ? body->getStrengthType() : 0;
}

float unitStrength(Information* record, int type) {
    auto* unit = record ? static_cast<IPIUnit*>(record->getPlugIn(IPTUnit)) : nullptr;
    return unit ? unit->getBattleStrength(type) : 0.0f;
}

Information* sectorOf(Information* record) {
    auto* mobile = record ? static_cast<IPIMobile*>(record->getPlugIn(IPTMobile)) : nullptr;
    return mobile ? lookUpInformation(mobile->getSector()) : nullptr;
}

bool sameObject(Information* a, Information* b) { return a && b && a->getObject() == b->getObject(); }

Vec3 normalised(Vec3 v) {
    v.normalize();
    return v;
}

namespace {

struct WedgeHalves {
    bool a, b;
};

// Only the signs are used. An offset of x 3, z -1 gives sums 2 and 4 before scaling, so both
// halves are true.
WedgeHalves wedgeHalves(const Vec3& d) {
    return {0.70710677f * (d.x + d.z) >= 0.0f, 0.70710677f * (d.x - d.z) >= 0.0f};
}

}  // namespace

// Offset x 3, z -1 gives {2, 5}. A zero offset passes every >= test and lands in {1, 5}.
std::array<int, 2> vehicleWedges(const Vec3& d) {
    const int quadrant = d.z >= 0.0f ? (d.x >= 0.0f ? 1 : 0) : (d.x >= 0.0f ? 2 : 3);
    const WedgeHalves h = wedgeHalves(d);
    const int diagonal = h.a ? (h.b ? 5 : 4) : (h.b ? 6 : 7);
    return {quadrant, diagonal};
}

// The same offset x 3, z -1 gives {2, 6} here, so wedge numbers from the two functions must not be
// mixed in one ThreatWedges.
std::array<int, 2> soldierWedges(const Vec3& d) {
    const WedgeHalves h = wedgeHalves(d);
    const int diagonal = h.a ? (h.b ? 2 : 0) : (h.b ? 1 : 3);
    const int quadrant = d.z >= 0.0f ? (d.x >= 0.0f ? 4 : 7) : (d.x >= 0.0f ? 6 : 5);
    return {diagonal, quadrant};
}

// The information handle keeps its old value, so test isInformation() before reading handle().
void ThreatSource::pointAt(FireObject* fire) {
    mFire.fireObject = fire;
    mKind = Fire;
}

void ThreatSource::pointAt(unsigned int handle) {
    mInfo.information = handle;
    mKind = Info;
}

const DangerObject* ThreatSource::danger() const {
    if (mKind == None)
        return nullptr;
    return mKind == Fire ? static_cast<const DangerObject*>(&mFire) : &mInfo;
}

bool ThreatSource::getPosition(quor::tal2::Pos3& out) const {
    const DangerObject* source = danger();
    return source && source->getPosition(out);
}

// Two unset sources do not count as the same.
bool ThreatSource::sameAs(const ThreatSource& other) const {
    const DangerObject* mine = danger();
    const DangerObject* theirs = other.danger();
    return mine && theirs && *mine == *theirs;
}

std::vector<int> ThreatWedges::file(const std::array<int, 2>& wedges, float value, const ThreatSource& source) {
    std::vector<int> taken;
    for (int wedge : wedges) {
        mSums[wedge] += value;
        // Strictly greater: on a tie the earlier source stays, and a value of 0 or less changes
        // the sum without ever becoming a source.
        if (value > mLargest[wedge]) {
            mLargest[wedge] = value;
            mSources[wedge] = source;
            taken.push_back(wedge);
        }
    }
    return taken;
}

// Goes by sums, not single values: two threats of 3 in one wedge beat one of 5 in another. On a
// tie the lower wedge number wins.
int ThreatWedges::strongest() const {
    int chosen = -1;
    float best = 0.0f;
    for (int wedge = 0; wedge < kCount; ++wedge)
        if (mSums[wedge] > best) {
            best = mSums[wedge];
            chosen = wedge;
        }
    return chosen;
}

OrderedObjects::OrderedObjects(Bot* bot, int behaviourId) : mApplies(orderFactorApplies(bot, behaviourId)) {
    if (!mApplies)
        return;
    mFactor = orderFactor(bot);
    const std::list<unsigned int>& ordered = bot->getOrderList(static_cast<unsigned char>(behaviourId));
    mList.assign(ordered.begin(), ordered.end());
}

// Counts matches, not distinct objects: with two handles listed, asking twice for the same one
// uses up the list and later calls get 1.
float OrderedObjects::factorFor(unsigned int handle) {
    if (mCounted >= mList.size() || std::find(mList.begin(), mList.end(), handle) == mList.end())
        return 1.0f;
    ++mCounted;
    return mFactor;
}

float positionsValue(unsigned int handle, Information* enemy, int side, int type, float distance, bool squared,
    OrderedObjects& orders) {
    auto term = [&](Information* position, unsigned int positionHandle) {
        // Leaves before factorFor, so a position without a unit view does not use up the order
        // count.
        if (!position->hasPlugIn(IPTUnit))
            return 0.0f;
        const float strength = unitStrength(position, type);
        return (squared ? strength * strength : strength) / distance * orders.factorFor(positionHandle);
    };
    float value = 0.0f;
    forEachPart(*enemy, handle, side,
        [&](Information& position, unsigned int seat) { value += term(&position, seat); });
    return value;
}

}  // namespace quor::gw::ai
