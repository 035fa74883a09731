#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotMain.h"
#include "game/ai/bot/BotSight.h"
#include "game/ai/player/AIPlayer.h"
#include "game/ai/world/AIObject.h"
#include "game/ai/world/Information.h"
#include "game/ai/world/InformationManager.h"
#include "rend/math/Frustum.h"
#include "world/api/IObject.h"

namespace quor::gw::ai {

namespace {

using quor::tal2::Mat4;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// How long an object out of sight is remembered.
constexpr float kLostKeep = 60.0f;

bool isRootObject(IAIObject* object) {
    quor::tal2::world::IObject* world = object->getObject();
    return world && (world->getFlags() & quor::tal2::world::OFIsRoot);
}

// How much lower a soldier's eye-catching point is in the pose: none standing or crouching.
float poseOffset(IAIObject* object) {
    auto* known = dynamic_cast<AIObject*>(object);
    const int pose = known ? known->getSoldierPose() : 1;
    switch (pose) {
    case 1:
    case 2:
        return 0.0f;
    case 3:
        return -0.7f;
    default:
        quor::tal2::debugError() << "Unknown pose";
        return 0.0f;
    }
}

}  // namespace

void BotMain::clearVisionMemory() {
    visionIndex.clear();
    visionMemory.clear();
    visionCursor = visionMemory.end();
    spottedEnemyObjects.clear();
}

void BotMain::reinsertVisionEntry(VisionMemory::iterator entry, float key) {
    if (visionCursor == entry)
        ++visionCursor;
    auto node = visionMemory.extract(entry);
    node.key() = key;
    const unsigned int handle = node.mapped().handle;
    visionIndex[handle] = visionMemory.insert(std::move(node));
}

void BotMain::forgetVisionEntry(VisionMemory::iterator entry) {
    if (visionCursor == entry)
        ++visionCursor;
    visionIndex.erase(entry->second.handle);
    visionMemory.erase(entry);
}

Bot::SpottedObject* BotMain::getSpottedObjectFromHandle(unsigned int handle) {
    auto found = visionIndex.find(handle);
    return found == visionIndex.end() ? nullptr : &found->second->second;
}

std::vector<SpottedRecord> BotMain::getSpottedEnemyObjects() {
    std::vector<SpottedRecord> records;
    for (SpottedObject* spotted : spottedEnemyObjects)
        records.push_back({spotted->handle, spotted->position, false});
    return records;
}

std::vector<SpottedRecord> BotMain::getSpottedNeutralUnits() {
    std::vector<SpottedRecord> records;
    for (SpottedObject* spotted : spottedNeutralUnits)
        records.push_back({spotted->handle, spotted->position, false});
    return records;
}

void BotMain::updateMemory(const double& budget) {
    updateHearingMemory(0.1 * budget);
    const double start = botUpdateClock();
    Information* equipment = lookUpInformation(currentEquipment);
    const Mat4 camera = player ? player->getCameraTransformation() : Mat4::getIdentity();
    if (equipment && visionFrustum && !visionMemory.empty()) {
        if (visionCursor == visionMemory.end())
            visionCursor = visionMemory.begin();
        // Each entry once: a checked one goes to the end of the memory.
        for (std::size_t left = visionMemory.size(); left > 0 && visionCursor != visionMemory.end(); --left) {
            if (!(botUpdateClock() - start < budget))
                break;
            auto entry = visionCursor++;
            checkRemembered(entry, equipment, camera);
        }
    }
    rebuildSpottedLists();
    updateIncomingFire();
}

bool BotMain::checkRemembered(VisionMemory::iterator entry, Information* equipment, const Mat4& camera) {
    SpottedObject& spotted = entry->second;
    Information* info = lookUpInformation(spotted.handle);
    IAIObject* object = info ? info->getAIObject() : nullptr;
    if (!object) {
        forgetVisionEntry(entry);
        return false;
    }
    const float now = static_cast<float>(botGameTime());
    const bool soldier = info->isOfType(ITSoldier);
    const bool root = isRootObject(object);
    const bool inView = (root || soldier) && inViewFrustum(*visionFrustum, info);
    bool clear = false;
    Vec3 local(0.0f, 0.0f, 0.0f);
    Pos3 point(info->getPosition());
    const Vec3 eye(camera.at(3));
    if (inView && aiEnvironment) {
        const IAIEnvironment::AIObjects ignore = sightIgnoreList(equipment, info, side);
        const bool lowDetail = atLowDetail(object);
        auto test = [&](const Pos3& at) {
            const bool blocked = aiEnvironment->collideLineWithWorld(Pos3(eye), at, ignore, lowDetail, 0.75f, true);
            drawSightRay(eye, Vec3(at), blocked);
            return !blocked;
        };
        if (!soldier) {
            clear = test(point);
        } else if (lowDetail) {
            local = Vec3(0.0f, poseOffset(object), 0.0f);
            point = Pos3(Vec3(info->getPosition()) + local);
            clear = test(point);
        }
        // A soldier without body points (or seen on no body point) is looked for as any object, where he
        // was seen and then on his shape.
        if (!clear && !lowDetail) {
            if (!soldier || !aiEnvironment->getSoldierSensePosition(point, local, object, spotted.senseIndex)) {
                local = spotted.localPoint;
                point = Pos3(toWorld(info->getTransformation(), local));
            }
            clear = test(point);
        }
        if (!clear && !lowDetail) {
            unsigned int index = spotted.senseIndex;
            const bool bodyPoint =
                soldier && aiEnvironment->pickSoldierRandomSensePosition(point, local, object, index);
            if (bodyPoint)
                spotted.senseIndex = index;
            else
                aiEnvironment->pickRandomSensePosition(point, local, Pos3(eye), object);
            clear = test(point);
        }
    }

    bool forget = false;
    if (clear) {
        info->setTime(now);
        spotted.outOfSight = false;
        spotted.localPoint = local;
        spotted.position = point;
        passSighting(equipment, spotted.handle, local, spotted.senseIndex, info, false);
    } else if (!spotted.outOfSight) {
        spotted.outOfSight = true;
        spotted.lostSightTime = now;
    } else {
        forget = now - spotted.lostSightTime > kLostKeep || !root;
    }
    if (forget) {
        forgetVisionEntry(entry);
        return false;
    }
    reinsertVisionEntry(entry, now);
    return true;
}

void BotMain::rebuildSpottedLists() {
    spottedEnemyObjects.clear();
    spottedNeutralUnits.clear();
    for (auto entry = visionMemory.begin(); entry != visionMemory.end();) {
        Information* info = lookUpInformation(entry->second.handle);
        auto next = std::next(entry);
        if (info) {
            const int objectSide = info->getSide();
            if (objectSide == side)
                forgetVisionEntry(entry);
            else if (objectSide == 0)
                spottedNeutralUnits.push_back(&entry->second);
            else
                spottedEnemyObjects.push_back(&entry->second);
        }
        entry = next;
    }
}

}  // namespace quor::gw::ai
