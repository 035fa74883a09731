// The networkable-info manager: ids in creation order never reused, exact names, the active info that
// outlives its deletion, used flags and the used list in id order, the script each info came from, and the
// class factory.
#include "tests/fakes/FakeConsole.h"
#include "tests/support/ScopedSlot.h"
#include "world/replication/NetworkableInfo.h"
#include "world/replication/NetworkableInfoManager.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;
using io::INetworkableInfo;

// Exercises the registry of networkable infos through its interface. Creating an info gives it the
// next id, makes it the active one and records the script the console is running; looking it up
// marks it used, and deleting it frees the name but not the id. The fixture puts a fake console
// into the global slot, so a test picks the recorded script by setting workingFile before the
// creation. Lookups change the used list that later checks see, so their order within a test
// matters.
class NetworkableInfoManagerTest : public ::testing::Test {
protected:
    // Reads the list without marking further infos used, so it can be called between steps.
    std::vector<std::string> usedNames() {
        std::vector<std::string> names;
        for (INetworkableInfo* info : manager->getAllUsedTemplates())
            names.push_back(info->getName());
        return names;
    }

    SmartPtr<io::INetworkableInfoManager> manager{static_cast<io::INetworkableInfoManager*>(
        world::NetworkableInfoManager::create(io::IID_INetworkableInfoManager, nullptr))};
    FakeConsole console;
    // Declared after console, so the global is put back before the fake it points to is destroyed.
    ScopedSlot<io::Console*> consoleSlot{io::mainConsole, &console};
};

TEST_F(NetworkableInfoManagerTest, IdsFollowTheCreationOrderAndAreNeverReused) {
    INetworkableInfo* tank = manager->createNewInfo("Tank");
    INetworkableInfo* jeep = manager->createNewInfo("Jeep");
    ASSERT_NE(tank, nullptr);
    ASSERT_NE(jeep, nullptr);
    EXPECT_EQ(tank->getID(), 0);
    EXPECT_EQ(jeep->getID(), 1);
    manager->deleteInfo(std::string("Jeep"));
    EXPECT_EQ(manager->getInfo(1), nullptr);
    EXPECT_EQ(manager->getInfo("Jeep"), nullptr);
    // Numbering goes on at 2 although 1 is free, so an id kept from a deleted info cannot come to
    // mean another one.
    EXPECT_EQ(manager->createNewInfo("Boat")->getID(), 2);
    EXPECT_EQ(manager->createNewInfo("Jeep")->getID(), 3) << "the name is free again";
    EXPECT_EQ(manager->getInfo(0), tank);

    // Names count exactly.
    EXPECT_EQ(manager->getInfo("Tank"), tank);
    EXPECT_EQ(manager->getInfo("tank"), nullptr);
    EXPECT_EQ(manager->getInfo(""), nullptr);
    EXPECT_EQ(manager->getInfo(7), nullptr);
    // Deleting what is not there does nothing.
    manager->deleteInfo(std::string("Plane"));
    manager->deleteInfo(42);
    manager->deleteInfo(static_cast<const INetworkableInfo*>(nullptr));
    EXPECT_EQ(manager->getInfo("Tank"), tank);
}

TEST_F(NetworkableInfoManagerTest, ATakenNameMakesNothingAndLeavesNoActiveInfo) {
    INetworkableInfo* tank = manager->createNewInfo("Tank");
    tank->setBasePriority(4.0f);
    EXPECT_EQ(manager->getActiveNetworkableInfo(), tank);
    EXPECT_EQ(manager->createNewInfo("Tank"), nullptr);
    // A refused creation clears the active info instead of leaving the earlier one, so callers
    // have to expect null here. The existing Tank keeps its priority of 4.
    EXPECT_EQ(manager->getActiveNetworkableInfo(), nullptr);
    EXPECT_EQ(manager->getInfo("Tank")->getBasePriority(), 4.0f);

    // The active info outlives its deletion, as templates and networkables do.
    INetworkableInfo* boat = manager->createNewInfo("Boat");
    manager->deleteInfo(boat);
    // The manager no longer finds boat, but the raw pointer still works below because the active
    // info keeps the object alive.
    EXPECT_EQ(manager->getActiveNetworkableInfo(), boat);
    boat->setBasePriority(300.0f);
    EXPECT_EQ(boat->getBasePriority(), 255.0f);
    boat->setBasePriority(-5.0f);
    EXPECT_EQ(boat->getBasePriority(), -5.0f);
}

TEST_F(NetworkableInfoManagerTest, TheUsedListHoldsTheInfosLookedUpInIdOrder) {
    for (const char* name : {"A", "B", "C", "D"})
        manager->createNewInfo(name);
    EXPECT_TRUE(usedNames().empty()) << "made, not yet used";
    // C is looked up by name before A is by id, yet the list comes back as A, C: the ids order it,
    // not the lookups.
    manager->getInfo("C");
    manager->getInfo(0);
    EXPECT_EQ(usedNames(), (std::vector<std::string>{"A", "C"}));
    // Asking for the script counts as a use, just as getInfo does.
    manager->getWorkingFolderAndFile("D");
    EXPECT_EQ(usedNames(), (std::vector<std::string>{"A", "C", "D"}));
    // Deletion takes the info out of the used list as well.
    manager->deleteInfo(std::string("C"));
    EXPECT_EQ(usedNames(), (std::vector<std::string>{"A", "D"}));
}

TEST_F(NetworkableInfoManagerTest, EachInfoRemembersTheScriptThatMadeIt) {
    // Read at the moment of creation, so it has to be set first; changing it later leaves infos
    // already made as they are.
    console.workingFile = "objects/vehicles/tank.con";
    manager->createNewInfo("Tank");
    console.workingFile.clear();
    manager->createNewInfo("Typed");
    EXPECT_EQ(manager->getWorkingFolderAndFile("Tank"), "objects/vehicles/tank.con");
    EXPECT_EQ(manager->getWorkingFolderAndFile("Typed"), "");
    EXPECT_EQ(manager->getWorkingFolderAndFile("Missing"), "");
    // The unknown name adds no entry, which leaves Tank and Typed.
    EXPECT_EQ(manager->getAllUsedTemplates().size(), 2u) << "asking for the script marks the info used";
    manager->deleteInfo(std::string("Tank"));
    console.workingFile = "objects/vehicles/tank2.con";
    manager->createNewInfo("Tank");
    // Nothing is kept under the name from the deleted info, so the second script is the one that
    // comes back.
    EXPECT_EQ(manager->getWorkingFolderAndFile("Tank"), "objects/vehicles/tank2.con");
}

TEST_F(NetworkableInfoManagerTest, TheFactoryMakesManagersAlone) {
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->queryInterface(IID_IBase), manager.get());
    // An outer object is refused, and so is the interface of the infos, which this factory does
    // not make.
    EXPECT_EQ(world::NetworkableInfoManager::create(io::IID_INetworkableInfoManager, manager.get()), nullptr);
    EXPECT_EQ(world::NetworkableInfoManager::create(io::IID_INetworkableInfo, nullptr), nullptr);
    // An info answers its own interface; its further settings keep what they are given.
    SmartPtr<world::NetworkableInfo> info(new world::NetworkableInfo());
    EXPECT_EQ(info->queryInterface(io::IID_INetworkableInfo), static_cast<INetworkableInfo*>(info.get()));
    // Stands at -1 until a value is set.
    EXPECT_EQ(info->getIsControlledBy(), -1);
    info->setIsControlledBy(3);
    info->setHasPitch(true);
    EXPECT_EQ(info->getIsControlledBy(), 3);
    EXPECT_TRUE(info->getHasPitch());
    // Pitch and yaw are separate settings, so setting one leaves the other off.
    EXPECT_FALSE(info->getHasYaw());
}

}  // namespace
}  // namespace tarvos::test
