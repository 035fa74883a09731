#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/bot/FocusZones.h"
#include "game/ai/behaviour/CoverTerms.h"
#include "game/ai/bot/BotSight.h"
#include "game/ai/main/Checkpoints.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/IPIUnit.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "rend/math/Frustum.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quor::gw::ai {

namespace {

using quor::tal2::Mat4;
using quor::tal2::Vec3;

// The depth of each focus zone as fractions of the view distance.
constexpr float kZoneStart[3] = {0.0f, 0.5f, 0.75f};
constexpr float kZoneEnd[3] = {0.5f, 0.75f, 1.0f};
constexpr float kNear = 0.01f;

float radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180.0f; }

// The cosine of a quarter of the zone's angle: how far the camera may turn before the cycle falls back to
// the widest zone.
float turnLimit(int viewKind, int zone) { return std::cos(radians(kFocusZoneDegrees[viewKind][zone]) / 4.0f); }

bool timeLeft(double start, double budget) { return botUpdateClock() - start < budget; }

// Enemies, and neutral units, nearer than the view distance.
class CandidateFilter final : public AIObjectPredicate {
public:
    CandidateFilter(int side, const Vec3& from, float viewDistance)
        : mSide(side), mFrom(from), mRangeSqr(viewDistance * viewDistance) {}
    bool predicate(IAIObject* object) override {
        const int side = object->getSide();
        const bool wanted = side != 0 ? side != mSide : object->getUnitPlugIn() != nullptr;
        return wanted && (Vec3(object->getPosition()) - mFrom).getMagnitudeSqr() < mRangeSqr;
    }

private:
    int mSide;
    Vec3 mFrom;
    float mRangeSqr;
};

}  // namespace

void BotMain::setUpFrustum(quor::tal2::Frustum& frustum, int zone, float viewDistance, const Mat4& camera) {
    const float nearDist = zone == 0 ? kNear : viewDistance * kZoneStart[zone];
    frustum.setupFrustum(radians(kFocusZoneDegrees[viewKind][zone]), 1.0f, nearDist, viewDistance * kZoneEnd[zone]);
    frustum.transform(camera);
}

void BotMain::sense(const double& budget) {
    const double start = botUpdateClock();
    Information* equipment = lookUpInformation(currentEquipment);
    if (!equipment || !visionFrustum || !focusFrustum)
        return;
    const Mat4 camera = player ? player->getCameraTransformation() : Mat4::getIdentity();
    const float viewDistance = player ? player->getViewDistance() : 0.0f;
    viewKind = equipment->isOfType(ITObstructedView) ? 1 : 0;
    checkpointPassed("SSns0");
    if (sensingState == 3) {
        sensingState = 0;
        focusZone = focusZone >= 2 ? 0 : focusZone + 1;
        Vec3 now(camera.at(2));
        Vec3 before(focusCamera.at(2));
        const float lengths = now.getMagnitude() * before.getMagnitude();
        const float cosine = lengths > 0.0f ? now.dot(before) / lengths : 1.0f;
        if (!(cosine > turnLimit(viewKind, focusZone)))
            focusZone = 0;
    }
    // The whole field of view is the widest zone, from the near plane to the view distance.
    visionFrustum->setupFrustum(radians(kFocusZoneDegrees[viewKind][0]), 1.0f, kNear, viewDistance);
    visionFrustum->transform(camera);
    checkpointPassed("SSns1");

    if (sensingState == 0) {
        setUpFrustum(*focusFrustum, focusZone, viewDistance, camera);
        focusCamera = camera;
        updateSensingQuads();
        gatherCandidates(equipment, viewDistance);
        sensingCursor = 0;
        sensingCycleTime = botGameTime();
        sensingState = 1;
    }
    if (sensingState == 1 && timeLeft(start, budget)) {
        std::stable_sort(sensingCandidates.begin(), sensingCandidates.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
        sensingState = 2;
    }
    if (sensingState == 2) {
        checkpointPassed("Sns2");
        while (sensingCursor < static_cast<int>(sensingCandidates.size()) && timeLeft(start, budget)) {
            testCandidate(sensingCandidates[static_cast<std::size_t>(sensingCursor)].second, equipment, camera);
            ++sensingCursor;
        }
        checkpointPassed("SnsForEnd2");
        if (sensingCursor >= static_cast<int>(sensingCandidates.size()))
            sensingState = 3;
    }
    checkpointPassed("SnsEnd2");
}

void BotMain::gatherCandidates(Information* equipment, float viewDistance) {
    sensingCandidates.clear();
    if (!aiEnvironment)
        return;
    const Vec3 from(equipment->getPosition());
    CandidateFilter filter(side, from, viewDistance);
    IAIEnvironment::AIObjects found;
    aiEnvironment->getWorldFrustumObjects(found, *focusFrustum, &filter);
    auto push = [&](IAIObject* object) {
        const float distanceSqr = (Vec3(object->getPosition()) - from).getMagnitudeSqr();
        const unsigned int handle = object->getInformation(side);
        sensingCandidates.emplace_back(distanceSqr, handle);
        IAIObjectUnit* unit = object->getUnitPlugIn();
        Information* record = lookUpInformation(handle);
        auto* view = record ? static_cast<IPIUnit*>(record->getPlugIn(IPTUnit)) : nullptr;
        if (unit && view && unit->isOccupied() && hasExposedSoldier(object))
            sensingCandidates.emplace_back(distanceSqr, view->getOccupier(side));
    };
    for (IAIObject* object : found) {
        push(object);
        int cursor = 0;
        for (IAIObject* secondary = object->getFirstSecondaryObject(cursor); secondary;
             secondary = object->getSecondaryObject(cursor))
            push(secondary);
    }
}

void BotMain::testCandidate(unsigned int handle, Information* equipment, const Mat4& camera) {
    Information* info = visionIndex.count(handle) ? nullptr : lookUpInformation(handle);
    IAIObject* object = info ? info->getAIObject() : nullptr;
    if (!object || !aiEnvironment)
        return;
    const bool lowDetail = atLowDetail(object);
    if (!inViewFrustum(*visionFrustum, info))
        return;
    const IAIEnvironment::AIObjects ignore = sightIgnoreList(equipment, info, side);
    const Vec3 eye(camera.at(3));
    const Vec3 position(sightPosition(info));
    const float distance = (position - eye).getMagnitude();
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
        if (!bodyPoint && (soldier || k != 0 || rays == 1))
            aiEnvironment->pickRandomSensePosition(point, local, quor::tal2::Pos3(eye), object);
        const bool blocked =
            aiEnvironment->collideLineWithWorld(quor::tal2::Pos3(eye), point, ignore, lowDetail, 0.8f, true);
        drawSightRay(eye, Vec3(point), blocked);
        if (!blocked) {
            checkpointPassed("Sns2Propagate1");
            passSighting(equipment, handle, local, senseIndex, info, true);
            checkpointPassed("Sns2Propagate2");
            break;
        }
        checkpointPassed("MoreTests");
    }
    checkpointPassed("SnsEndCollide2");
}

void BotMain::passSighting(Information* equipment, unsigned int handle, const Vec3& localPoint, unsigned int senseIndex,
    Information* info, bool includeSelf) {
    std::vector<Bot*> bots = botsSharingVehicle(equipment, side);
    // The bot sees for itself even where the bot manager does not know it as its vehicle's bot.
    if (includeSelf && std::find(bots.begin(), bots.end(), this) == bots.end())
        bots.insert(bots.begin(), this);
    for (Bot* bot : bots)
        if (includeSelf || bot != this)
            bot->event_SpottedEnemyObject(handle, localPoint, senseIndex, info);
}

void BotMain::event_SpottedEnemyObject(unsigned int handle, const Vec3& localPoint, unsigned int senseIndex,
    Information* info) {
    if (!info)
        return;
    const float now = static_cast<float>(botGameTime());
    info->setTime(now);
    if (IAIObject* object = info->getAIObject()) {
        int cursor = 0;
        for (IAIObject* secondary = object->getFirstSecondaryObject(cursor); secondary;
             secondary = object->getSecondaryObject(cursor))
            if (Information* record = lookUpInformation(secondary->getInformation(side)))
                record->setTime(now);
    }
    auto known = visionIndex.find(handle);
    if (known != visionIndex.end() && !known->second->second.outOfSight)
        return;
    SpottedObject fresh;
    SpottedObject& spotted = known == visionIndex.end() ? fresh : known->second->second;
    spotted.handle = handle;
    spotted.localPoint = localPoint;
    spotted.senseIndex = senseIndex;
    spotted.outOfSight = false;
    spotted.position = quor::tal2::Pos3(toWorld(info->getTransformation(), localPoint));
    if (known == visionIndex.end())
        visionIndex[handle] = visionMemory.emplace(now, fresh);
    else
        reinsertVisionEntry(known->second, now);
}

}  // namespace quor::gw::ai
