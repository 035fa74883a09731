#pragma once
// What the take-cover and scout behaviours weigh threats with: the age weight of incoming fire, the unit
// strength and sector of a record, the two overlapping sets of four wedges around the bot (in two
// numberings), the wedges' sums and strongest sources, and the order factor applied per ordered object.
#include "core/Vector.h"
#include "game/ai/world/DangerObject.h"

#include <array>
#include <vector>

namespace quor::gw::ai {

class Bot;
class FireObject;
class Information;

// The AI clock's game time; 0 without a clock.
float gameTime();
// The strength of the fire for the strength type, faded by its age: s / (1 + decay (now - time)).
float ageWeight(const FireObject& fire, int type, float now);
// The strength type of the record's physical view; 0 without one.
int strengthTypeOf(Information* record);
// The unit view's battle strength for the type; 0 without a unit view.
float unitStrength(Information* record, int type);
// The record of the portal object (a building) the record's object is inside; null without a mobile view
// or when that handle does not resolve.
Information* sectorOf(Information* record);
// Both sectors given and of one AI object.
bool sameObject(Information* a, Information* b);
// The shared 3-D rule: unit vectors stay, squared lengths below 1.1920929e-07 give zero.
quor::tal2::Vec3 normalised(quor::tal2::Vec3 v);

// The wedges of a ground offset d, a = 0.70710677 (d.x + d.z), b = 0.70710677 (d.x - d.z). The vehicles'
// numbering gives the quadrant first (0: z >= 0 > x, 1: z, x >= 0, 2: x >= 0 > z, 3: both below 0), then
// the diagonal (4: a >= 0 > b, 5: a, b >= 0, 6: b >= 0 > a, 7: both below 0). The soldiers' (and the
// scout's) gives the diagonal first (0: a >= 0 > b, 1: b >= 0 > a, 2: a, b >= 0, 3: both below 0), then
// the quadrant (4: z, x >= 0, 5: both below 0, 6: x >= 0 > z, 7: z >= 0 > x).
std::array<int, 2> vehicleWedges(const quor::tal2::Vec3& d);
std::array<int, 2> soldierWedges(const quor::tal2::Vec3& d);

// A threat's source as a danger: incoming fire or a known object; none at first.
class ThreatSource {
public:
    void pointAt(FireObject* fire);
    void pointAt(unsigned int handle);
    void clear() { mKind = None; }
    bool isSet() const { return mKind != None; }
    bool isInformation() const { return mKind == Info; }
    unsigned int handle() const { return mInfo.information; }
    // Null for none.
    const DangerObject* danger() const;
    // False for none and for a source that is gone.
    bool getPosition(quor::tal2::Pos3& out) const;
    // Same kind and the same thing, still there.
    bool sameAs(const ThreatSource& other) const;

private:
    enum Kind { None, Fire, Info };
    Kind mKind = None;
    FireDanger mFire;
    InfoDanger mInfo;
};

// Eight wedges, each with the sum of the values filed there, the largest single value and its source.
class ThreatWedges {
public:
    static constexpr int kCount = 8;
    // Adds the value to both wedges; where it exceeds a wedge's largest value, the source becomes that
    // wedge's. Returns the wedges it became the largest of.
    std::vector<int> file(const std::array<int, 2>& wedges, float value, const ThreatSource& source);
    // Adds to the wedge's sum only.
    void add(int wedge, float value) { mSums[wedge] += value; }
    // The first wedge whose sum is the greatest above 0; -1 when no sum is above 0.
    int strongest() const;
    float sum(int wedge) const { return mSums[wedge]; }
    float largest(int wedge) const { return mLargest[wedge]; }
    const ThreatSource& source(int wedge) const { return mSources[wedge]; }

private:
    float mSums[kCount] = {};
    float mLargest[kCount] = {};
    ThreatSource mSources[kCount];
};

// The order factor for the objects of the bot's order for the behaviour, once the order applies (the bot's
// order is for the behaviour and it takes orders): each object in the order list multiplies its value by the
// factor, at most as many objects as the list holds in one evaluation.
class OrderedObjects {
public:
    OrderedObjects(Bot* bot, int behaviourId);
    // The factor for the object's value (1 when it is not ordered or the list is used up); counts it.
    float factorFor(unsigned int handle);
    // Counts one object ordered by other means.
    void count() { ++mCounted; }
    bool applies() const { return mApplies; }
    bool listEmpty() const { return mList.empty(); }
    float factor() const { return mFactor; }

private:
    bool mApplies = false;
    float mFactor = 1.0f;
    std::vector<unsigned int> mList;
    std::size_t mCounted = 0;
};

// The sum over the enemy and then each of its secondary positions (as records of the side; the walk ends at
// one that does not resolve) of that position's unit strength for the type (squared when asked) over the
// distance, each term multiplied by the order factor for that position's handle. A position without a unit
// view adds nothing.
float positionsValue(unsigned int handle, Information* enemy, int side, int type, float distance, bool squared,
    OrderedObjects& orders);

}  // namespace quor::gw::ai
