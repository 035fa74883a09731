// The replication module in the engine the application's module table starts: the network manager's global
// prediction mode, scripts that define networkable infos for templates whose objects then carry their kinds
// with the info's settings, and the commands' refusals.
#include "io/api/INetworkManager.h"
#include "tests/support/RunningEngine.h"
#include "world/api/INetworkable.h"
#include "world/api/IObject.h"
#include "world/replication/FreeCameraNetworkable.h"
#include "world/replication/ItemNetworkable.h"
#include "world/replication/SimpleObjectNetworkable.h"
#include "world/replication/SpringNetworkable.h"

#include <gtest/gtest.h>

#include <typeinfo>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// Members are built in declaration order and destroyed in reverse: netSlot reads net.get() while
// it is built, so net must stay declared above it, and both must stay below the engine they are
// used with.
class NetworkableInfoScript : public ::testing::Test {
protected:
    std::string run(const std::string& line) { return engine.run(line); }
    // Looks the info up afresh by name and gives null once the name has been deleted, so a test
    // that needs the object after that has to keep an earlier pointer.
    io::INetworkableInfo* info(const std::string& name) { return io::networkableInfoManager->getInfo(name); }

    RunningEngine engine;
    // As the application makes it when it starts the engine.
    SmartPtr<io::INetworkManager> net{io::makeNetworkManager ? io::makeNetworkManager() : nullptr};
    ScopedSlot<io::INetworkManager*> netSlot{io::networkManager, net.get()};
};

// A command whose target is missing is not available: the console finds none of that name.
const std::string kInactive = "Unknown object or method!";

TEST_F(NetworkableInfoScript, TheGlobalPredictionModeIsTheNetworkManagers) {
    ASSERT_TRUE(engine.started());
    // The maker may be unset, which leaves net null; the test has to stop here because the checks
    // below dereference it.
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(run("game.globalPredictionMode"), "PMLinear");
    EXPECT_EQ(run("game.globalPredictionMode PMCubic"), "");
    EXPECT_EQ(net->getGlobalPredictionMode(), io::PMCubic);
    EXPECT_EQ(run("Game.globalPredictionMode"), "PMCubic");
    // Any other word is no prediction: the reader never refuses.
    EXPECT_EQ(run("game.globalPredictionMode pmcubic"), "");
    // The unknown word does not leave the old mode standing: PMCubic, set above, is replaced by
    // PMNone. Case matters for the mode's name, though not for the object name, as Game and game
    // both work.
    EXPECT_EQ(net->getGlobalPredictionMode(), io::PMNone);
    // Covers the fixture's slot until the end of the test, so this check has to come last.
    ScopedSlot<io::INetworkManager*> none(io::networkManager, nullptr);
    EXPECT_EQ(run("game.globalPredictionMode"), kInactive);
}

TEST_F(NetworkableInfoScript, EveryObjectOfATemplateCarriesTheKindOfItsClassWithTheInfosSettings) {
    // Order matters: the info setters act on the info just created, and each setNetworkableInfo on
    // the template created just before it. All three templates name the same info.
    engine.expectSteps({
        {"networkableInfo.createNewInfo SimpleNet", ""},
        {"networkableInfo.setPredictionMode PMCubic", ""},
        {"networkableInfo.setBasePriority 3.5", ""},
        {"networkableInfo.setIsUnique 1", ""},
        {"networkableInfo.setForceNetworkableId 1", ""},
        {"ObjectTemplate.create SimpleObject crate", "crate"},
        {"ObjectTemplate.setNetworkableInfo SimpleNet", ""},
        {"ObjectTemplate.create Item medkit", "medkit"},
        {"ObjectTemplate.setNetworkableInfo SimpleNet", ""},
        {"ObjectTemplate.create FreeCamera spectator", "spectator"},
        {"ObjectTemplate.setNetworkableInfo SimpleNet", ""},
    });
    // Pairs each template's name with the networkable class its objects must carry; the type_info
    // pointers stay valid because such objects live for the whole program.
    const std::pair<const char*, const std::type_info*> made[] = {{"crate", &typeid(world::SimpleObjectNetworkable)},
        {"medkit", &typeid(world::ItemNetworkable)}, {"spectator", &typeid(world::FreeCameraNetworkable)}};
    for (const auto& [name, kind] : made) {
        SCOPED_TRACE(name);
        run(std::string("Object.create ") + name);
        // Object.create leaves the new object active, which is how the loop gets hold of it
        // without a lookup by name.
        world::IObject* object = world::objectManager->getActiveObject();
        ASSERT_NE(object, nullptr);
        ASSERT_NE(object->mNetworkable, nullptr);
        // typeid of the dereferenced pointer gives the dynamic class, not the interface the member
        // is declared with.
        EXPECT_EQ(typeid(*object->mNetworkable), *kind);
        // A comparison of pointers: the object refers to the registered info itself, not to a copy
        // of its settings.
        EXPECT_EQ(object->mNetworkable->mInfo, info("SimpleNet"));
        EXPECT_EQ(object->mNetworkable->getBasePriority(), 3.5f);
        EXPECT_EQ(object->mNetworkable->mInfo->getPredictionMode(), io::PMCubic);
    }
    io::INetworkableInfo* simpleNet = info("SimpleNet");
    EXPECT_TRUE(simpleNet->getIsUnique());
    EXPECT_TRUE(simpleNet->getForceNetworkableId());
    EXPECT_EQ(simpleNet->getID(), 0);
    // Three templates use the info, yet the list must hold it exactly once.
    EXPECT_EQ(io::networkableInfoManager->getAllUsedTemplates(), std::vector<io::INetworkableInfo*>{simpleNet});

    // A second definition of the name makes nothing, and its setters reach no info.
    EXPECT_EQ(run("networkableInfo.createNewInfo SimpleNet"), "");
    // The refused definition also ends the hold on the info that was active, so this 9 does not
    // land on SimpleNet; the 3.5 read below proves it.
    EXPECT_EQ(run("networkableInfo.setBasePriority 9"), kInactive);
    EXPECT_EQ(run("networkableInfo.setPredictionMode PMNone"), kInactive);
    EXPECT_EQ(simpleNet->getBasePriority(), 3.5f);
    EXPECT_EQ(simpleNet->getPredictionMode(), io::PMCubic);
}

TEST_F(NetworkableInfoScript, ArgumentsThatDoNotReadAreRefusedButAPredictionModeAlwaysReads) {
    engine.expectSteps({{"networkableInfo.createNewInfo Tank", ""}, {"networkableInfo.setBasePriority 1.5", ""}});
    io::INetworkableInfo* tank = info("Tank");
    // Only a non-empty answer is asked for, not its wording. The number must read as a whole: 1.5x
    // is refused rather than taken as 1.5.
    EXPECT_NE(run("networkableInfo.setBasePriority 1.5x"), "");
    EXPECT_NE(run("networkableInfo.setIsUnique yes"), "");
    EXPECT_EQ(tank->getBasePriority(), 1.5f);
    EXPECT_FALSE(tank->getIsUnique());
    EXPECT_EQ(run("networkableInfo.setBasePriority 300"), "");
    // A number that reads but is too large is accepted and limited: 300 is stored as 255, with no
    // message.
    EXPECT_EQ(tank->getBasePriority(), 255.0f);
    EXPECT_EQ(run("networkableInfo.setPredictionMode PMUsePhysics"), "");
    EXPECT_EQ(tank->getPredictionMode(), io::PMUsePhysics);
    EXPECT_EQ(run("networkableInfo.setPredictionMode Foo"), "");
    // Foo resets the mode to PMNone instead of keeping PMUsePhysics, and the command still answers
    // with nothing.
    EXPECT_EQ(tank->getPredictionMode(), io::PMNone);

    // Deleting the active info leaves the setters acting on it; the name is free again.
    EXPECT_EQ(run("networkableInfo.deleteInfo Tank"), "");
    EXPECT_EQ(info("Tank"), nullptr);
    EXPECT_EQ(run("networkableInfo.setBasePriority 2"), "");
    // Read through the pointer taken before the deletion, since the lookup by name now gives null.
    EXPECT_EQ(tank->getBasePriority(), 2.0f);
    EXPECT_EQ(run("networkableInfo.createNewInfo Tank"), "");
    // The new Tank gets 1 although no other info exists: IDs count from 0, and a deleted info's
    // number is not handed out again.
    EXPECT_EQ(info("Tank")->getID(), 1);

    // The spring networkable's fix.
    EXPECT_EQ(run("NetworkableInfo.enableSpringFix"), "1");
    EXPECT_EQ(run("networkableInfo.enableSpringFix 0"), "");
    EXPECT_FALSE(world::SpringNetworkable::globalUseSpringFix);
    // The flag belongs to the class and outlives the fixture, so it is put back to the 1 it had at
    // the start.
    EXPECT_EQ(run("networkableInfo.enableSpringFix 1"), "");
}

TEST_F(NetworkableInfoScript, AnInfoRemembersTheScriptThatDefinedIt) {
    engine.disk().add("objects/infos.con", "networkableInfo.createNewInfo Scripted\n");
    run("run objects/infos.con");
    run("networkableInfo.createNewInfo Typed");
    ASSERT_NE(info("Scripted"), nullptr);
    EXPECT_EQ(io::networkableInfoManager->getWorkingFolderAndFile("Scripted"), "objects/infos.con");
    // Typed straight into the console, with no script running, the info has no file to remember
    // and the answer is empty.
    EXPECT_EQ(io::networkableInfoManager->getWorkingFolderAndFile("Typed"), "");
}

}  // namespace
}  // namespace tarvos::test
