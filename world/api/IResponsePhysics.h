#pragma once
// The collision-response component of an object, its intrusive lists and its manager, as far as the
// object tree, the object manager and the object templates use them.
#include "core/IBase.h"
#include "world/api/PhysicsKind.h"

namespace quor::tal2::world {

class IObject;
class IResponsePhysics;

inline constexpr unsigned int IID_IResponsePhysics = 50220;
inline constexpr unsigned int IID_IResponsePhysicsManager = 50270;

// The first and the last member of a list linked through the members' own links.
struct ResponsePhysicsList {
    IResponsePhysics* mFirst = nullptr;
    IResponsePhysics* mLast = nullptr;
};

class IResponsePhysics : public IBase {
public:
    static constexpr unsigned int IID = IID_IResponsePhysics;

    // Its cached collision data is stale (the tree it belongs to changed).
    virtual void setDirtyCollisionLodCache() = 0;
    virtual void setDirtyNextToCheck() = 0;
    // The object whose collisions it answers.
    virtual void setObject(IObject* object) = 0;
    // Kept by the full kind only.
    virtual void setPermanentGrip(unsigned char grip) = 0;
    // ORs the bits into its collision groups.
    virtual void addToCollisionGroup(unsigned int groups) = 0;
    virtual void removeFromCollisionGroup(unsigned int groups) = 0;
    virtual unsigned int getCollisionGroups() = 0;

    // Appends the member; false (and both links cleared) when the list's last member has a next link.
    bool pushBackOnList(ResponsePhysicsList& list);
    // Unlinks the member; false when the links do not fit the list. The member's own links stay.
    bool removeFromList(ResponsePhysicsList& list);

    IResponsePhysics* mPrevious = nullptr;
    IResponsePhysics* mNext = nullptr;

protected:
    ~IResponsePhysics() = default;
};

// Keeps the colliding objects (children collide as part of their root), and makes the response parts
// templates give their objects.
class IResponsePhysicsManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IResponsePhysicsManager;

    // A new response part of the kind, taken from its class's pool, with one reference; null when the
    // pool is missing.
    virtual IResponsePhysics* createResponsePhysics(PhysicsKind kind) = 0;
    virtual void addObject(IObject* object) = 0;
    virtual void removeObject(IObject* object) = 0;

protected:
    ~IResponsePhysicsManager() = default;
};

}  // namespace quor::tal2::world

namespace quor::tal2::world {

// The world's response-physics singleton; null while there is none.
extern IResponsePhysicsManager* responsePhysicsManager;

}  // namespace quor::tal2::world
