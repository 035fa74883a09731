#pragma once
// The bots' component of a world object, as far as world objects and the building of path maps use it.
#include "core/IBase.h"
#include "core/Vector.h"
#include "game/ai/api/InformationType.h"

namespace quor::gw::ai {

inline constexpr unsigned int IID_IAIObject = 9990001;

// The kinds of an AI object's parts, as indexes of its part slots.
enum AIObjectFlags : int {
    AIOFCover = 0,
    AIOFPhysical = 1,
    AIOFMobile = 2,
    AIOFUnit = 3,
    AIOFArmament = 4,
    AIOFControlInfo = 5,
};

// The doors of an object as cover: the portals of its portal mesh (corners in the object's frame) with the
// centre and normal measured from its AI mesh.
class IAICoverPortals {
public:
    virtual unsigned int getPortalCount() = 0;
    virtual unsigned int getPortalVertexCount(unsigned int portal) = 0;
    virtual quor::tal2::Vec3 getPortalVertex(unsigned int portal, unsigned int vertex) = 0;
    virtual quor::tal2::Vec3 getPortalNormal(unsigned int portal) = 0;
    virtual quor::tal2::Vec3 getPortalCenter(unsigned int portal) = 0;

protected:
    ~IAICoverPortals() = default;
};

class IAIObject : public quor::tal2::IBase {
public:
    static constexpr unsigned int IID = IID_IAIObject;

    virtual void init() = 0;
    // The team of the soldier that now controls the object; a component that has no side ignores it.
    virtual void setSide(int) {}
    // Out of the bots' spatial grid while its soldier rides in a vehicle, and back in; a component
    // that is in no grid ignores them.
    virtual void removeFromGrid() {}
    virtual void reInsertInGrid() {}
    // The soldier's items or kit changed; a component that does not look at them ignores it.
    virtual void update() {}
    // Whether the AI template's types hold the type.
    virtual bool isOfType(InformationType) { return false; }
    // Whether the object has a part of the kind.
    virtual bool hasPlugIn(AIObjectFlags) { return false; }
    // The cover part's doors; null without a cover part.
    virtual IAICoverPortals* getCoverPortals() { return nullptr; }

protected:
    ~IAIObject() = default;
};

}  // namespace quor::gw::ai
