#pragma once
// The portal manager of AI levels: objects that pass portals, root objects whose geometry has portals
// (sectors), and the events sent to subscribers when an object enters or leaves a sector.
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class IObject;

inline constexpr unsigned int IID_IPortalManager = 3779117819u;
inline constexpr unsigned int CID_PortalManager = 283933184u;
// Components of objects that pass portals and of sectors.
inline constexpr unsigned int IID_IPortalPassing = 3936769275u;
inline constexpr unsigned int IID_ISector = 2064630781u;

enum PortalEventType : int {
    PortalEventEnter = 0,
    PortalEventLeave = 1,
};
inline constexpr int kPortalEventTypes = 2;

// Valid only during the handleEvent call that hands it out.
class PortalEvent {
public:
    PortalEvent(PortalEventType type, IObject* object, IObject* sectorObject, unsigned int portalId)
        : mType(type), mObject(object), mSectorObject(sectorObject), mPortalId(portalId) {}
    virtual ~PortalEvent() = default;

    PortalEventType getType() const { return mType; }
    // The portal-passing object that moved.
    IObject* getObject() const { return mObject; }
    // The sector object entered or left.
    IObject* getSectorObject() const { return mSectorObject; }
    // The portal's index in the sector object's portal mesh.
    unsigned int getPortalId() const { return mPortalId; }

private:
    PortalEventType mType;
    IObject* mObject;
    IObject* mSectorObject;
    unsigned int mPortalId;
};

class IPortalEventCallback {
public:
    virtual void handleEvent(PortalEvent* event) = 0;

protected:
    ~IPortalEventCallback() = default;
};

class IPortalManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IPortalManager;

    virtual void registerPortalPassingObject(IObject* object, const Vec3& position) = 0;
    virtual void unRegisterPortalPassingObject(IObject* object) = 0;
    virtual void registerSectorObject(IObject* object) = 0;
    virtual void unRegisterSectorObject(IObject* object) = 0;
    // Subscribers are held once each, as plain pointers; event types other than 0 and 1 are refused.
    virtual void subscribeGlobalEvents(PortalEventType type, IPortalEventCallback* callback) = 0;
    virtual void unSubscribeGlobalEvents(PortalEventType type, IPortalEventCallback* callback) = 0;
    // False for an object that is not registered as passing portals.
    virtual bool subscribePortalPassingObjectEvents(PortalEventType type, IObject* object,
        IPortalEventCallback* callback) = 0;
    virtual bool unSubscribePortalPassingObjectEvents(PortalEventType type, IObject* object,
        IPortalEventCallback* callback) = 0;
    // False for an object that is no sector.
    virtual bool subscribeSectorEvents(PortalEventType type, IObject* object, IPortalEventCallback* callback) = 0;
    virtual bool unSubscribeSectorEvents(PortalEventType type, IObject* object, IPortalEventCallback* callback) = 0;
    // One tick of the portal passing.
    virtual void update(float timeStep) = 0;
    // The portals' outlines while the statistics are shown; nothing in the server program.
    virtual void renderStats() = 0;

protected:
    ~IPortalManager() = default;
};

// Null while there is none.
extern IPortalManager* portalManager;

}  // namespace quor::tal2::world
