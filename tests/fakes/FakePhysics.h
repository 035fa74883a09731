/*
 * Stands in for the physics side of an object with stored values: setters write public fields,
 * getters hand them back, and nothing is integrated, collided or solved. A test drives code
 * against the interfaces, then reads the fields, counters and call lists directly. The two
 * managers can share one sequence vector, which puts their calls in a common order, and several
 * nodes can share one step log in the same way. The links to parents, owners, neighbours and logs
 * are plain pointers, so whatever they point at has to outlive its use through the fake.
 */
#pragma once
// Physics parts of objects for tests that only need a recorder: a node that records its parent, owner,
// settings and steps, a response part that counts the stale marks and keeps what templates hand it, the
// two managers recording their calls, and a physics system with the settings of a fresh one. The test
// owns the fakes with the reference they start with. Tests of the physics itself use the real classes.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "core/Vector.h"
#include "geom/api/IGeometry.h"
#include "world/api/IObjectComponent.h"
#include "world/api/IPhysicsNode.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IResponsePhysics.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakePhysicsNode
    : public quor::tal2::RefCounted<quor::tal2::world::IPhysicsNode, quor::tal2::world::IObjectComponent> {
public:
    using IBase = quor::tal2::IBase;
    using Vec3 = quor::tal2::Vec3;
    using Pos3 = quor::tal2::Pos3;
    using Mat4 = quor::tal2::Mat4;
    using ICompositeObject = quor::tal2::world::ICompositeObject;

    explicit FakePhysicsNode(bool mobile = true);
    ~FakePhysicsNode() override;

    // Names IPhysicsNode as the way to IBase, since the class has two interfaces as bases and a
    // direct conversion is ambiguous when both lead there.
    IBase* asBase() { return static_cast<quor::tal2::world::IPhysicsNode*>(this); }
    // Stores the pointer without taking a reference, as setCompositeObject and setParent do, so a
    // node keeps neither its object nor its parent alive.
    void setObject(quor::tal2::world::IObject* object) override { owner = object; }

    void setCompositeObject(ICompositeObject* object) override { composite = object; }
    ICompositeObject* getCompositeObject() override { return composite; }
    void setParent(IPhysicsNode* p) override { parent = p; }
    IPhysicsNode* getParent() override { return parent; }
    float getBoundingRadius() override { return 0; }
    const Mat4& getAbsoluteTransformation() override { return transformation; }
    void setAbsoluteTransformation(const Mat4& m) override { transformation = m; }
    // The same matrix as the absolute one: the parent is recorded but never applied. A test that
    // needs a child's offset from its parent can't get it from this node.
    const Mat4& getRelativeTransformation() override { return transformation; }
    Pos3 getAbsolutePosition() override { return Pos3(transformation.at(3)); }
    // Position is row 3 of the matrix, and only that row changes here, so an orientation set
    // earlier stays. After setting (5, 0, 2), getRelativePosition also gives (5, 0, 2), with or
    // without a parent.
    void setAbsolutePosition(const Pos3& p) override { transformation.at(3) = p; }
    Vec3 getRelativePosition() override { return transformation.at(3); }
    const Vec3& getPositionalSpeed() override { return positionalSpeed; }
    const Vec3& getRotationalSpeed() override { return rotationalSpeed; }
    void setPositionalSpeed(const Vec3& value) override { positionalSpeed = value; }
    void setRotationalSpeed(const Vec3& value) override { rotationalSpeed = value; }
    // The add calls accumulate and the set calls replace: adding (1, 0, 0) twice to a zero speed
    // leaves (2, 0, 0), and setting (1, 0, 0) then brings it back to (1, 0, 0).
    void addPositionalSpeed(const Vec3& value) override { positionalSpeed += value; }
    void addRotationalSpeed(const Vec3& value) override { rotationalSpeed += value; }
    void setPositionalAcceleration(const Vec3& value) override { positionalAcceleration = value; }
    void setRotationalAcceleration(const Vec3& value) override { rotationalAcceleration = value; }
    void setPositionalFriction(const Vec3& value) override { positionalFriction = value; }
    void setRotationalFriction(const Vec3& value) override { rotationalFriction = value; }
    // The point of application is dropped and the whole value goes to the positional speed, so an
    // off-centre push causes no rotation. The acceleration and friction variants below treat their
    // point the same way.
    void addSpeedAtAbsolutePosition(const Pos3&, const Vec3& value) override { positionalSpeed += value; }
    void addSpeedAtRelativePosition(const Vec3&, const Vec3& value) override { positionalSpeed += value; }
    void addAccelerationAtAbsolutePosition(const Pos3&, const Vec3& a) override { positionalAcceleration += a; }
    void addAccelerationAtRelativePosition(const Vec3&, const Vec3& a) override { positionalAcceleration += a; }
    void addFrictionAtAbsolutePosition(const Pos3&, const Vec3& f) override { positionalFriction += f; }
    // Leaves out the point and the rotational speed, so a spinning node reports the same speed
    // everywhere.
    Vec3 getTangentSpeed(const Pos3&) override { return positionalSpeed; }
    const Vec3& getPositionalAcceleration() override { return positionalAcceleration; }
    const Vec3& getRotationalAcceleration() override { return rotationalAcceleration; }
    const Vec3& getPositionalFriction() override { return positionalFriction; }
    const Vec3& getRotationalFriction() override { return rotationalFriction; }
    void setDragOffset(const Vec3& value) override { dragOffset = value; }
    const Vec3& getDragOffset() override { return dragOffset; }
    // Only notes the step; position and speeds stay as they were however large timeStep is. With
    // one stepLog set on several nodes, its entries show the order in which they were stepped.
    void updatePhysics(float timeStep) override {
        steps.push_back(timeStep);
        if (stepLog)
            stepLog->push_back(this);
    }
    void setDrag(float value) override { drag = value; }
    float getDrag() override { return drag; }
    void setMass(float value) override { mass = value; }
    float getMass() override { return mass; }
    void setCenterOfMassOffset(const Vec3& value) override { centerOfMassOffset = value; }
    const Vec3& getCenterOfMassOffset() override { return centerOfMassOffset; }
    void setInertiaModifier(const Vec3& value) override { inertiaModifier = value; }
    const Vec3& getInertiaModifier() override { return inertiaModifier; }
    void setGravityModifier(float value) override { gravityModifier = value; }
    void setHasSeparatePhysicsUpdate(bool value) override { separateUpdate = value; }
    bool getHasSeparatePhysicsUpdate() override { return separateUpdate; }
    void setUnderWater(float value) override { underWater = value; }
    float getUnderWater() override { return underWater; }
    // Clears the two speeds only. Accelerations, frictions, transformation, sleepiness and the
    // recorded steps survive a reset.
    void reset() override { positionalSpeed = rotationalSpeed = Vec3(); }
    // Derived from the counter, not stored: 1 is still awake, while 0 and negative values are
    // asleep. Nothing here counts it down, so a node falls asleep only when a caller sets it so.
    bool isSleeping() override { return sleepiness <= 0; }
    void setIsSleeping() override { sleepiness = 0; }
    void setIsAwake() override { sleepiness = 100; }
    void setSleepiness(int value) override { sleepiness = value; }
    int getSleepiness() override { return sleepiness; }
    bool getIsMobile() override { return mobile; }
    bool getIsPoint() override { return false; }

    // Set by the constructor but open to change afterwards; getIsMobile reads it on each call.
    bool mobile;
    IPhysicsNode* parent = nullptr;
    quor::tal2::world::IObject* owner = nullptr;
    ICompositeObject* composite = nullptr;
    Mat4 transformation = Mat4::getIdentity();
    // Drag and mass start at -1, so a later value other than -1 shows that a setter ran or the
    // field was written. The gravity modifier has no getter here and is read from the field.
    float drag = -1.0f, mass = -1.0f, gravityModifier = 1.0f, underWater = 0.0f;
    Vec3 dragOffset, centerOfMassOffset, inertiaModifier{1, 1, 1};
    Vec3 positionalSpeed, rotationalSpeed, positionalAcceleration, rotationalAcceleration;
    Vec3 positionalFriction, rotationalFriction;
    bool separateUpdate = false;
    int sleepiness = 100;
    std::vector<float> steps;                          // the time step of every updatePhysics
    // Not owned, and null means no shared log. The entries are plain pointers to the nodes, valid
    // only while those nodes live.
    std::vector<FakePhysicsNode*>* stepLog = nullptr;  // every step appends the node
};

// Keeps what it is handed and counts resets and stale marks. The impulse, friction and collision
// checks have empty bodies, so calls to them leave no trace that a test could assert on.
class FakeResponsePhysics : public quor::tal2::RefCounted<quor::tal2::world::IResponsePhysics> {
public:
    using Vec3 = quor::tal2::Vec3;
    using IObject = quor::tal2::world::IObject;
    using IPhysicsNode = quor::tal2::world::IPhysicsNode;

    // The id given here is what getClassID returns; it changes nothing else in the fake's
    // behaviour.
    explicit FakeResponsePhysics(unsigned int classId = quor::tal2::world::CID_ResponsePhysics);
    ~FakeResponsePhysics() override;

    void setObject(IObject* o) override { object = o; }
    IObject* getObject() override { return object; }
    // Counts the call and clears nothing: contact count, groups, mean normal and the next link all
    // keep their values.
    void reset() override { ++resets; }
    int getContactCount() override { return contactCount; }
    void setMeanNormal(const Vec3& normal) override { meanNormal = normal; }
    void impulseOn(const Vec3&, const Vec3&, const Vec3&, float, int, int) override {}
    void solveImpulse(IPhysicsNode*) override {}
    void addFriction(IPhysicsNode*, float, float, float, float, float, float) override {}
    void checkVsTerrain(float) override {}
    void setCollisionChecked(unsigned int stamp) override { checked = stamp; }
    unsigned int getCollisionChecked() override { return checked; }
    // Groups are bits, so adding one twice changes nothing. From 0, adding 1 and then 4 gives 5,
    // and removing 1 leaves 4; removing a bit that isn't set has no effect.
    void addToCollisionGroup(unsigned int mask) override { groups |= mask; }
    void removeFromCollisionGroup(unsigned int mask) override { groups &= ~mask; }
    unsigned int getCollisionGroups() override { return groups; }
    // Counts the mark but leaves the link alone; only setNextToCheck and resetNextToCheck change
    // what the two getters below return.
    void setDirtyNextToCheck() override { ++nextToCheckMarks; }
    IResponsePhysics* getNextToCheck() override { return next; }
    IResponsePhysics* getSimpleNextToCheck() override { return next; }
    void setNextToCheck(IResponsePhysics* n) override { next = n; }
    void resetNextToCheck() override { next = nullptr; }
    bool shouldCheckCollision() override { return collides; }
    void setDirtyCollisionLodCache() override { ++lodCacheMarks; }
    // Null whichever index is asked for, as with getVertexCollision, so code under test meets a
    // part without collision geometry.
    quor::tal2::geom::IVectorCollider* getFaceCollision(unsigned char) override { return nullptr; }
    quor::tal2::geom::ICollisionMesh* getVertexCollision(unsigned char) override { return nullptr; }
    void checkObjectVsObject(IObject*, IObject*, float, float) override {}
    unsigned int getClassID() override { return classId; }
    bool getIsIntersectingTerrain(Vec3&) override { return false; }
    // The field is an int starting at -1, which the cast turns into 255. A test that must tell an
    // unset grip from one set to 255 has to read the field, not this getter.
    unsigned char getPermanentGrip() override { return static_cast<unsigned char>(grip); }
    void setPermanentGrip(unsigned char value) override { grip = value; }
    void setSurfacePositionalSpeed(const Vec3& value) override { surfaceSpeed = value; }
    const Vec3& getSurfacePositionalSpeed() override { return surfaceSpeed; }
    // No setter feeds this value; a test writes the adjusts field itself.
    const Vec3& getPositionalAdjusts() override { return adjusts; }
    // The part is its own root, whatever object it was given and wherever that object sits in a
    // tree.
    IResponsePhysics* getRootResponse() override { return this; }

    unsigned int classId;
    int lodCacheMarks = 0;
    int nextToCheckMarks = 0;
    int resets = 0;
    int contactCount = 0;
    Vec3 meanNormal{0, 0, 0};
    IObject* object = nullptr;
    int grip = -1;
    unsigned int groups = 0;
    unsigned int checked = 0;
    bool collides = true;
    IResponsePhysics* next = nullptr;
    Vec3 surfaceSpeed, adjusts;
};

// Ground that every line reaching it hits at one point (hit false: the lines miss).
class FakeVectorCollider : public quor::tal2::RefCounted<quor::tal2::geom::IVectorCollider> {
public:
    using Vec3 = quor::tal2::Vec3;
    ~FakeVectorCollider() override;

    // On a hit only the normal and the point are written; the three float results and the int
    // pointer are left untouched, so a caller sees its own initial values there. On a miss nothing
    // is written at all.
    bool getDistanceToGeometry(bool, const quor::tal2::Mat4&, const Vec3&, const Vec3&, Vec3& normal, Vec3& point,
        float&, float&, float&, int*) override {
        if (!hit)
            return false;
        // The normal is straight up whatever the line's direction, so the ground acts as level
        // even when hitPoint changes.
        normal = Vec3(0, 1, 0);
        point = hitPoint;
        return true;
    }

    bool hit = true;
    // Returned as it stands, without a check that it lies on the line asked about.
    Vec3 hitPoint;
};

// Records its calls as (operation, object) pairs; update records its object (null for all). With a
// sequence, every call also appends its operation there, to show the order among several fakes.
class FakeResponsePhysicsManager : public quor::tal2::RefCounted<quor::tal2::world::IResponsePhysicsManager> {
public:
    using IObject = quor::tal2::world::IObject;
    ~FakeResponsePhysicsManager() override;

    void addObject(IObject* object) override { record("add", object); }
    void removeObject(IObject* object) override { record("remove", object); }
    void update(float, IObject* object) override { record("update", object); }
    void reset() override { record("reset", nullptr); }
    void resetCachedCollisionObjects() override { record("resetCachedCollisionObjects", nullptr); }
    // Not recorded in calls or in the sequence, unlike the operations above. Null until a test
    // supplies a collider.
    quor::tal2::geom::IVectorCollider* getTerrainVectorCollider() override { return terrainCollider; }

    // The objects are held as plain pointers with no reference taken, so after an object's death
    // its entry is fit for comparison only.
    std::vector<std::pair<std::string, IObject*>> calls;
    std::vector<std::string>* sequence = nullptr;
    quor::tal2::geom::IVectorCollider* terrainCollider = nullptr;  // not owned

private:
    void record(const char* operation, IObject* object) {
        calls.emplace_back(operation, object);
        if (sequence)
            sequence->push_back(operation);
    }
};

// Records its calls as (operation, node) pairs; update records its node (null for all). With a
// sequence, every call also appends "nodes." and its operation there.
class FakePhysicsNodeManager : public quor::tal2::RefCounted<quor::tal2::world::IPhysicsNodeManager> {
public:
    using IPhysicsNode = quor::tal2::world::IPhysicsNode;
    ~FakePhysicsNodeManager() override;

    void addPhysicsNode(IPhysicsNode* node) override { record("add", node); }
    void removePhysicsNode(IPhysicsNode* node) override { record("remove", node); }
    void update(float, int, IPhysicsNode* node) override { record("update", node); }
    // Returns the text the test put in listing, and isn't recorded as a call.
    std::string listProperties() override { return listing; }

    std::vector<std::pair<std::string, IPhysicsNode*>> calls;
    std::string listing;
    std::vector<std::string>* sequence = nullptr;

private:
    void record(const char* operation, IPhysicsNode* node) {
        calls.emplace_back(operation, node);
        // The prefix keeps these entries apart from the response manager's in a shared sequence:
        // adding to both, response first, gives "add", "nodes.add". The pairs in calls stay
        // without it.
        if (sequence)
            sequence->push_back(std::string("nodes.") + operation);
    }
};

// The settings a physics system has when it is created; stored as given.
class FakePhysicsSystem : public quor::tal2::RefCounted<quor::tal2::world::IPhysicsSystem> {
public:
    using Vec3 = quor::tal2::Vec3;
    ~FakePhysicsSystem() override;

    // Counts the call and passes nothing on, so the node and response managers aren't updated
    // through this system.
    void update(float) override { ++updates; }
    float getGravity() override { return gravity; }
    void setGravity(float value) override { gravity = value; }
    Vec3 getWind() override { return wind; }
    void setWind(const Vec3& value) override { wind = value; }
    float getAirDensityZeroAtHeight() override { return airDensityZeroAtHeight; }
    void setAirDensityZeroAtHeight(float value) override { airDensityZeroAtHeight = value; }
    // Asks the global node manager, not a member, so a fake manager installed there supplies its
    // listing here. The test guards against no manager being installed.
    std::string listProperties() override {
        return quor::tal2::world::physicsNodeManager ? quor::tal2::world::physicsNodeManager->listProperties() : "";
    }

    float gravity = -14.73f;
    Vec3 wind;
    float airDensityZeroAtHeight = 1000.0f;
    int updates = 0;
};

}  // namespace tarvos::test
