/*
 * Runs a step as tests first and solving second: the point responses are tested, then the mobile
 * chains, and only then are the gathered contacts of both lists solved. Given an object, update
 * does the same for that one alone, which serves nodes with a separate physics update. Two pieces
 * of shared state tie the tests together: the candidate list, filled for a body and reused by its
 * parts, and the pass stamp, which keeps a mobile pair from being tested again from its other
 * side. The stamp works only if reset is called between passes.
 */
#include "world/physics/ResponsePhysicsManager.h"

#include "core/Debug.h"
#include "core/IModule.h"
#include "geom/api/IGeometry.h"
#include "geom/api/ITerrain.h"
#include "world/api/IObjectManager.h"
#include "world/api/PhysicsStatistics.h"
#include "world/object/ObjectPredicator.h"
#include "world/object/ObjectTree.h"
#include "world/physics/CollisionKinds.h"

namespace quor::tal2::world {

// Starts above the 0 of a new mobile response, so that one does not count as already tested.
unsigned int collisionCheckedCounter = 1;

namespace {

// The friction step's six values; the friction does not use them.
void solveAndAddFriction(IResponsePhysics* response, IPhysicsNode* node) {
    response->solveImpulse(node);
    response->addFriction(node, 0.45f, 0.9f, 0.45f, 2, 0, 0);
}

bool isUsable(IObject* object) {
    return object && !(object->getFlags() & OFIsDisabled) && (object->getFlags() & OFHasCollision);
}

bool isRestingNode(IPhysicsNode* node) { return !node || !node->getIsMobile() || node->isSleeping(); }

// dt |v|^2 / 4 of the node's speed: how far the side may reach this step.
float reach(IPhysicsNode* node, float timeStep) {
    // Grows with the square of the speed: at speed 20 and a step of 0.05 it is 0.05 * 400 * 0.25 =
    // 5. Above speed 4 it exceeds the distance travelled in the step.
    if (!node)
        return 0;
    const Vec3& speed = node->getPositionalSpeed();
    return timeStep * speed.dot(speed) * 0.25f;
}

// The next member of a candidate's walk: the object of its response's chain successor.
IObject* nextInChain(IResponsePhysics* response) {
    // Asking a root's response rebuilds a stale chain on the way, so the walk has to begin at the
    // root.
    IResponsePhysics* next = response->getNextToCheck();
    return next ? next->getObject() : nullptr;
}

// Neither both below 0.45 in radius, nor further apart than their radii and reaches.
bool withinReach(IObject* a, IObject* rootA, IObject* b, IObject* rootB, float timeStep) {
    const float radiusA = a->getBoundingRadius();
    const float radiusB = b->getBoundingRadius();
    if (radiusA < 0.45f && radiusB < 0.45f)
        return false;
    // Radii are those of the tested parts, reaches those of their roots, whose speed carries the
    // parts. Radii 1 and 2 with reaches 5 and 0 give 8, so centres 7 apart pass: 64 >= 49.
    const float sum =
        radiusA + radiusB + reach(rootA->getPhysicsNode(), timeStep) + reach(rootB->getPhysicsNode(), timeStep);
    const Vec3 apart = b->getAbsolutePosition() - a->getAbsolutePosition();
    return sum * sum >= apart.dot(apart);
}

// Both meshes have at most three vertices: point-like objects are not tested against each other.
bool bothTiny(IResponsePhysics* ra, IResponsePhysics* rb) {
    // Both meshes are left switched to level 0. A missing mesh makes the pair count as not tiny.
    geom::ICollisionMesh* meshA = ra->getVertexCollision(0);
    geom::ICollisionMesh* meshB = rb->getVertexCollision(0);
    return meshA && meshB && meshA->getVertexCount() <= 3 && meshB->getVertexCount() <= 3;
}

// Each usable member of the chains of the list's usable components, the component first.
template <class F>
void forEachChainMember(const ResponsePhysicsList& list, F visit) {
    for (IResponsePhysics* response = list.mFirst; response; response = response->mNext) {
        // An unusable component skips its whole chain here, while an unusable member further on is
        // only passed over. mNext is read after the visits, so a visit must not take the component
        // off the list.
        if (!isUsable(response->getObject()))
            continue;
        for (IResponsePhysics* member = response; member; member = member->getNextToCheck())
            if (isUsable(member->getObject()))
                visit(member, member->getObject());
    }
}

}  // namespace

IBase* ResponsePhysicsManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<ResponsePhysicsManager>(iid, outer);
}

ResponsePhysicsList* ResponsePhysicsManager::listOf(IResponsePhysics* response) {
    switch (response->getClassID()) {
    case CID_ResponsePhysics:
        return &mMobile;
    case CID_PointResponsePhysics:
        return &mPoint;
    // Static responses are in no list, so the passes meet them only as candidates of other
    // objects.
    default:
        return nullptr;
    }
}

void ResponsePhysicsManager::addObject(IObject* object) {
    IResponsePhysics* response = object ? object->mResponsePhysics.get() : nullptr;
    if (ResponsePhysicsList* list = response ? listOf(response) : nullptr)
        response->pushBackOnList(*list);
}

void ResponsePhysicsManager::removeObject(IObject* object) {
    // The list is found through the attached response, so this has to run before the component is
    // detached.
    IResponsePhysics* response = object ? object->mResponsePhysics.get() : nullptr;
    if (ResponsePhysicsList* list = response ? listOf(response) : nullptr)
        response->removeFromList(*list);
}

geom::IVectorCollider* ResponsePhysicsManager::getTerrainVectorCollider() {
    // A new level's terrain replaces the old one; the kept collider must not outlive its terrain.
    if (mTerrain.get() != geom::terrainBase) {
        mTerrain = SmartPtr<geom::ITerrain>(addRefed(geom::terrainBase));
        mTerrainCollider =
            mTerrain ? static_cast<geom::IVectorCollider*>(mTerrain->queryInterface(geom::IID_IVectorCollider))
                     : nullptr;
    }
    // Null without a terrain, so callers have to check.
    return mTerrainCollider;
}

void ResponsePhysicsManager::update(float timeStep, IObject* object) {
    if (object) {
        IPhysicsNode* node = isUsable(object) ? object->getPhysicsNode() : nullptr;
        if (!node)
            return;
        IResponsePhysics* response = object->mResponsePhysics.get();
        // One behind the current stamp, so others may still test against this object. It stays
        // that way if the node sleeps; otherwise checkObjectVsObjects stamps it again.
        if (response)
            response->setCollisionChecked(collisionCheckedCounter - 1);
        if (!node->isSleeping()) {
            checkObjectVsObjects(timeStep, object);
            if (response)
                response->checkVsTerrain(timeStep);
        }
        // A sleeping node is solved too, since other objects' tests may have given it contacts.
        if (response)
            solveAndAddFriction(response, node);
        return;
    }
    // No response is solved before all tests are done, because a later pair can still hand
    // contacts to a response tested earlier.
    testPointPass(timeStep);
    testMobilePass(timeStep);
    solvePasses();
}

void ResponsePhysicsManager::testPointPass(float timeStep) {
    for (IResponsePhysics* response = mPoint.mFirst; response; response = response->mNext) {
        IObject* object = response->getObject();
        if (!isUsable(object))
            continue;
        IPhysicsNode* node = object->getPhysicsNode();
        if (!node) {
            debugError() << "no physicsNode!";
            continue;
        }
        // Such a node gets its tests from update called with its object.
        if (node->getHasSeparatePhysicsUpdate())
            continue;
        checkObjectVsObjects(timeStep, object);
        response->checkVsTerrain(timeStep);
    }
}

void ResponsePhysicsManager::testMobilePass(float timeStep) {
    forEachChainMember(mMobile, [&](IResponsePhysics* member, IObject* object) {
        IPhysicsNode* node = object->getPhysicsNode();
        if (!node)
            debugError() << "no physicsNode!";
        else if (!node->getHasSeparatePhysicsUpdate() && !node->isSleeping()) {
            // The chain yields the body before its parts, which is what lets the parts reuse its
            // candidates.
            checkObjectVsObjects(timeStep, object);
            member->checkVsTerrain(timeStep);
        }
    });
}

void ResponsePhysicsManager::solvePasses() {
    for (IResponsePhysics* response = mPoint.mFirst; response; response = response->mNext) {
        IObject* object = response->getObject();
        if (isUsable(object))
            response->solveImpulse(object->getPhysicsNode());
    }
    forEachChainMember(mMobile, [](IResponsePhysics* member, IObject* object) {
        IPhysicsNode* node = object->getPhysicsNode();
        // Sleeping nodes are not left out here, unlike in the test pass, so a contact from a
        // moving object still reaches them.
        if (node && !node->getHasSeparatePhysicsUpdate())
            solveAndAddFriction(member, node);
    });
}

void ResponsePhysicsManager::getCollisionObjects(IObject* object, float radius, float timeStep) {
    IObject* root = getRootParent(object);
    IPhysicsNode* node = root ? root->getPhysicsNode() : nullptr;
    if (!node) {
        debugError() << "No physicsNodeComp!";
        return;
    }
    if (!objectManager)
        return;
    ObjectFlagPredicator roots(OFIsRoot | OFHasCollision);
    const Vec3 travel = node->getPositionalSpeed() * timeStep;
    const Pos3 position = object->getAbsolutePosition();
    // A point is searched along its path, from one step back to its present position; the radius
    // is not used.
    if (object->mResponsePhysics && object->mResponsePhysics->getClassID() == CID_PointResponsePhysics) {
        mCandidates.clear();
        objectManager->getObjectsFromGrid(Pos3(position - travel), travel, mCandidates, &roots, false);
    } else {
        // Centred on the middle of the path. With h as half the travel, the margin is h * h + 1,
        // which is never below h, so both ends of the path are covered. Radius 2 and travel 2 give
        // 2 + 1 + 1 = 4, where 3 would just reach.
        objectManager->getObjectsFromGrid(Pos3(position - travel * 0.5f), radius + travel.dot(travel) * 0.25f + 1,
            mCandidates, &roots);
    }
    physicsStatistics.statCheckObjects += static_cast<float>(mCandidates.size());
}

void ResponsePhysicsManager::checkObjectVsObjects(float timeStep, IObject* a) {
    IResponsePhysics* ra = a->mResponsePhysics.get();
    if (!ra) {
        debugError() << "No response component!";
        return;
    }
    const unsigned int groups = ra->getCollisionGroups();
    // Stamped before the pairs are walked, so a partner whose turn comes later in this pass finds
    // the stamp and leaves the pair alone.
    ra->setCollisionChecked(collisionCheckedCounter);
    const bool point = ra->getClassID() == CID_PointResponsePhysics;
    // A part searches for itself only when the list was marked dirty, so one updated out of turn
    // depends on resetCachedCollisionObjects.
    if (point || !a->getParent() || mCandidatesDirty) {
        // Parts reuse the search their body made just before them.
        if (!point)
            mCandidatesDirty = false;
        mCandidates.clear();
        getCollisionObjects(a, point ? 0.0f : a->getBoundingRadius(), timeStep);
    }
    IObject* rootA = getRootParent(a);
    const bool aResting = isRestingNode(rootA->getPhysicsNode());
    // Indexes: a collision handler may not search, but the list must not be walked by iterators anyway.
    for (std::size_t i = 0; i < mCandidates.size(); ++i) {
        IObject* candidate = mCandidates[i];
        if (point && candidate == a)
            continue;
        for (IObject* b = candidate; b;) {
            IResponsePhysics* rb = b->mResponsePhysics.get();
            if (!rb) {
                // A chain member without a response ends the walk of its candidate.
                debugError() << "No response!";
                break;
            }
            // Fetched before the test, so the walk does not depend on what a collision does to b.
            IObject* next = nextInChain(rb);
            IObject* rootB = getRootParent(b);
            // One shared group bit rules a pair out: groups 6 and 4 share bit 4 and are skipped, 6
            // and 1 are tested. Points ignore the stamp, resting and reach. For the others, two
            // resting roots are skipped, and so are two parts, since one side has to be
            // parentless.
            if (point) {
                if (rootB != a && !(groups & rb->getCollisionGroups()) && !(b->getFlags() & OFIsDisabled))
                    ra->checkObjectVsObject(a, b, timeStep, 1);
            } else if (b != a && rootB != rootA && !(aResting && isRestingNode(rootB->getPhysicsNode())) &&
                       !(b->getFlags() & OFIsDisabled) && rb->getCollisionChecked() != collisionCheckedCounter &&
                       !(groups & rb->getCollisionGroups()) && (!a->getParent() || !b->getParent())) {
                if (withinReach(a, rootA, b, rootB, timeStep) && !bothTiny(ra, rb))
                    respond(a, ra, b, rb, timeStep);
            }
            b = next;
        }
    }
}

void ResponsePhysicsManager::respond(IObject* a, IResponsePhysics* ra, IObject* b, IResponsePhysics* rb,
    float timeStep) {
    // A static side never responds to a mobile one, so the other side takes the full weight.
    if (rb->getClassID() == CID_StaticResponsePhysics) {
        ra->checkObjectVsObject(a, b, timeStep, 1);
        return;
    }
    if (ra->getClassID() == CID_StaticResponsePhysics) {
        rb->checkObjectVsObject(b, a, timeStep, 1);
        return;
    }
    IObject* rootA = getRootParent(a);
    IObject* rootB = getRootParent(b);
    // Sizes and soldiers are judged by the roots, not by the parts that may touch.
    const float radiusA = rootA->getBoundingRadius();
    const float radiusB = rootB->getBoundingRadius();
    const bool soldierA = isSoldier(rootA);
    const bool soldierB = isSoldier(rootB);
    const bool aSmaller = radiusA < radiusB;
    // One side responds alone when its root is at most a quarter of the other's size: 1 against 4
    // does, 1 against 3 shares the response.
    const bool alone = soldierA || soldierB || (aSmaller ? radiusA <= 0.25f * radiusB : radiusB <= 0.25f * radiusA);
    if (alone) {
        // The smaller side gives way, a soldier always.
        const bool aResponds = aSmaller ? !soldierB : soldierA;
        // A soldier responds even to a smaller object. Between two soldiers the larger one
        // responds, and a does when the radii are equal.
        if (aResponds)
            ra->checkObjectVsObject(a, b, timeStep, 1);
        else
            rb->checkObjectVsObject(b, a, timeStep, 1);
    } else if (aSmaller) {
        // The halves add up to the weight a lone side gets. The smaller root goes first in both
        // branches, so the order does not depend on which side was a, except that b goes first on
        // equal radii.
        ra->checkObjectVsObject(a, b, timeStep, 0.5f);
        rb->checkObjectVsObject(b, a, timeStep, 0.5f);
    } else {
        rb->checkObjectVsObject(b, a, timeStep, 0.5f);
        ra->checkObjectVsObject(a, b, timeStep, 0.5f);
    }
}

}  // namespace quor::tal2::world
