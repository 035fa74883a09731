/*
 * Exercises the records through which each side knows an AI object: the truth for the object's own
 * side, a perception for the other, or one shared record for both. Tests build an AI object on a
 * world object, run its init and then read handles, which the record table resolves, while fake
 * grids count what enters, leaves and moves. Init also ties secondary objects in the tree below to
 * their primary, so those secondaries have to exist before it runs. The later tests cover an AI
 * reset, a full table, reference counts and spawner queries.
 */
#include "game/ai/world/AIObjectKinds.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/IPIPhysical.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "world/api/ICompositeObject.h"

#include <vector>

namespace tarvos::test {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;

class AIObjects : public AIWorldTest {
protected:
    // The fixture keeps the template, so the reference stays good until the AI objects made with
    // it are gone.
    FakeAITemplate& kind(bool shared = false, bool secondary = false) {
        FakeAITemplate& made = make<FakeAITemplate>();
        made.commonKnowledge = shared;
        made.secondary = secondary;
        return made;
    }
    // The cast relies on kind() leaving both flags false. The object comes back with its init
    // already run, so anything init should find, such as a secondary below it, has to be made
    // first.
    AIObjectReal* real(int side, CompositeObject* object = nullptr) {
        auto* ai = static_cast<AIObjectReal*>(aiObject(kind(), object ? object : worldObject(), side));
        ai->init();
        return ai;
    }
    // Gives -1 for a handle without a record, so a comparison with a sort fails instead of reading
    // through null.
    int sortOf(unsigned int handle) {
        Information* found = record(handle);
        return found ? found->getInformationSort() : -1;
    }
};

TEST_F(AIObjects, ANeutralRealObjectGetsRecordsOnlyWhenASideAsks) {
    AIObjectReal* ai = real(0);
    for (int side = 0; side < 3; ++side)
        EXPECT_EQ(ai->getHandleOfSide(side), 0xFFFFFFFFu);
    // This request makes the record; the handle lookups above made none, though init had already
    // run.
    const unsigned int seen = ai->getInformation(1);
    EXPECT_EQ(sortOf(seen), ISKnown);
    EXPECT_EQ(ai->getHandle(record(seen)), seen);
    EXPECT_EQ(ai->getInformation(5), 0xFFFFFFFFu) << "no side beyond 2";
}

// Asking again has to return the same handles, and each handle sits in the grid of the side it
// belongs to.
TEST_F(AIObjects, ATeamObjectHasTheTruthForItsSideAndAPerceptionForTheOther) {
    AIObjectReal* ai = real(1);
    const unsigned int own = ai->getInformation(1), other = ai->getInformation(2);
    EXPECT_NE(own, other);
    EXPECT_EQ(sortOf(own), ISReal);
    EXPECT_EQ(sortOf(other), ISKnown);
    EXPECT_EQ(ai->getInformation(1), own);
    EXPECT_EQ(ai->getInformation(2), other);
    EXPECT_TRUE(environment.objects(1).has(own));
    EXPECT_TRUE(environment.objects(2).has(other));
}

// Handles stay with their sides while the records change places. Before the change, handle one
// leads to the truth and handle two to a perception; after setSide(2), handle two leads to the
// very same truth object and handle one to a perception.
TEST_F(AIObjects, ASideChangeSwapsTheRecordsUnderTheSameHandlesAndSpreadsOverTheTree) {
    CompositeObject* tank = worldObject();
    CompositeObject* turret = worldObject(Pos3(0, 1, 0), tank);
    // Made before the tank's AI object, whose init walks the tree and registers it. The side given
    // here is 0, so the 2 read at the end can only have come through the primary.
    AIObject* secondary = aiObject(kind(false, true), turret, 0);
    AIObjectReal* ai = real(1, tank);
    ASSERT_EQ(secondary->getPrimaryObject(), ai);
    const unsigned int one = ai->getInformation(1), two = ai->getInformation(2);
    Information* truth = record(one);

    ai->setSide(2);
    EXPECT_EQ(ai->getInformation(2), two);
    EXPECT_EQ(ai->getInformation(1), one);
    EXPECT_EQ(record(two), truth);
    EXPECT_EQ(sortOf(one), ISKnown);
    EXPECT_TRUE(environment.objects(2).has(two));
    EXPECT_EQ(secondary->getSide(), 2);
    EXPECT_FALSE(environment.objects(2).has(secondary->getInformation(2))) << "a secondary enters no grid";
}

TEST_F(AIObjects, ASideChangeResetsTheUnitsExitTimeOnlyWhenTheSideDiffers) {
    FakeAITemplate& tank = kind();
    AIObject* ai = aiObject(tank, worldObject(), 1);
    auto* unit = new AIObjectUnit(ai, &make<FakeUnitTemplate>());
    ai->addPlugIn(unit);
    ai->init();
    unit->setTimeLastPlayerExited(5.0f);
    const unsigned int handle = ai->getInformation(1);
    // The same side again has to leave both the exit time and the handle alone; the change to side
    // 2 below puts the time back to -1000.
    ai->setSide(1);
    EXPECT_FLOAT_EQ(unit->getTimeLastPlayerExited(), 5.0f);
    EXPECT_EQ(ai->getInformation(1), handle);
    ai->setSide(2);
    EXPECT_FLOAT_EQ(unit->getTimeLastPlayerExited(), -1000.0f);
}

// With common knowledge, sides 0, 1 and 2 all get one handle, and it leads to the truth even for
// the side that the object has just left.
TEST_F(AIObjects, ASharedObjectHasOneHandleInSideZerosGrid) {
    AIObject* ai = aiObject(kind(true), worldObject(), 1);
    ai->init();
    const unsigned int handle = ai->getInformation(1);
    EXPECT_EQ(ai->getInformation(2), handle);
    EXPECT_EQ(ai->getInformation(0), handle);
    EXPECT_TRUE(environment.objects(0).has(handle));
    ai->setSide(2);
    EXPECT_EQ(ai->getInformation(1), handle);
    EXPECT_EQ(sortOf(handle), ISReal);
}

TEST_F(AIObjects, LeavingAndReturningToTheGridHappenOnceEach) {
    for (bool shared : {false, true}) {
        AIObject* ai = aiObject(kind(shared), worldObject(), 1);
        ai->init();
        FakeInformationGrid& grid = environment.objects(shared ? 0 : 1);
        const unsigned int handle = ai->getInformation(1);
        // Counted after init, so its own insertion stays out of the differences. Two removals and
        // two insertions then have to add just one to each counter.
        const int adds = grid.adds, removes = grid.removes;
        ai->removeFromGrid();
        ai->removeFromGrid();
        EXPECT_FALSE(grid.has(handle));
        ai->reInsertInGrid();
        ai->reInsertInGrid();
        EXPECT_TRUE(grid.has(handle));
        EXPECT_EQ(grid.removes - removes, 1) << shared;
        EXPECT_EQ(grid.adds - adds, 1) << shared;
    }
}

TEST_F(AIObjects, DeletingTheOwnRecordLeavesTheGridAndANewOneComesBack) {
    AIObjectReal* ai = real(1);
    const unsigned int old = ai->getInformation(1);
    // The handle dies with its record, so the next request has to hand out a different one. A move
    // must then be reported to the grid under the new handle, which is why the last moved entry is
    // compared.
    ai->deleteInformation(1);
    EXPECT_FALSE(environment.objects(1).has(old));
    EXPECT_EQ(record(old), nullptr);
    const unsigned int renewed = ai->getInformation(1);
    EXPECT_NE(renewed, old);
    EXPECT_TRUE(environment.objects(1).has(renewed));
    ai->positionChanged();
    EXPECT_EQ(environment.objects(1).moved.back(), renewed);
}

// Children in tree order: a secondary, a primary, another secondary; the walk stops at the primary.
TEST_F(AIObjects, TheRegistrationWalkStopsAtAPrimaryAndASecondInitAddsNothing) {
    CompositeObject* root = worldObject();
    for (int i = 0; i < 3; ++i)
        worldObject(Pos3(float(i), 0, 0), root);
    std::vector<quor::tal2::world::IObject*> chain;
    // The order is read from the tree instead of being assumed to follow creation, because the
    // expectations depend on which child comes second.
    for (quor::tal2::world::IObject* child = root->getChild(); child; child = child->getSibling())
        chain.push_back(child);
    ASSERT_EQ(chain.size(), 3u);
    std::vector<AIObject*> parts;
    // Only index 1 is a primary. The walk takes parts[0], stops at parts[1] and never reaches
    // parts[2], which therefore stays without a primary.
    for (int i = 0; i < 3; ++i)
        parts.push_back(aiObject(kind(false, i != 1), static_cast<CompositeObject*>(chain[i]), 0));
    AIObject* primary = aiObject(kind(), root, 0);
    primary->init();
    primary->init();
    // Carries the place of the walk from one call to the next, so both calls need the same
    // variable.
    int it = 0;
    std::vector<AIObject*> registered;
    for (AIObject* s = primary->getFirstSecondaryObject(it); s; s = primary->getSecondaryObject(it))
        registered.push_back(s);
    EXPECT_EQ(registered, std::vector<AIObject*>{parts[0]});
    EXPECT_EQ(parts[2]->getPrimaryObject(), nullptr);
}

// Each order of destruction is followed by calls on the survivor, which would reach the destroyed
// partner if the link between them were still there.
TEST_F(AIObjects, PrimaryAndSecondaryLeaveEachOtherWhicheverGoesFirst) {
    for (bool primaryFirst : {true, false}) {
        CompositeObject* tank = worldObject();
        AIObject* secondary = aiObject(kind(false, true), worldObject(Pos3(0, 1, 0), tank), 0);
        AIObject* primary = aiObject(kind(), tank, 0);
        FakePhysicalTemplate& hull = make<FakePhysicalTemplate>();
        hull.health = 250.0f;
        primary->addPlugIn(new AIObjectPhysical(primary, &hull));
        primary->init();
        ASSERT_TRUE(primary->hasSecondaryPosition());
        // Only the primary has a physical part, so the 250 read through the secondary's record
        // shows that the view found its way there.
        Information* seen = record(secondary->getInformation(2));
        auto* body = seen ? dynamic_cast<IPIPhysical*>(seen->getPlugIn(IPTPhysical)) : nullptr;
        ASSERT_NE(body, nullptr) << "a secondary's physical view reads its primary's part";
        EXPECT_FLOAT_EQ(body->getMaxHealth(), 250.0f);
        if (primaryFirst) {
            destroy(primary);
            EXPECT_EQ(secondary->getPrimaryObject(), nullptr);
            EXPECT_EQ(seen->getPlugIn(IPTPhysical), nullptr) << "the view goes with the part it read";
            seen->setTime(100.0f);
            secondary->setSide(1);
            EXPECT_EQ(secondary->getSide(), 1);
        } else {
            destroy(secondary);
            EXPECT_FALSE(primary->hasSecondaryPosition());
            // A side change spreads to the registered secondaries, so this call would touch the
            // destroyed one if it were still listed.
            primary->setSide(1);
        }
    }
}

// The fresh object gets its record before the old ones die, so that their deaths, which give up
// handles of the former table, have a live record they could wrongly take.
TEST_F(AIObjects, AnAIResetLeavesOldHandlesDeadAndOldDeathsHarmless) {
    AIObjectReal* old = real(1);
    AIObjectReal* mover = real(1);
    const unsigned int oldOwn = old->getInformation(1), moverOther = mover->getInformation(2);
    aiReset();
    EXPECT_EQ(record(oldOwn), nullptr);
    AIObjectReal* fresh = real(1);
    const unsigned int freshOwn = fresh->getInformation(1);
    // The mover's side-2 handle names a slot of the old table: its truth goes under a new handle.
    mover->setSide(2);
    EXPECT_NE(mover->getInformation(2), moverOther);
    EXPECT_EQ(sortOf(mover->getInformation(2)), ISReal);
    destroy(old);
    destroy(mover);
    EXPECT_EQ(sortOf(freshOwn), ISReal);
    EXPECT_EQ(fresh->getInformation(1), freshOwn);
}

TEST_F(AIObjects, AFullTableGivesHandleZeroAndTheRecordGoes) {
    std::vector<unsigned int> taken;
    // Dummies take every slot, so the request below finds no room and returns 0, which differs
    // from the 0xFFFFFFFF of a side without a record.
    for (int i = 0; i < InformationManager::kSlots; ++i)
        taken.push_back(records().insert(new InformationDummy(Pos3(0, 0, 0), 0, 0)));
    AIObjectReal* ai = real(0);
    EXPECT_EQ(ai->getInformation(1), 0u);
    // The record has to be looked up and deleted while its handle still finds it; remove then
    // frees the slot.
    delete record(taken[7]);
    records().remove(taken[7]);
    EXPECT_EQ(sortOf(ai->getInformation(1)), ISKnown) << "the next request tries again";
}

TEST_F(AIObjects, AnAIObjectAnswersItsThreeInterfacesWithoutAReferenceAndHoldsItsTemplate) {
    FakeAITemplate& tank = kind();
    // Reads the reference count without changing it: addRef returns the count with the extra
    // reference, hence the minus one, and release takes that reference back.
    const auto shares = [&tank] {
        const int count = tank.share->addRef() - 1;
        tank.share->release();
        return count;
    };
    const int alone = shares();
    AIObject* ai = aiObject(tank, worldObject(), 0);
    EXPECT_EQ(shares(), alone + 1) << "a registry reset leaves no object on a destroyed template";
    // The count returned here is the yardstick for the queries: release gives count - 1 only if
    // none of them added a reference.
    const int count = ai->addRef();
    for (unsigned int iid : {1u, 9990001u, 50043u})
        EXPECT_NE(ai->queryInterface(iid), nullptr) << iid;
    EXPECT_EQ(ai->queryInterface(9990004u), nullptr);
    EXPECT_EQ(ai->release(), count - 1);
    EXPECT_EQ(ai->getSoldierPose(), 0);
    EXPECT_FALSE(ai->setPosition(Pos3(1, 1, 1), 2));
    EXPECT_TRUE(ai->setPosition(Pos3(1, 1, 1), 0));
    destroy(ai);
    EXPECT_EQ(shares(), alone);
}

TEST_F(AIObjects, SpawnerQueriesGoThroughTheVehicleAbove) {
    // With no vehicle above, the queries answer false and null, and the release call must simply
    // do nothing harmful.
    AIObject* loose = real(0);
    EXPECT_FALSE(loose->getObjectSpawnerHolding());
    EXPECT_EQ(loose->getObjectSpawner(), nullptr);
    loose->releaseObjectFromSpawner();

    auto* jeep = new VehicleOf<CompositeObject>(makeTemplate("jeep"));
    jeep->holding = true;
    jeep->spawnerId = 12;
    // The seat has no spawner data of its own, so the true below comes from the jeep, its parent
    // in the tree.
    AIObject* seat = aiObject(kind(false, true), worldObject(Pos3(0, 1, 0), jeep), 0);
    EXPECT_TRUE(seat->getObjectSpawnerHolding());
    EXPECT_EQ(seat->getObjectSpawner(), nullptr) << "no spawner of that id";
    destroy(seat);
}

}  // namespace
}  // namespace tarvos::test
