#pragma once
// The portal manager of AI levels, as far as simple objects register with it: objects that pass
// portals, and root objects whose geometry has portals (sectors).
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::world {

class IObject;

// Components of objects that pass portals and of sectors.
inline constexpr unsigned int IID_IPortalPassing = 3936769275u;
inline constexpr unsigned int IID_ISector = 2064630781u;

class IPortalManager {
public:
    virtual void registerPortalPassingObject(IObject* object, const Vec3& position) = 0;
    virtual void unRegisterPortalPassingObject(IObject* object) = 0;
    virtual void registerSectorObject(IObject* object) = 0;
    virtual void unRegisterSectorObject(IObject* object) = 0;
    // One tick of the portal passing.
    virtual void update(float timeStep) = 0;

protected:
    ~IPortalManager() = default;
};

// Null while there is none.
extern IPortalManager* portalManager;

}  // namespace quor::tal2::world
