/*
 * Spreads the search for new objects over many calls of sense, each limited by a time budget.
 * mState carries the cycle: 0 gathers the candidates of the current focus zone, 1 sorts them, 2
 * tests them from mCursor on, and 3 marks the cycle done, so that the next call picks a zone and
 * starts again. One call can run through several states if time allows. Objects the vision memory
 * already knows are skipped here, since the memory checks them itself. A clear ray ends in
 * passSighting, which informs the bots of the vehicle.
 */
#include "game/ai/bot/BotVision.h"

#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotSelf.h"
#include "game/ai/bot/BotSight.h"
#include "game/ai/bot/BotVisionMemory.h"
#include "game/ai/bot/FocusZones.h"
#include "game/ai/path/MemoryPool.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "rend/math/Frustum.h"

#include <algorithm>
#include <new>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

namespace {

using quor::tal2::Mat4;
using quor::tal2::Vec3;

// The depth of each focus zone as fractions of the view distance.
constexpr float kZoneStart[3] = {0.0f, 0.5f, 0.75f};
// The zones join without a gap: at a view distance of 200 they span 0 to 100, 100 to 150 and 150
// to 200.
constexpr float kZoneEnd[3] = {0.5f, 0.75f, 1.0f};
// The near plane of zone 0 and of the whole view, whose depth would otherwise begin at zero.
constexpr float kNear = 0.01f;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// The cosine of a quarter of the zone's angle: how far the camera may turn before the cycle falls back to
// the widest zone.
float turnLimit(int mViewKind, int zone) { return std::cos(radians(kFocusZoneDegrees[mViewKind][zone]) / 4.0f); }

bool timeLeft(double start, double budget) { return botUpdateClock() - start < budget; }

// Enemies, and neutral units, nearer than the view distance.
class CandidateFilter final : public AIObjectPredicate {
public:
    // Comparing squared distances saves a square root per object: a view distance of 100 gives
    // 10000, and an object offset by (60, 0, 80) reaches exactly that and is left out.
    CandidateFilter(int side, const Vec3& from, float viewDistance)
        : mSide(side), mFrom(from), mRangeSqr(viewDistance * viewDistance) {}
    bool predicate(IAIObject* object) override {
        const int side = object->getSide();
        // Side 0 is neutral: such objects count only if they are units, while those of any other
        // side count unless the side is the bot's own.
        const bool wanted = side != 0 ? side != mSide : object->getUnitPlugIn() != nullptr;
        return wanted && (Vec3(object->getPosition()) - mFrom).getMagnitudeSqr() < mRangeSqr;
    }

private:
    int mSide;
    Vec3 mFrom;
    float mRangeSqr;
};

}  // namespace

// Either allocation may fail and leave a null frustum; sense then returns before it does anything.
BotVision::BotVision()
    : mVisionFrustum(checkPointer(new (std::nothrow) quor::tal2::Frustum())),
      mFocusFrustum(checkPointer(new (std::nothrow) quor::tal2::Frustum())) {
    // Until the first sensing the field of view is empty.
    for (quor::tal2::Frustum* frustum : {mVisionFrustum.get(), mFocusFrustum.get()})
        if (frustum) {
            frustum->setupFrustum(1.0f, 1.0f, 0.01f, 0.01f);
            frustum->transform(Mat4::getIdentity());
        }
    mCandidates.reserve(40);
}

BotVision::~BotVision() = default;

// The focus zone and its camera are kept; only the candidates and the progress through them are
// dropped.
void BotVision::reset() {
    mCandidates.clear();
    mCycleTime = botGameTime() - 1000000.0;
    mCursor = 0;
    mState = 0;
}

// Reads mViewKind, so sense must set that for the current equipment first.
void BotVision::setUpFrustum(quor::tal2::Frustum& frustum, int zone, float viewDistance, const Mat4& camera) {
    const float nearDist = zone == 0 ? kNear : viewDistance * kZoneStart[zone];
    frustum.setupFrustum(radians(kFocusZoneDegrees[mViewKind][zone]), 1.0f, nearDist, viewDistance * kZoneEnd[zone]);
    frustum.transform(camera);
}

void BotVision::sense(const double& budget, const BotSelf& self, const BotVisionMemory& memory, BotSenseHooks& hooks) {
    const double start = botUpdateClock();
    Information* equipment = lookUpInformation(self.equipment);
    if (!equipment || !mVisionFrustum || !mFocusFrustum)
        return;
    const Mat4 camera = self.player ? self.player->getCameraTransformation() : Mat4::getIdentity();
    // Without a player the range is 0, and as no squared distance is below 0, the filter lets
    // nothing through.
    const float viewDistance = self.player ? self.player->getViewDistance() : 0.0f;
    mViewKind = equipment->isOfType(ITObstructedView) ? 1 : 0;
    checkpointPassed("SSns0");
    // The zone changes only between cycles, so all candidates of a cycle come from one focus
    // frustum.
    if (mState == 3) {
        mState = 0;
        mFocusZone = mFocusZone >= 2 ? 0 : mFocusZone + 1;
        Vec3 now(camera.at(2));
        Vec3 before(mFocusCamera.at(2));
        const float lengths = now.getMagnitude() * before.getMagnitude();
        // The cosine of the turn since the last gathering. A zero-length axis counts as no turn,
        // which also avoids the division by zero.
        const float cosine = lengths > 0.0f ? now.dot(before) / lengths : 1.0f;
        // Were the new zone 60 degrees wide, the limit would be cos 15, about 0.966; a turn of 20
        // degrees gives 0.940 and sends the cycle back to zone 0. The negated test also sends a
        // cosine that is not a number there.
        if (!(cosine > turnLimit(mViewKind, mFocusZone)))
            mFocusZone = 0;
    }
    // The whole field of view is the widest zone, from the near plane to the view distance.
    mVisionFrustum->setupFrustum(radians(kFocusZoneDegrees[mViewKind][0]), 1.0f, kNear, viewDistance);
    // Refreshed on every call, unlike the focus frustum, so candidates gathered some calls ago are
    // still tested against where the camera looks now.
    mVisionFrustum->transform(camera);
    checkpointPassed("SSns1");

    // Gathering ignores the budget and always completes within the call; sorting and testing wait
    // for a later call when time is up.
    if (mState == 0) {
        setUpFrustum(*mFocusFrustum, mFocusZone, viewDistance, camera);
        mFocusCamera = camera;
        hooks.updateSensingQuads();
        gatherCandidates(equipment, viewDistance, self.side);
        mCursor = 0;
        mCycleTime = botGameTime();
        mState = 1;
    }
    if (mState == 1 && timeLeft(start, budget)) {
        // Compares distances alone. An occupier is stored with its vehicle's distance, and the
        // stable sort keeps it behind the vehicle as gathered.
        std::stable_sort(mCandidates.begin(), mCandidates.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        mState = 2;
    }
    if (mState == 2) {
        checkpointPassed("Sns2");
        // The clock is read between candidates, so one that has begun gets all its rays even if
        // that overruns the budget. mCursor lets the next call go on with the following one.
        while (mCursor < static_cast<int>(mCandidates.size()) && timeLeft(start, budget)) {
            testCandidate(mCandidates[static_cast<std::size_t>(mCursor)].second, self, memory, equipment, camera);
            ++mCursor;
        }
        checkpointPassed("SnsForEnd2");
        // An empty list also ends the cycle at once.
        if (mCursor >= static_cast<int>(mCandidates.size()))
            mState = 3;
    }
    checkpointPassed("SnsEnd2");
}

void BotVision::gatherCandidates(Information* equipment, float viewDistance, int side) {
    mCandidates.clear();
    if (!aiEnvironment)
        return;
    const Vec3 from(equipment->getPosition());
    CandidateFilter filter(side, from, viewDistance);
    IAIEnvironment::AIObjects found;
    aiEnvironment->getWorldFrustumObjects(found, *mFocusFrustum, &filter);
    // Stores the side's handle rather than the object pointer, because the test may come calls
    // later; the handle is then looked up anew and a vanished object is skipped.
    auto push = [&](IAIObject* object) {
        const float distanceSqr = (Vec3(object->getPosition()) - from).getMagnitudeSqr();
        const unsigned int handle = object->getInformation(side);
        mCandidates.emplace_back(distanceSqr, handle);
        IAIObjectUnit* unit = object->getUnitPlugIn();
        Information* record = lookUpInformation(handle);
        auto* view = record ? static_cast<IPIUnit*>(record->getPlugIn(IPTUnit)) : nullptr;
        if (unit && view && unit->isOccupied() && hasExposedSoldier(object))
            mCandidates.emplace_back(distanceSqr, view->getOccupier(side));
    };
    for (IAIObject* object : found) {
        push(object);
        // The filter judges only the objects found; their secondary objects follow without a
        // distance test of their own.
        int cursor = 0;
        for (IAIObject* secondary = object->getFirstSecondaryObject(cursor); secondary;
             secondary = object->getSecondaryObject(cursor))
            push(secondary);
    }
}

void BotVision::testCandidate(unsigned int handle, const BotSelf& self, const BotVisionMemory& memory,
    Information* equipment, const Mat4& camera) {
    Information* info = memory.knows(handle) ? nullptr : lookUpInformation(handle);
    IAIObject* object = info ? info->getAIObject() : nullptr;
    if (!object || !aiEnvironment)
        return;
    const bool lowDetail = atLowDetail(object);
    if (!inViewFrustum(*mVisionFrustum, info))
        return;
    const IAIEnvironment::AIObjects ignore = sightIgnoreList(equipment, info, self.side);
    const Vec3 eye(camera.at(3));
    const Vec3 position(sightPosition(info));
    const float distance = (position - eye).getMagnitude();
    // More rays for what looks larger: radius 2 at distance 20 gives 3, radius 1 at 60 gives 0.5,
    // cut to 0 and raised to 1, and radius 2 at 5 gives 12, capped at 10. Distance 0 takes 10
    // without dividing.
    const int rays = distance > 0.0f ? std::clamp(static_cast<int>(30.0f * radiusOf(info) / distance), 1, 10) : 10;
    const bool soldier = info->isOfType(ITSoldier);
    checkpointPassed("SnsBeginCollide2");
    for (int k = 0; k < rays; ++k) {
        quor::tal2::Pos3 point(position);
        Vec3 local(0.0f, 0.0f, 0.0f);
        unsigned int senseIndex = 0xFFFFFFFFu;
        // A soldier without body points is looked for on his shape like any object: his position is at his
        // feet, where the ground hides it.
        const bool bodyPoint =
            soldier && aiEnvironment->pickSoldierRandomSensePosition(point, local, object, senseIndex);
        // With several rays the first goes to the object's own position, with local left at zero,
        // and later ones to random points. A single ray goes straight to a random point, as does
        // every ray at a soldier without a body point.
        if (!bodyPoint && (soldier || k != 0 || rays == 1))
            aiEnvironment->pickRandomSensePosition(point, local, quor::tal2::Pos3(eye), object);
        const bool blocked =
            aiEnvironment->collideLineWithWorld(quor::tal2::Pos3(eye), point, ignore, lowDetail, 0.8f, true);
        drawSightRay(eye, Vec3(point), blocked);
        if (!blocked) {
            checkpointPassed("Sns2Propagate1");
            // One clear ray is enough. The point goes out in the object's frame, so it stays
            // usable after the object moves.
            passSighting(self.bot, equipment, self.side, handle, local, senseIndex, info, true);
            checkpointPassed("Sns2Propagate2");
            break;
        }
        checkpointPassed("MoreTests");
    }
    checkpointPassed("SnsEndCollide2");
}

}  // namespace quor::gw::ai
