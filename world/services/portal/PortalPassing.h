#pragma once
// PortalPassing: the component of an object the portal manager follows: the point of the object whose
// path is tested against portals, the sector object it is in, and its own subscribers.
#include "core/RefCounted.h"
#include "world/services/portal/PortalSubscribers.h"

namespace quor::tal2::world {

class IPortalPassing : public IBase {
public:
    static constexpr unsigned int IID = IID_IPortalPassing;
    using BaseInterface = IBase;

    // Null while outside every sector.
    virtual IObject* getSector() = 0;
    virtual void setSector(IObject* sectorObject) = 0;
    // In the object's own coordinates.
    virtual const Vec3& getPortalPassingCoordinate() = 0;

protected:
    ~IPortalPassing() = default;
};

class PortalPassing final : public RefCounted<IPortalPassing> {
public:
    explicit PortalPassing(const Vec3& coordinate) : mCoordinate(coordinate) {}

    IObject* getSector() override { return mSector; }
    void setSector(IObject* sectorObject) override { mSector = sectorObject; }
    const Vec3& getPortalPassingCoordinate() override { return mCoordinate; }

    void subscribeEvents(PortalEventType type, IPortalEventCallback* callback) {
        mSubscribers.subscribe(type, callback);
    }
    void unSubscribeEvents(PortalEventType type, IPortalEventCallback* callback) {
        mSubscribers.unSubscribe(type, callback);
    }
    void broadcastEvent(PortalEvent* event) { mSubscribers.broadcast(event); }

private:
    ~PortalPassing() override = default;

    Vec3 mCoordinate;
    IObject* mSector = nullptr;  // plain: the manager clears it when the sector goes
    PortalSubscribers mSubscribers;
};

}  // namespace quor::tal2::world
