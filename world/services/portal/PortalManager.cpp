/*
 * Tracks which sector each registered object is in by testing its move since the last update
 * against the sectors' portal meshes, and broadcasts enter and leave events. update walks the
 * passing objects, updateObject gathers the crossings of one move by distance, and applyCrossing
 * changes the membership and then notifies subscribers. Callbacks may register, unregister or
 * subscribe during the walk, so mUpdating makes such changes queue in mPending until it ends.
 * Unregistering also detaches at once and marks the record.
 */
#include "world/services/portal/PortalManager.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "geom/api/ICollision.h"
#include "geom/api/IGeometry.h"
#include "rend/api/IDebugRenderers.h"
#include "world/api/IObject.h"
#include "world/api/IObjectManager.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"

#include <algorithm>

namespace quor::tal2::world {

namespace {

// Root objects that carry a sector component.
class PortalObjectsPred final : public ObjectPredicator {
public:
    bool predicate(IObject* object) override { return object->queryComponent(IID_ISector, IID_ISector) != nullptr; }
    unsigned int getFlags() const override { return OFIsRoot; }
    bool performCulling(IObject*) override { return true; }
};

// In the order the move meets them: the last door crossed names the sector.
bool portalCollisionPred(const std::unique_ptr<PortalManager::PortalCollision>& a,
    const std::unique_ptr<PortalManager::PortalCollision>& b) {
    return a->distance < b->distance;
}

// Distance added beyond a hit along the move, so that the next search does not start on the same
// portal and find it again.
constexpr float kPastCrossing = 0.01f;

}  // namespace

IBase* PortalManager::create(unsigned int iid, IBase* outer) { return standardFactory<PortalManager>(iid, outer); }

PortalManager::~PortalManager() = default;

// A record marked unregistered counts as absent, although it stays in the map until the sweep at
// the end of the update.
PortalManager::PortalRecord* PortalManager::findPassing(IObject* object) {
    auto it = m_portalMap.find(object);
    return it == m_portalMap.end() || it->second.unregistered ? nullptr : &it->second;
}

PortalManager::SectorRecord* PortalManager::findSector(IObject* object) {
    auto it = mSectorObjects.find(object);
    return it == mSectorObjects.end() || it->second.unregistered ? nullptr : &it->second;
}

void PortalManager::whenIdle(std::function<void()> change) {
    if (mUpdating)
        mPending.push_back(std::move(change));
    else
        change();
}

void PortalManager::applyPending() {
    // The queue is moved to a local, so nothing that runs here can alter the vector being walked.
    // The token maps are cleared last, since the queued registrations look up their tokens in
    // them.
    std::vector<std::function<void()>> pending = std::move(mPending);
    mPending.clear();
    for (std::function<void()>& change : pending)
        change();
    mPendingPassing.clear();
    mPendingSectors.clear();
}

// A registration asked for during the update applies at its end only while no later unregistering of the
// object voided it: the object may be gone by then.
void PortalManager::whenIdleRegister(PendingRegistrations& pending, IObject* object, std::function<void()> add) {
    if (!mUpdating) {
        add();
        return;
    }
    // Only the latest token recorded for an object counts. Take register (token 1), unregister and
    // register (token 2) in one update: the unregister erases token 1 and the map then holds 2, so
    // the first queued change does nothing and the second adds the object.
    const unsigned int token = ++mRegistrationToken;
    pending[object] = token;
    mPending.push_back([&pending, object, token, add = std::move(add)] {
        auto it = pending.find(object);
        if (it != pending.end() && it->second == token)
            add();
    });
}

void PortalManager::registerPortalPassingObject(IObject* object, const Vec3& position) {
    if (!object)
        return;
    whenIdleRegister(mPendingPassing, object, [this, object, position] {
        if (m_portalMap.count(object))
            return;
        PortalRecord record;
        record.passing.reset(new PortalPassing(position));
        // The object is handed a plain pointer to what the record owns. Moving the record into the
        // map does not move the PortalPassing itself, so the pointer stays valid until the record
        // goes.
        object->setComponent(IID_IPortalPassing, record.passing.get());
        record.lastPosition = object->getAbsolutePosition();
        m_portalMap.emplace(object, std::move(record));
    });
}

// A sector that is already unregistered has dropped its objects itself, so findSector returns null
// and the removal is skipped. The component is cleared here because the record that owns it is
// erased afterwards.
void PortalManager::detachPassing(IObject* object, PortalRecord& record) {
    if (IObject* sectorObject = record.passing->getSector()) {
        if (SectorRecord* sector = findSector(sectorObject))
            sector->sector->removeObject(object);
        record.passing->setSector(nullptr);
    }
    object->setComponent(IID_IPortalPassing, nullptr);
}

void PortalManager::unRegisterPortalPassingObject(IObject* object) {
    // The walk must not meet a component or sector membership of a gone object, so these go at once.
    if (mUpdating) {
        mPendingPassing.erase(object);
        if (PortalRecord* record = findPassing(object)) {
            detachPassing(object, *record);
            record->unregistered = true;
        }
    }
    // Outside an update this does the whole job. When queued it must not touch the object, which
    // may be gone by then; the mark, or the record's absence after the sweep, keeps detachPassing
    // from running again.
    whenIdle([this, object] {
        auto it = m_portalMap.find(object);
        if (it == m_portalMap.end())
            return;
        if (!it->second.unregistered)
            detachPassing(object, it->second);
        m_portalMap.erase(it);
    });
}

void PortalManager::registerSectorObject(IObject* object) {
    if (!object)
        return;
    whenIdleRegister(mPendingSectors, object, [this, object] {
        if (mSectorObjects.count(object))
            return;
        SectorRecord record;
        record.sector.reset(new Sector());
        object->setComponent(IID_ISector, record.sector.get());
        mSectorObjects.emplace(object, std::move(record));
    });
}

void PortalManager::detachSector(IObject* object, SectorRecord& record) {
    // Works on a separate list, as removeObject changes the sector's own. A passing object loses
    // its sector only if it still names this one, so membership of another sector is kept.
    std::vector<IObject*> inside;
    record.sector->getObjects(inside);
    for (IObject* passing : inside) {
        record.sector->removeObject(passing);
        auto it = m_portalMap.find(passing);
        if (it != m_portalMap.end() && it->second.passing->getSector() == object)
            it->second.passing->setSector(nullptr);
    }
    object->setComponent(IID_ISector, nullptr);
}

void PortalManager::unRegisterSectorObject(IObject* object) {
    if (mUpdating) {
        // Erasing the token voids a registration queued earlier in this update. An existing record
        // is detached now, so that crossings already gathered but not yet applied skip this
        // sector.
        mPendingSectors.erase(object);
        if (SectorRecord* record = findSector(object)) {
            detachSector(object, *record);
            record->unregistered = true;
        }
    }
    whenIdle([this, object] {
        auto it = mSectorObjects.find(object);
        if (it == mSectorObjects.end())
            return;
        if (!it->second.unregistered)
            detachSector(object, it->second);
        mSectorObjects.erase(it);
    });
}

void PortalManager::subscribeGlobalEvents(PortalEventType type, IPortalEventCallback* callback) {
    if (!PortalSubscribers::validType(type)) {
        debugError() << "Portal event type " << int(type) << " does not exist";
        return;
    }
    whenIdle([this, type, callback] { mGlobalSubscribers.subscribe(type, callback); });
}

void PortalManager::unSubscribeGlobalEvents(PortalEventType type, IPortalEventCallback* callback) {
    if (!PortalSubscribers::validType(type)) {
        debugError() << "Portal event type " << int(type) << " does not exist";
        return;
    }
    whenIdle([this, type, callback] { mGlobalSubscribers.unSubscribe(type, callback); });
}

// True means that the request was accepted, not that it has taken effect. An object whose own
// registration is still queued is not found and gives false. The record is looked up again when a
// queued change runs, because the object may have been unregistered in between.
bool PortalManager::subscribePortalPassingObjectEvents(PortalEventType type, IObject* object,
    IPortalEventCallback* callback) {
    if (!PortalSubscribers::validType(type) || !findPassing(object))
        return false;
    whenIdle([this, type, object, callback] {
        if (PortalRecord* record = findPassing(object))
            record->passing->subscribeEvents(type, callback);
    });
    return true;
}

bool PortalManager::unSubscribePortalPassingObjectEvents(PortalEventType type, IObject* object,
    IPortalEventCallback* callback) {
    if (!PortalSubscribers::validType(type) || !findPassing(object))
        return false;
    whenIdle([this, type, object, callback] {
        if (PortalRecord* record = findPassing(object))
            record->passing->unSubscribeEvents(type, callback);
    });
    return true;
}

bool PortalManager::subscribeSectorEvents(PortalEventType type, IObject* object, IPortalEventCallback* callback) {
    if (!PortalSubscribers::validType(type) || !findSector(object))
        return false;
    whenIdle([this, type, object, callback] {
        if (SectorRecord* record = findSector(object))
            record->sector->subscribeEvents(type, callback);
    });
    return true;
}

bool PortalManager::unSubscribeSectorEvents(PortalEventType type, IObject* object, IPortalEventCallback* callback) {
    if (!PortalSubscribers::validType(type) || !findSector(object))
        return false;
    whenIdle([this, type, object, callback] {
        if (SectorRecord* record = findSector(object))
            record->sector->unSubscribeEvents(type, callback);
    });
    return true;
}

// Finds the first portal hit between from and to and appends it to crossings; null without a
// sector record, mesh, collider or hit. The returned pointer stays valid while the vector grows,
// since each crossing is a separate allocation.
PortalManager::PortalCollision*
PortalManager::checkAddPortalCollision(std::vector<std::unique_ptr<PortalCollision>>& crossings, IObject* sectorObject,
    const Vec3& origin, const Vec3& from, const Vec3& to, bool forward) {
    SectorRecord* record = findSector(sectorObject);
    geom::IPortalMesh* mesh = getPortalMesh(sectorObject);
    if (!record || !mesh)
        return nullptr;
    auto* collider = static_cast<geom::IPortalCollider*>(mesh->queryInterface(geom::IID_IPortalCollider));
    auto crossing = std::make_unique<PortalCollision>();
    float depth = 0.0f;
    if (!collider || !collider->getFirstPortalIntersection(crossing->portalId, crossing->normal, crossing->point, depth,
                         sectorObject->getAbsoluteTransformation(), from, to, forward))
        return nullptr;
    // Measured from the start of the whole move, not of this segment, so that all crossings sort
    // on one scale. For a move from 0 to 10 with doors at 4 and 7, the second search starts at
    // 4.01 but still records 7.
    crossing->distance = (crossing->point - origin).getMagnitude();
    crossing->sectorObject = sectorObject;
    crossing->sector = record->sector;
    crossings.push_back(std::move(crossing));
    return crossings.back().get();
}

void PortalManager::update(float) {
    mUpdating = true;
    for (auto& [object, record] : m_portalMap)
        if (!record.unregistered)
            updateObject(object, record);
    // Cleared before the sweep and the queue, so the queued changes act directly. Marked records
    // can be erased now that the walk over the map has ended.
    mUpdating = false;
    for (auto it = m_portalMap.begin(); it != m_portalMap.end();)
        it = it->second.unregistered ? m_portalMap.erase(it) : std::next(it);
    for (auto it = mSectorObjects.begin(); it != mSectorObjects.end();)
        it = it->second.unregistered ? mSectorObjects.erase(it) : std::next(it);
    applyPending();
}

void PortalManager::updateObject(IObject* object, PortalRecord& record) {
    Vec3 newPosition;
    object->getAbsoluteTransformation().transformVec(record.passing->getPortalPassingCoordinate(), newPosition);
    const Vec3 oldPosition = record.lastPosition;
    Vec3 direction = newPosition - oldPosition;
    direction.normalize();
    Vec3 start = oldPosition;

    std::vector<std::unique_ptr<PortalCollision>> crossings;
    bool searchSectors = true;
    // An object in a sector must first cross out of it, and the search for others then covers only
    // the rest of the move. An object in no sector searches the whole move.
    if (IObject* current = record.passing->getSector()) {
        PortalCollision* out = checkAddPortalCollision(crossings, current, oldPosition, start, newPosition, false);
        if (out)
            start = out->point + direction * kPastCrossing;
        else
            searchSectors = false;  // still inside: no other sector is tested
    }
    if (searchSectors && objectManager) {
        ObjectVector found;
        PortalObjectsPred filter;
        objectManager->getObjectsFromGrid(Pos3(oldPosition), newPosition - start, found, &filter, false);
        for (IObject* sectorObject : found) {
            // One move may enter the same sector more than once, so the search repeats from just
            // past each hit until the rest of the move has none.
            Vec3 from = start;
            while (PortalCollision* in =
                       checkAddPortalCollision(crossings, sectorObject, oldPosition, from, newPosition, true))
                from = in->point + direction * kPastCrossing;
        }
    }
    // The sort is stable, so at equal distances the exit from the current sector, gathered first,
    // is applied before an entry.
    std::stable_sort(crossings.begin(), crossings.end(), portalCollisionPred);
    for (const std::unique_ptr<PortalCollision>& crossing : crossings) {
        if (record.unregistered)
            return;  // a subscriber let the object go: nothing more names it
        applyCrossing(object, record, *crossing, direction);
    }
    if (!record.unregistered)
        record.lastPosition = newPosition;
}

void PortalManager::applyCrossing(IObject* object, PortalRecord& record, PortalCollision& crossing,
    const Vec3& direction) {
    // Neither the moving object nor the sector object may be gone when an event names them.
    auto named = [&] {
        auto it = mSectorObjects.find(crossing.sectorObject);
        return !record.unregistered && it != mSectorObjects.end() && !it->second.unregistered &&
               it->second.sector == crossing.sector;
    };
    if (!named())
        return;
    // The portal's normal against the move decides the kind: for a move along (1,0,0), a normal of
    // (1,0,0) gives 1, a leave, and (-1,0,0) gives -1, an enter. Zero counts as a leave.
    const bool left = crossing.normal.dot(direction) >= 0.0f;
    PortalEvent event(left ? PortalEventLeave : PortalEventEnter, object, crossing.sectorObject, crossing.portalId);
    if (left) {
        crossing.sector->removeObject(object);
        record.passing->setSector(nullptr);
    } else {
        // Entering a sector leaves the one it was in (a door inside it crossed in the same move): one sector
        // lists the object, the one that names it.
        if (IObject* before = record.passing->getSector(); before && before != crossing.sectorObject)
            if (SectorRecord* previous = findSector(before))
                previous->sector->removeObject(object);
        crossing.sector->addObject(object);
        record.passing->setSector(crossing.sectorObject);
    }
    // The membership is already changed when subscribers hear of it. Each broadcast can run a
    // callback that unregisters either object, so named() is asked again before the next one.
    mGlobalSubscribers.broadcast(&event);
    if (named())
        crossing.sector->broadcastEvent(&event);
    if (named())
        record.passing->broadcastEvent(&event);
}

}  // namespace quor::tal2::world
