#pragma once
// ResponsePhysicsManager: runs the collision passes of every physics step. It lists the mobile and the
// point responses, finds for each colliding object the objects near its path, decides which side of a
// pair responds and with what weight, lets the terrain test run, and then has every response turn its
// contacts into corrections and friction. Main thread only: the candidate list is shared by all searches.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "world/api/IResponsePhysics.h"

#include <vector>

namespace quor::tal2::geom {
class ITerrain;
}

namespace quor::tal2::world {

// The stamp of the current collision pass; reset starts a new one.
extern unsigned int collisionCheckedCounter;

class ResponsePhysicsManager : public RefCounted<IResponsePhysicsManager> {
public:
    static IBase* create(unsigned int iid, IBase* outer);

    void addObject(IObject* object) override;
    void removeObject(IObject* object) override;
    void update(float timeStep, IObject* object) override;
    void reset() override { ++collisionCheckedCounter; }
    void resetCachedCollisionObjects() override { mCandidatesDirty = true; }
    // The current terrain's distance query; looked up again only when the terrain changed.
    geom::IVectorCollider* getTerrainVectorCollider() override;

    // Tests the object against the objects near its path, choosing the responding side of each pair.
    void checkObjectVsObjects(float timeStep, IObject* object);
    // Fills the candidate list: root objects that collide near the path of the object's root this step.
    void getCollisionObjects(IObject* object, float radius, float timeStep);
    const std::vector<IObject*>& getCandidates() const { return mCandidates; }

private:
    ~ResponsePhysicsManager() override = default;

    // The list a response of that kind belongs in; null for other kinds.
    ResponsePhysicsList* listOf(IResponsePhysics* response);
    void testPointPass(float timeStep);
    void testMobilePass(float timeStep);
    void solvePasses();
    // One pair of a walk; the side (or sides) chosen respond.
    void respond(IObject* a, IResponsePhysics* ra, IObject* b, IResponsePhysics* rb, float timeStep);

    ResponsePhysicsList mMobile;
    ResponsePhysicsList mPoint;
    bool mCandidatesDirty = false;
    std::vector<IObject*> mCandidates;
    SmartPtr<geom::ITerrain> mTerrain;  // the terrain the collider belongs to
    geom::IVectorCollider* mTerrainCollider = nullptr;
};

}  // namespace quor::tal2::world
