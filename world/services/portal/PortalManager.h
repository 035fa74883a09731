#pragma once
// PortalManager: follows the portal-passing objects from tick to tick, keeps the sector each is in and
// sends enter and leave events to the subscribers. Changes asked for while update runs (also from a
// subscriber) wait until it ends and are then applied in the order asked; an object unregistered during
// the walk loses its component at once and is skipped, so no later event names it.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "world/services/portal/PortalPassing.h"
#include "world/services/portal/Sector.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quor::tal2::rend {
class ILineRenderer;
}

namespace quor::tal2::world {

class PortalManager final : public RefCounted<IPortalManager> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void registerPortalPassingObject(IObject* object, const Vec3& position) override;
    void unRegisterPortalPassingObject(IObject* object) override;
    void registerSectorObject(IObject* object) override;
    void unRegisterSectorObject(IObject* object) override;
    void subscribeGlobalEvents(PortalEventType type, IPortalEventCallback* callback) override;
    void unSubscribeGlobalEvents(PortalEventType type, IPortalEventCallback* callback) override;
    bool subscribePortalPassingObjectEvents(PortalEventType type, IObject* object,
        IPortalEventCallback* callback) override;
    bool unSubscribePortalPassingObjectEvents(PortalEventType type, IObject* object,
        IPortalEventCallback* callback) override;
    bool subscribeSectorEvents(PortalEventType type, IObject* object, IPortalEventCallback* callback) override;
    bool unSubscribeSectorEvents(PortalEventType type, IObject* object, IPortalEventCallback* callback) override;
    void update(float timeStep) override;
    void renderStats() override;

    void setShowStats(bool show) { mShowStats = show; }
    bool getShowStats() { return mShowStats; }
    // Stored and reported only.
    void setDebugLevel(int level) { mDebugLevel = level; }
    int getDebugLevel() { return mDebugLevel; }

    // One crossing found during an update.
    struct PortalCollision {
        unsigned int portalId = 0;
        Vec3 normal;
        Vec3 point;
        IObject* sectorObject = nullptr;
        SmartPtr<Sector> sector;
        float distance = 0.0f;  // of the point from where the move started
    };

private:
    struct PortalRecord {
        Vec3 lastPosition;
        SmartPtr<PortalPassing> passing;
        bool unregistered = false;  // during an update: gone, erased when it ends
    };
    struct SectorRecord {
        SmartPtr<Sector> sector;
        bool unregistered = false;
    };

    ~PortalManager() override;

    PortalRecord* findPassing(IObject* object);
    SectorRecord* findSector(IObject* object);
    // Takes the object out of its sector and its component off it.
    void detachPassing(IObject* object, PortalRecord& record);
    // Takes every object out of the sector (no event) and the component off the sector object.
    void detachSector(IObject* object, SectorRecord& record);
    void updateObject(IObject* object, PortalRecord& record);
    // Appends the crossing of the segment with the sector object's portals, when there is one.
    // The first door of the sector on the way from `from` to `to`, added with its distance from the move's
    // origin.
    PortalCollision* checkAddPortalCollision(std::vector<std::unique_ptr<PortalCollision>>& crossings,
        IObject* sectorObject, const Vec3& origin, const Vec3& from, const Vec3& to, bool forward);
    void applyCrossing(IObject* object, PortalRecord& record, PortalCollision& crossing, const Vec3& direction);
    // Called at once, or after the running update when it runs.
    void whenIdle(std::function<void()> change);
    // The latest registration of each object asked for during the update; unregistering voids it.
    using PendingRegistrations = std::map<IObject*, unsigned int>;
    void whenIdleRegister(PendingRegistrations& pending, IObject* object, std::function<void()> add);
    void applyPending();

    std::map<IObject*, PortalRecord> m_portalMap;
    std::map<IObject*, SectorRecord> mSectorObjects;
    PortalSubscribers mGlobalSubscribers;
    bool mUpdating = false;
    std::vector<std::function<void()>> mPending;
    PendingRegistrations mPendingPassing, mPendingSectors;
    unsigned int mRegistrationToken = 0;
    bool mShowStats = false;
    int mDebugLevel = 0;
    std::unique_ptr<rend::ILineRenderer> mLines;
};

}  // namespace quor::tal2::world
