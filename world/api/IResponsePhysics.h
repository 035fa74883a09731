#pragma once
// The collision-response component of an object (component and interface id 50220), its intrusive
// lists and its manager. The component finds the object's collision geometry, collects the contacts of
// a physics step and turns them into corrections of the object's physics node; the manager runs the
// collision passes of every step over the components it lists.
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::geom {
class ICollisionMesh;
class IVectorCollider;
}  // namespace quor::tal2::geom

namespace quor::tal2::world {

class IObject;
class IPhysicsNode;
class IResponsePhysics;

inline constexpr unsigned int IID_IResponsePhysics = 50220;
inline constexpr unsigned int CID_ResponsePhysics = 50221;
inline constexpr unsigned int CID_PointResponsePhysics = 50222;
inline constexpr unsigned int CID_StaticResponsePhysics = 50223;
inline constexpr unsigned int IID_IResponsePhysicsManager = 50270;

// Collision groups: two components that share a group bit are never tested against each other, and a
// component in the landscape group never against the terrain.
enum CollisionGroups : unsigned int {
    CGLandscape = 1,
    CGStaticObjects = 2,
    CGLadders = 4,
    CGProjectiles = 8,
};

// The first and the last member of a list linked through the members' own links.
struct ResponsePhysicsList {
    IResponsePhysics* mFirst = nullptr;
    IResponsePhysics* mLast = nullptr;
};

class IResponsePhysics : public IBase {
public:
    static constexpr unsigned int IID = IID_IResponsePhysics;

    // The object whose collisions it answers (not owned).
    virtual void setObject(IObject* object) = 0;
    virtual IObject* getObject() = 0;
    // Forgets the contacts of the step.
    virtual void reset() = 0;
    // The contacts taken in this step, and the running mean of their normals (an object's collision
    // handling may overwrite it).
    virtual int getContactCount() { return 0; }
    virtual void setMeanNormal(const Vec3&) {}
    // One contact: the point relative to the object, the contact speed and normal, the depth and the
    // two materials.
    virtual void impulseOn(const Vec3& point, const Vec3& speed, const Vec3& normal, float depth, int material,
        int otherMaterial) = 0;
    // Turns the step's contacts into corrections of the node.
    virtual void solveImpulse(IPhysicsNode* node) = 0;
    virtual void addFriction(IPhysicsNode* node, float a, float b, float c, float d, float e, float f) = 0;
    virtual void checkVsTerrain(float timeStep) = 0;
    // The stamp of the collision pass that last tested the object.
    virtual void setCollisionChecked(unsigned int stamp) = 0;
    virtual unsigned int getCollisionChecked() = 0;
    // ORs the bits into the collision groups.
    virtual void addToCollisionGroup(unsigned int groups) = 0;
    virtual void removeFromCollisionGroup(unsigned int groups) = 0;
    virtual unsigned int getCollisionGroups() = 0;
    // Dissolves the chain of the object tree's components this one belongs to.
    virtual void setDirtyNextToCheck() = 0;
    // The next component of the tree's chain; a root's stale chain is built again first.
    virtual IResponsePhysics* getNextToCheck() = 0;
    virtual IResponsePhysics* getSimpleNextToCheck() = 0;
    virtual void setNextToCheck(IResponsePhysics* next) = 0;
    virtual void resetNextToCheck() = 0;
    // Whether the object takes part in the collision tests at all.
    virtual bool shouldCheckCollision() = 0;
    // The cached collision interfaces are looked up again at the next use (the tree changed).
    virtual void setDirtyCollisionLodCache() = 0;
    virtual geom::IVectorCollider* getFaceCollision(unsigned char level) = 0;
    virtual geom::ICollisionMesh* getVertexCollision(unsigned char level) = 0;
    virtual void checkObjectVsObject(IObject* object, IObject* other, float timeStep, float weight) = 0;
    virtual unsigned int getClassID() = 0;
    // The mean terrain contact point of the last terrain test, and whether a vertex touched the terrain.
    virtual bool getIsIntersectingTerrain(Vec3& point) = 0;
    virtual unsigned char getPermanentGrip() = 0;
    // Kept by the full kind only.
    virtual void setPermanentGrip(unsigned char grip) = 0;
    // The speed of the surface the object stands on, taken out of the friction.
    virtual void setSurfacePositionalSpeed(const Vec3& speed) = 0;
    virtual const Vec3& getSurfacePositionalSpeed() = 0;
    virtual const Vec3& getPositionalAdjusts() = 0;
    // The component of the object tree's root.
    virtual IResponsePhysics* getRootResponse() = 0;

    // Appends the member; false (and both links cleared) when the list's last member has a next link.
    bool pushBackOnList(ResponsePhysicsList& list);
    // Unlinks the member; false when the links do not fit the list. The member's own links stay.
    bool removeFromList(ResponsePhysicsList& list);

    IResponsePhysics* mPrevious = nullptr;
    IResponsePhysics* mNext = nullptr;

protected:
    ~IResponsePhysics() = default;
};

// Lists the colliding objects' full and point components (children collide as part of their root) and
// runs the collision passes of each physics step.
class IResponsePhysicsManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IResponsePhysicsManager;

    // Lists the object's component by its kind; static ones and objects without one are passed over.
    virtual void addObject(IObject* object) = 0;
    virtual void removeObject(IObject* object) = 0;
    // The collision passes of one step, over every listed object or, for prediction, one object.
    virtual void update(float timeStep, IObject* object) = 0;
    // Starts a new pass: every stamp is stale.
    virtual void reset() = 0;
    // The next search finds its candidates afresh.
    virtual void resetCachedCollisionObjects() = 0;
    virtual geom::IVectorCollider* getTerrainVectorCollider() = 0;

protected:
    ~IResponsePhysicsManager() = default;
};

// The world's response-physics singleton; null while there is none.
extern IResponsePhysicsManager* responsePhysicsManager;

}  // namespace quor::tal2::world
