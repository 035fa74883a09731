// The contact tests of the mobile collision response: an object's collision-mesh vertices swept against
// another object's geometry, or tested against the terrain and the water.
#include "world/physics/ResponsePhysics.h"

#include "core/Debug.h"
#include "geom/api/ICollision.h"
#include "geom/api/ITerrain.h"
#include "world/api/ICompositeObject.h"
#include "world/api/PhysicsStatistics.h"
#include "world/object/ObjectTransform.h"
#include "world/object/ObjectTree.h"
#include "world/physics/CollisionKinds.h"
#include "world/physics/PhysicsMath.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::world {

namespace {

constexpr float kEpsilon = 1.0f / 8388608.0f;  // 2^-23

// Unit length; a vector already of length 1 stays, one of length about 0 becomes zero.
void normalizeContactNormal(Vec3& n) {
    const float length2 = n.dot(n);
    if (std::abs(length2 - 1.0f) <= kEpsilon)
        return;
    // Dividing by so small a root would give a huge or infinite normal. A zero normal makes the
    // position correction in impulseOn zero too.
    if (length2 <= kEpsilon) {
        n = Vec3();
        return;
    }
    n *= 1.0f / std::sqrt(length2);
}

Vec3 tangentSpeed(IPhysicsNode* node, const Vec3& point) { return node ? node->getTangentSpeed(Pos3(point)) : Vec3(); }

// The node must not be null: it is dereferenced at once.
IPhysicsNode* topNode(IPhysicsNode* node) {
    while (IPhysicsNode* parent = node->getParent())
        node = parent;
    return node;
}

// Vertex sweeps handed to the collider at once.
constexpr unsigned int kSweepBatch = 16;

// How many of the mesh's vertices a test sweeps: the first only of a point-like mesh.
unsigned int sweptVertices(unsigned int count) { return count > 3 ? count : std::min(count, 1u); }

}  // namespace

// Tests one way: A's vertices against B's faces, so a corner of B inside A needs a call with the
// two swapped. Except for two soldiers, the method itself moves nothing; it hands each contact to
// impulseOn of one or both sides, and solveImpulse applies the merged result later.
void ResponsePhysics::checkObjectVsObject(IObject* a, IObject* b, float timeStep, float weight) {
    if (!a || !b)
        return;
    // PointResponsePhysics tests this pair with the projectile as A.
    const bool soldier = isSoldier(a);
    if (soldier && isProjectile(b))
        return;
    if (soldier && isSoldier(b)) {
        separateSoldiers(a, b);
        return;
    }
    IResponsePhysics* responseA = a->mResponsePhysics.get();
    IResponsePhysics* responseB = b->mResponsePhysics.get();
    geom::ICollisionMesh* mesh = responseA ? responseA->getVertexCollision(0) : nullptr;
    if (!mesh || !responseB)
        return;
    IObject* rootA = getRootParent(a);
    // The size of A picks the detail of B's faces: level 1 for soldiers and for roots with a
    // radius under 4, level 0 from 4 up.
    const unsigned char level = soldier || rootA->getBoundingRadius() < 4 ? 1 : 0;
    geom::IVectorCollider* collider = responseB->getFaceCollision(level);
    if (!collider)
        return;
    IPhysicsNode* nodeA = rootA->getPhysicsNode();
    IPhysicsNode* rootNodeB = getRootParent(b)->getPhysicsNode();
    IPhysicsNode* nodeB = b->getPhysicsNode();

    // The shares of the contact: d for A, e (negative: pushed the other way) for B, by the masses.
    Vec3 speedA, speedB;
    float d = 1, e = 0;
    if (nodeA && nodeB && rootNodeB) {
        speedA = nodeA->getPositionalSpeed();
        speedB = rootNodeB->getPositionalSpeed();
        // Each side moves by the other's share of the mass. With A at 1000 and B at 3000, d is
        // 0.75 and e is -0.25, so the lighter A gives way more. Beyond 0.95 or below 0.05 the
        // heavy side does not move at all: 100 against 9900 gives 0.99, which becomes 1 and 0.
        d = rootNodeB->getMass() / (nodeA->getMass() + rootNodeB->getMass());
        if (d > 0.95f) {
            d = 1, e = 0;
        } else if (d < 0.05f) {
            d = 0, e = -1;
        } else {
            e = -(1 - d);
        }
    } else if (nodeA) {
        // B or its root has no node and cannot yield, so the defaults d = 1 and e = 0 stand and A
        // takes the whole correction.
        speedA = nodeA->getPositionalSpeed();
    } else {
        speedB = rootNodeB ? rootNodeB->getPositionalSpeed() : Vec3();
        d = 0, e = -1;
    }
    // The weight scales both shares after the split: at 0.5, a depth of 0.4 shared 0.75 to 0.25
    // corrects A by 0.15 and B by 0.05.
    d *= weight;
    e *= weight;

    const Pos3 positionA = a->getAbsolutePosition();
    const Pos3 positionB = b->getAbsolutePosition();
    const Mat4 transformationA = a->getAbsoluteTransformation();
    const Mat4 transformationB = b->getAbsoluteTransformation();
    // The sweep runs from where A's body was relative to B at the start of the step.
    const Vec3 start = rootA->getAbsolutePosition() - (speedA - speedB) * timeStep;
    const unsigned int tested = sweptVertices(mesh->getVertexCount());
    const geom::CollisionVertex* vertices = mesh->getVertices();
    physicsStatistics.statCheckVectors += static_cast<float>(tested);
    // The sweeps all begin at the start: the collider answers them a batch at a time, sharing what it can.
    Vec3 ends[kSweepBatch];
    geom::VectorHit hits[kSweepBatch];
    for (unsigned int i = 0; i < tested && vertices; ++i) {
        const unsigned int slot = i % kSweepBatch;
        // A new batch is swept when the slot wraps to 0. 40 vertices give batches of 16, 16 and 8;
        // without the cut at the end, vertices past the mesh would be read.
        if (slot == 0) {
            const unsigned int batch = std::min(kSweepBatch, tested - i);
            for (unsigned int k = 0; k < batch; ++k) {
                transformationA.rotateVec(vertices[i + k].mPosition, ends[k]);
                ends[k] += positionA;
                // The array serves all batches, so the hits of the last one are wiped before the
                // next sweep.
                hits[k] = geom::VectorHit();
            }
            collider->getFanDistancesToGeometry(false, transformationB, start, ends, batch, hits);
        }
        if (!hits[slot].hit)
            continue;
        Vec3 n = hits[slot].normal;
        const Vec3 p = hits[slot].point;
        float depth = hits[slot].depth;
        const float distance = hits[slot].distance;
        const int material = hits[slot].material;
        // Projectiles pass through surfaces that are not solid; other objects still collide with
        // them.
        if (!isSolidMaterial(material) && isProjectile(a))
            continue;
        const int materialA = vertices[i].mTag;
        const Vec3 u = tangentSpeed(nodeA, p) - tangentSpeed(rootNodeB, p);
        // Contacts faster than about 0.32 (the root of 0.1) are reported to both objects, and
        // either can refuse the contact by returning false. A is asked first; if it refuses, B is
        // not told. Slower contacts go straight to the impulses.
        if (u.dot(u) > 0.1f) {
            if (!a->handleCollision(b, u, n, p - positionA, materialA, material))
                continue;
            if (!b->handleCollision(a, -u, n, p - positionB, material, materialA))
                continue;
        }
        if (soldier && i > 0) {
            // A soldier's other vertices are pushed back towards where it came from; near its feet'
            // height the contact is a wall.
            n = start - p;
            if (std::abs(positionA.y - p.y) < 0.65f)
                n.y = 0;
            else
                depth = distance;
            // The correction is normal times depth, so the normal must have length 1 again. For
            // example, (3, 0.5, 4) loses its y, has length 5 and becomes (0.6, 0, 0.8).
            normalizeContactNormal(n);
        }
        if (a->getPhysicsNode() && d != 0)
            responseA->impulseOn(p - positionA, u * d, n, depth * d, materialA, material);
        // The negative e turns both the speed and the depth round, which pushes B against the
        // normal. The materials may keep their order, as impulseOn averages the pair.
        if (nodeB && e != 0)
            responseB->impulseOn(p - positionB, u * e, n, depth * e, materialA, material);
    }
}

// Keeps two soldiers 1 apart by setting their positions directly, without impulses. A's bounding
// box stands for both when their heights are compared, and soldiers whose heights do not overlap
// are left alone.
void ResponsePhysics::separateSoldiers(IObject* a, IObject* b) {
    IGeometry* geometry = getGeometry(a);
    if (!geometry)
        return;
    const LocalBoundingBox& box = geometry->getBoundingBox();
    const Pos3 positionA = a->getAbsoluteTransformation().at(3);
    const Pos3 positionB = b->getAbsoluteTransformation().at(3);
    if (box.getMin().y + positionA.y > box.getMax().y + positionB.y ||
        box.getMax().y + positionA.y < box.getMin().y + positionB.y)
        return;
    const Vec3 apart = positionB - positionA;
    if (apart.dot(apart) > 1)
        return;
    const float length = std::sqrt(apart.dot(apart));
    // Two soldiers on almost the same spot have no usable direction, so they are parted along z
    // and the division by about zero is avoided.
    const Vec3 direction = length < 0.01f ? Vec3(0, 0, 1) : apart / length;
    Vec3 push = direction * (1 - length);
    // The push stays level, so nobody is lifted or pressed into the ground.
    push.y = 0;
    const bool parentA = a->getParent() != nullptr;
    const bool parentB = b->getParent() != nullptr;
    if (!parentA && !parentB) {
        const Vec3 speedA = a->getPhysicsNode() ? a->getPhysicsNode()->getPositionalSpeed() : Vec3();
        const Vec3 speedB = b->getPhysicsNode() ? b->getPhysicsNode()->getPositionalSpeed() : Vec3();
        const float pushLength = std::sqrt(push.dot(push));
        // The soldier moving faster along the push gives way more, and the floor of 0.9 lets
        // standing ones share evenly. At 0.6 apart the push is 0.4: two standing soldiers move 0.2
        // each, but if A moves at 3 along it, 1.2 against 0.36 gives A about 0.31 and B about
        // 0.09.
        const float kA = std::max(std::abs(speedA.dot(push)), 0.9f * pushLength);
        const float kB = std::max(std::abs(speedB.dot(push)), 0.9f * pushLength);
        // The push is zero when the two are exactly 1 apart or one is straight above the other;
        // the share would be 0 / 0.
        if (kA + kB == 0)
            return;
        const float share = kA / (kA + kB);
        a->setAbsolutePosition(Pos3(a->getAbsolutePosition() - push * share));
        b->setAbsolutePosition(Pos3(b->getAbsolutePosition() + push * (1 - share)));
    } else if (parentB && !parentA) {
        // A soldier attached to a parent stays in place and the free one takes the whole push.
        // When both are attached, neither moves.
        a->setAbsolutePosition(Pos3(a->getAbsolutePosition() - push));
    } else if (parentA && !parentB) {
        b->setAbsolutePosition(Pos3(b->getAbsolutePosition() + push));
    }
}

void ResponsePhysics::checkVsTerrain(float) {
    if ((mCollisionGroups & CGLandscape) || !mObject)
        return;
    geom::ICollisionMesh* mesh = getVertexCollision(0);
    if (!mesh)
        return;
    IPhysicsNode* node = mObject->getPhysicsNode();
    if (!node) {
        debugError() << "Not physicsNode in collisionTest vs. terrain.";
        return;
    }
    const unsigned int count = mesh->getVertexCount();
    const geom::CollisionVertex* vertices = mesh->getVertices();
    geom::ITerrain* terrain = geom::terrainBase;
    if (count == 0 || !vertices || !terrain)
        return;
    const unsigned int tested = isSoldier(mObject) ? std::min(count, 5u) : sweptVertices(count);
    // Contact speeds come from the topmost node, because a part moves with the body that carries
    // it.
    IPhysicsNode* body = topNode(node);
    const Pos3 position = mObject->getAbsolutePosition();
    const Mat4 transformation = mObject->getAbsoluteTransformation();

    // Big objects high above the ground leave the height field alone.
    bool testGround = true;
    IGeometry* geometry = count > 10 ? getGeometry(mObject) : nullptr;
    if (geometry) {
        const LocalBoundingBox& box = geometry->getBoundingBox();
        const float extent = std::max(
            {std::abs(box.getMin().x), std::abs(box.getMax().x), std::abs(box.getMin().y), std::abs(box.getMax().y)});
        // 1.43 is just over the square root of 2, so below the cap of 30 the clearance covers the
        // distance of the box's corners from its forward axis, at whatever roll. An extent of 2
        // gives 2.86; an extent of 25 gives 35.75, cut to 30.
        const float clearance = std::min(1.43f * extent, 30.0f);
        const Vec3 forward = getTransformation(mObject).at(2);
        const Vec3 front = position + forward * box.getMax().z;
        const Vec3 back = position + forward * box.getMin().z;
        // Both the nose and the tail must be clear. One end near the ground is enough to test the
        // vertices.
        testGround = !(front.y - terrain->getHeight(front.x, front.z) > clearance &&
                       back.y - terrain->getHeight(back.x, back.z) > clearance);
    }

    float lowest = 9999.0f;
    bool intersecting = false;
    Vec3 contactSum;
    int contacts = 0;
    for (unsigned int i = 0; i < tested; ++i) {
        Vec3 vertex;
        transformation.rotateVec(vertices[i].mPosition, vertex);
        vertex += position;
        // Gathered even when the ground is not tested, since the water test after the loop needs
        // it.
        lowest = std::min(lowest, vertex.y);
        if (!testGround)
            continue;
        Vec3 groundNormal;
        const float height = terrain->getHeightAndNormal(vertex.x, vertex.z, groundNormal);
        if (vertex.y - height > 0)
            continue;
        // The contact lies on the ground straight above the sunken vertex. The depth passed on is
        // zero or negative: a vertex at 4.8 over ground at 5 gives -0.2, which impulseOn turns
        // into a push of 0.2 along the normal.
        const Vec3 contact(vertex.x, height, vertex.z);
        const Vec3 u = body->getTangentSpeed(Pos3(contact));
        intersecting = true;
        const int ownMaterial = vertices[i].mTag;
        const int groundMaterial = terrain->getMaterial(contact.x, contact.z);
        // The result is ignored here, so the object cannot refuse the ground as it can another
        // object.
        if (u.dot(u) > 0.1f)
            mObject->handleCollision(nullptr, u, groundNormal, contact - position, ownMaterial, groundMaterial);
        impulseOn(contact - position, u, groundNormal, vertex.y - height, ownMaterial, groundMaterial);
        contactSum += contact;
        ++contacts;
    }

    const float water = terrain->getWaterLevel(position.x, position.z);
    // Water gives no impulse: it sets the depth of the lowest vertex and is reported on each test,
    // whatever the speed. The reported point is an offset on the surface, level with the object's
    // centre line.
    if (lowest < water) {
        node->setUnderWater(water - lowest);
        mObject->handleCollision(nullptr, body->getPositionalSpeed(), Vec3(0, 1, 0), Vec3(0, water - position.y, 0),
            vertices[0].mTag, kWaterMaterial);
    } else {
        node->setUnderWater(0);
    }
    // Both results are for getIsIntersectingTerrain. The point is a world position, the mean of
    // the touching vertices, or zero without contact.
    mIntersectingTerrain = intersecting;
    mTerrainContactPoint = contacts ? contactSum / static_cast<float>(contacts) : Vec3();
}

}  // namespace quor::tal2::world
