/*
 * Remembers spotted objects and keeps checking whether they can still be seen. mMemory orders the
 * entries by the time they were last checked or spotted, mIndex finds them by handle, and mCursor
 * marks where the next check goes on. update rechecks entries within its budget, moving each one
 * kept to the end, and then rebuilds the enemy and neutral lists. Those lists point into mMemory,
 * so removing an entry must be followed by a rebuild before they are read. spotted adds new
 * objects and revives lost ones.
 */
#include "game/ai/bot/BotVisionMemory.h"

#include "core/Debug.h"
#include "game/ai/api/IAIEnvironment.h"
#include "game/ai/api/IAIObject.h"
#include "game/ai/bot/BotClock.h"
#include "game/ai/bot/BotSelf.h"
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

// An object without a world object counts as not root.
bool isRootObject(IAIObject* object) {
    quor::tal2::world::IObject* world = object->getObject();
    return world && (world->getFlags() & quor::tal2::world::OFIsRoot);
}

// How much lower a soldier's eye-catching point is in the pose: none standing or crouching.
float poseOffset(IAIObject* object) {
    // An object that is no known AIObject is treated as pose 1 and gets no offset.
    auto* known = AIObject::of(object);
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

void BotVisionMemory::clear() {
    mIndex.clear();
    mMemory.clear();
    // The entry the cursor stood on is gone; at the end position it makes update start from the
    // front.
    mCursor = mMemory.end();
    mSpottedEnemies.clear();
    mSpottedNeutrals.clear();
}

void BotVisionMemory::reinsert(Memory::iterator entry, float key) {
    // The cursor must step off first, or it would refer to the entry being moved and lose its
    // place among those still waiting.
    if (mCursor == entry)
        ++mCursor;
    // Moving the node keeps the SpottedObject at its address, so pointers in the spotted lists
    // stay good. Iterators to it do not, which is why the index is written anew. Entries with
    // equal times keep their order of insertion.
    auto node = mMemory.extract(entry);
    node.key() = key;
    const unsigned int handle = node.mapped().handle;
    mIndex[handle] = mMemory.insert(std::move(node));
}

void BotVisionMemory::forget(Memory::iterator entry) {
    if (mCursor == entry)
        ++mCursor;
    // The index goes first because the handle is read from the entry that the next line destroys.
    mIndex.erase(entry->second.handle);
    mMemory.erase(entry);
}

// The pointer holds until the entry is forgotten or the memory cleared; rechecking only moves the
// entry.
Bot::SpottedObject* BotVisionMemory::getSpottedObjectFromHandle(unsigned int handle) {
    auto found = mIndex.find(handle);
    return found == mIndex.end() ? nullptr : &found->second->second;
}

std::vector<SpottedRecord> BotVisionMemory::getSpottedEnemyObjects() const {
    std::vector<SpottedRecord> records;
    for (SpottedObject* spotted : mSpottedEnemies)
        records.push_back({spotted->handle, spotted->position, false});
    return records;
}

std::vector<SpottedRecord> BotVisionMemory::getSpottedNeutralUnits() const {
    std::vector<SpottedRecord> records;
    for (SpottedObject* spotted : mSpottedNeutrals)
        records.push_back({spotted->handle, spotted->position, false});
    return records;
}

void BotVisionMemory::update(const double& budget, const BotSelf& self, const quor::tal2::Frustum* visionFrustum) {
    const double start = botUpdateClock();
    Information* equipment = lookUpInformation(self.equipment);
    const Mat4 camera = self.player ? self.player->getCameraTransformation() : Mat4::getIdentity();
    if (equipment && visionFrustum && !mMemory.empty()) {
        if (mCursor == mMemory.end())
            mCursor = mMemory.begin();
        // Each entry once: a checked one goes to the end of the memory.
        for (std::size_t left = mMemory.size(); left > 0 && mCursor != mMemory.end(); --left) {
            // When time runs out the cursor stays on the next unchecked entry. With A, B and C and
            // time for A alone, the order becomes B, C, A and the next call begins with B.
            if (!(botUpdateClock() - start < budget))
                break;
            // Advanced before the check, which may erase the entry or move it to the end.
            auto entry = mCursor++;
            checkRemembered(entry, self, equipment, *visionFrustum, camera);
        }
    }
    // Runs even when nothing was checked, so the lists never keep pointers to entries forgotten
    // above.
    rebuildSpottedLists(self.side);
}

bool BotVisionMemory::checkRemembered(Memory::iterator entry, const BotSelf& self, Information* equipment,
    const quor::tal2::Frustum& visionFrustum, const Mat4& camera) {
    SpottedObject& spotted = entry->second;
    Information* info = lookUpInformation(spotted.handle);
    IAIObject* object = info ? info->getAIObject() : nullptr;
    if (!object) {
        forget(entry);
        return false;
    }
    const float now = static_cast<float>(botGameTime());
    const bool soldier = info->isOfType(ITSoldier);
    const bool root = isRootObject(object);
    // Objects that are neither root nor soldiers get no ray, and so count as not seen.
    const bool inView = (root || soldier) && inViewFrustum(visionFrustum, info);
    bool clear = false;
    Vec3 local(0.0f, 0.0f, 0.0f);
    Pos3 point(info->getPosition());
    const Vec3 eye(camera.at(3));
    if (inView && aiEnvironment) {
        const IAIEnvironment::AIObjects ignore = sightIgnoreList(equipment, info, self.side);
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
            // Pose 3 lowers the point by 0.7: a record at height 1.0 is tested at 0.3. At low
            // detail this is the only ray a soldier gets.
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
            // A copy, so that the stored index changes only when a body point was found. It is
            // stored before the ray is tested, and the next check begins at that body point even
            // if this ray is blocked.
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

    bool drop = false;
    if (clear) {
        info->setTime(now);
        spotted.outOfSight = false;
        spotted.localPoint = local;
        spotted.position = point;
        // The bot itself is left out, as its own entry was updated just above.
        passSighting(self.bot, equipment, self.side, spotted.handle, local, spotted.senseIndex, info, false);
    } else if (!spotted.outOfSight) {
        // The first failed check only notes the time, so an entry survives at least until its next
        // check.
        spotted.outOfSight = true;
        spotted.lostSightTime = now;
    } else {
        // An object lost at 100 is still kept at 160, since 60 is not more than 60, and goes at
        // the first check after that. One that is not root goes at its second failed check in a
        // row.
        drop = now - spotted.lostSightTime > kLostKeep || !root;
    }
    if (drop) {
        forget(entry);
        return false;
    }
    // Filed under the time of the check whether or not it was seen, so the longest unchecked
    // entries stay in front.
    reinsert(entry, now);
    return true;
}

void BotVisionMemory::rebuildSpottedLists(int side) {
    mSpottedEnemies.clear();
    mSpottedNeutrals.clear();
    for (auto entry = mMemory.begin(); entry != mMemory.end();) {
        Information* info = lookUpInformation(entry->second.handle);
        // Taken before the entry may be forgotten, since erasing it invalidates its iterator.
        auto next = std::next(entry);
        // An entry whose record is gone stays out of both lists but is left in the memory; its
        // next check forgets it.
        if (info) {
            const int objectSide = info->getSide();
            // An object now on the bot's own side is no longer worth watching and is forgotten.
            if (objectSide == side)
                forget(entry);
            else if (objectSide == 0)
                mSpottedNeutrals.push_back(&entry->second);
            else
                mSpottedEnemies.push_back(&entry->second);
        }
        entry = next;
    }
}

void BotVisionMemory::spotted(unsigned int handle, const Vec3& localPoint, unsigned int senseIndex, Information* info,
    int side) {
    if (!info)
        return;
    const float now = static_cast<float>(botGameTime());
    info->setTime(now);
    if (IAIObject* object = info->getAIObject()) {
        int cursor = 0;
        // The secondary objects' records count as seen together with the object.
        for (IAIObject* secondary = object->getFirstSecondaryObject(cursor); secondary;
             secondary = object->getSecondaryObject(cursor))
            if (Information* record = lookUpInformation(secondary->getInformation(side)))
                record->setTime(now);
    }
    auto known = mIndex.find(handle);
    // For an entry still in sight only the record times above are renewed; its point and place in
    // the order are left to the recheck.
    if (known != mIndex.end() && !known->second->second.outOfSight)
        return;
    SpottedObject fresh;
    SpottedObject& spotted = known == mIndex.end() ? fresh : known->second->second;
    spotted.handle = handle;
    spotted.localPoint = localPoint;
    spotted.senseIndex = senseIndex;
    spotted.outOfSight = false;
    spotted.position = quor::tal2::Pos3(toWorld(info->getTransformation(), localPoint));
    // A new object enters the memory here but appears in the spotted lists only after the next
    // update. A lost one keeps its entry and moves to the end.
    if (known == mIndex.end())
        mIndex[handle] = mMemory.emplace(now, fresh);
    else
        reinsert(known->second, now);
}

}  // namespace quor::gw::ai
