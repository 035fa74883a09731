// The Player, Physics and ObjectGrid commands of the world module, run the way the console runs them.
#include "tests/world/template/BaseTemplateTest.h"

#include "core/VectorConsole.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/TestObjects.h"
#include "world/template/EntryPoint.h"

namespace tarvos::test {
namespace {

using quor::tal2::SmartPtr;

struct Line {
    const char* line;
    const char* expected;
};

class PlayerCommandsTest : public BaseTemplateTest {
protected:
    // The fake manager knows two classes, and the name of the first is the beginning of the
    // second's, so a lookup for Player must not end at PlayerBot.
    PlayerCommandsTest() {
        players.classes = {{50160, "Player"}, {50161, "PlayerBot"}};
    }

    // Runs the lines in order against the same state, so a step may depend on those before it. A
    // mismatch does not stop the rest.
    void runAll(std::initializer_list<Line> lines) {
        for (const Line& l : lines)
            EXPECT_EQ(run(l.line), l.expected) << l.line;
    }

    FakePlayerManager players;
    // Points the global playerManager at the fake. The declaration follows players, so the slot is
    // built after the fake and destroyed before it.
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
};

TEST_F(PlayerCommandsTest, PlayersAreCreatedListedAndFlagged) {
    runAll({
        {"Player.list", ""},
        {"Player.name", "Unknown object or method!"},
        {"Player.listPlayerClasses", "Player\nPlayerBot\n"},
        {"Player.create player alice", "alice"},
        {"Player.name", "alice"},
        {"Player.isAi 1", ""},
        {"Player.isNetwork 1", ""},
        {"Player.isAi 0", ""},
        {"Player.isAi", "0"},
        {"Player.isNetwork", "1"},
        {"Player.create PLAYERB bob", "bob"},
        {"Player.active", "bob"},
        {"Player.create Nobody carol", "NoPlayer"},  // no such class: nothing changes
        {"Player.active", "bob"},
        {"Player.create player Alice", "NoPlayer"},  // the name is taken: no active player
        {"Player.active", "NoPlayer"},
        {"Player.isAi", "Unknown object or method!"},
        {"Player.active ALICE", ""},
        {"Player.name", "alice"},
        {"Player.active nobody", ""},
        {"Player.active", "NoPlayer"},
        {"Player.list", "alice\nbob\n"},
    });
    ASSERT_EQ(players.players.size(), 2u);
    EXPECT_EQ(players.players.front()->getId(), 0);
    EXPECT_EQ(players.players.back()->getId(), 1);
    // The class was typed as PLAYERB: case is ignored and the beginning of a class name is enough.
    EXPECT_EQ(static_cast<FakePlayer*>(players.players.back())->className, "PlayerBot");
    // Alice had isAi switched on and off again and isNetwork switched on; 2 is what remains, the
    // network flag alone.
    EXPECT_EQ(static_cast<FakePlayer*>(players.players.front())->flags, 2u);

    playerSlot.set(nullptr);
    runAll({{"Player.list", ""}, {"Player.create Player dave", "NoPlayer"}, {"Player.saveAll", "0"}});
}

TEST_F(PlayerCommandsTest, SaveAllWritesEveryPlayersLinesToTheLevelsPlayerFile) {
    FakePlayer gunner("gunner", "GWPlayer", 7, "GWPlayer");
    FakePlayer silent("silent");
    silent.saveable = false;
    runAll({{"Player.create Player alice", "alice"}, {"Player.isAi 1", ""}, {"Player.isNetwork 1", ""}});
    // silent joins the list too, but its saveable flag is off and no line for it appears in the
    // expected text.
    players.add(silent);
    players.add(gunner);
    // The isNetwork command acts on the active player, which is gunner after being added last;
    // this is where its GWPlayer.isNetwork line comes from.
    runAll({{"Player.isNetwork 1", ""}, {"Player.create PlayerBot bob", "bob"}, {"Player.saveAll", "1"}});
    // Players come in list order, each with its create line first and then the flags that are set.
    // Bob has none, so his create line stands alone.
    const std::string expected =
        "Player.create Player alice\n"
        "Player.isAi 1\n"
        "Player.isNetwork 1\n"
        "GWPlayer.create GWPlayer gunner\n"
        "GWPlayer.isNetwork 1\n"
        "Player.create PlayerBot bob\n";
    EXPECT_EQ(players.files["level/players.con"], expected);
    runAll({{"Player.saveAll mods/test/players.con", "1"}});
    EXPECT_EQ(players.files["mods/test/players.con"], expected);
    players.unwritable = {"locked.con"};
    runAll({{"Player.saveAll locked.con", "0"}});
    // A player whose lines do not fit ends the save; those before it stay written.
    players.fileSizeLimit = 70;
    // Alice's lines take 27 + 14 + 19 = 60 characters and fit into 70. Gunner's first line of 32
    // would bring the file to 92, so the save ends there and answers 0.
    runAll({{"Player.saveAll short.con", "0"}});
    EXPECT_EQ(players.files["short.con"], "Player.create Player alice\nPlayer.isAi 1\nPlayer.isNetwork 1\n");
    // A file outside the game's folders refuses the command.
    const std::size_t saved = players.files.size();
    EXPECT_NE(run("Player.saveAll /tmp/players.con").find("does not read as GamePath"), std::string::npos);
    EXPECT_EQ(players.files.size(), saved);
}

TEST_F(PlayerCommandsTest, APlayerGetsIntoAVehicleThroughItsEntryPoint) {
    SmartPtr<SimpleObjectTemplate> jeepTemplate(new TemplateOf<Vehicle, CID_SimpleObjectTemplate>("jeep"));
    auto* jeep = makeSimpleObject<Vehicle>(jeepTemplate.get());
    jeep->setName("jeep");
    auto* door = makeSimpleObject<EntryPoint>(makeTemplateOf<EntryPointTemplate>(CID_EntryPointTemplate, "door"));
    auto* gunnerDoor = makeSimpleObject<EntryPoint>(templates().getTemplate("door"));
    // Both doors come from the one template named door; the input id 2 tells them apart and is
    // what setVehicleWithInputId looks for.
    gunnerDoor->setInputId(2);
    DebugCapture quiet;  // plain trees have no physics nodes to link
    jeep->addChild(door);
    jeep->addChild(gunnerDoor);
    makeSimpleObject(makeSimpleTemplate("rock"))->setName("rock");
    runAll({
        {"Player.vehicle jeep", "Unknown object or method!"},
        {"Player.create Player alice", "alice"},
        {"Player.vehicle", "NoObject"},
        {"Player.vehicle rock", ""},  // no entry point below it
        {"Player.vehicle", "NoObject"},
        {"Player.setVehicleWithInputId nothing 2", "0"},
        {"Player.setVehicleWithInputId jeep 2", "1"},
        {"Player.vehicle", "jeep"},
    });
    manager().updateObjects(0.1f, UpdateFreqencyType(0), 3);  // the doors find their jeep
    jeep->occupied = true;
    // An occupied vehicle refuses with 0, and the refusal leaves the player's current vehicle as
    // it was.
    runAll({{"Player.setVehicleWithInputId jeep 2", "0"}, {"Player.vehicle", "jeep"}});
}

TEST_F(PlayerCommandsTest, PhysicsSettingsAreThoseOfThePhysicsSystem) {
    runAll({{"Physics.gravity", "Unknown object or method!"}, {"Physics.listProperties", "Unknown object or method!"}});
    FakePhysicsSystem system;
    ScopedSlot systemSlot(basicPhysicsSystem, &system);
    // The listing comes from the node manager and is printed unchanged, while gravity, wind and
    // air density are read from and written to the system.
    nodeManager.listing = "tank\nsize:    X:1.000000 Y:2.000000 Z:3.000000\n";
    runAll({
        {"Physics.gravity", "-14.73"},
        {"Physics.wind", "0/0/0"},
        {"Physics.airDensityZeroAtHeight", "1000"},
        {"Physics.gravity -9.81", ""},
        {"Physics.wind 2/0/-1.5", ""},
        {"Physics.airDensityZeroAtHeight -5", ""},
        {"Physics.gravity", "-9.81"},
        {"Physics.wind", "2/0/-1.5"},
        {"Physics.airDensityZeroAtHeight", "-5"},
        {"Physics.listProperties", "tank\nsize:    X:1.000000 Y:2.000000 Z:3.000000\n"},
    });
}

class ObjectGridCommandsTest : public PlayerCommandsTest {
protected:
    // A colliding object in the grid at the position; saveable or not.
    PlayerObject* placed(const Pos3& position, bool saveable, const char* name = nullptr) {
        PlayerObject* object = makeObject(crate);
        object->updateFlags(OFHasCollision | (saveable ? unsigned(OFIsSaveable) : 0u), 0);
        object->init();
        object->setAbsolutePosition(position);
        if (name)
            object->setName(name);
        return object;
    }

    IObjectTemplate* crate = makeTemplate("crate");
};

TEST_F(ObjectGridCommandsTest, TheExtentOfTheSaveableObjectsAndTheObjectsOutsideAnExtent) {
    // With nothing to measure the starting values come out: a minimum of 100000 and a maximum of
    // -100000 on each axis, which the first object inside that range replaces on both sides.
    runAll({{"ObjectGrid.getMinMaxObject", "100000/100000/100000 -100000/-100000/-100000"},
        {"ObjectGrid.getMinMaxTrack", "No Track"}, {"ObjectGrid.listObjectsOutsideMinMax 0/0/0 1/1/1", ""}});
    PlayerObject* single = placed(Pos3(1, 2, 3), true);
    runAll({{"ObjectGrid.getMinMaxObject", "1/2/3 1/2/3"}});
    single->immediateDestroy();
    // A result prints six significant digits, as every console result does.
    single = placed(Pos3(1234.5678f, 0.1f, -0.33333334f), true);
    runAll({{"ObjectGrid.getMinMaxObject", "1234.57/0.1/-0.333333 1234.57/0.1/-0.333333"}});
    single->immediateDestroy();

    PlayerObject* west = placed(Pos3(-512, 2.5f, -480), true, "west");
    PlayerObject* east = placed(Pos3(610, 96, 512), true);
    placed(Pos3(2000, 0, 0), false, "far");
    const std::string eastId = "id" + std::to_string(east->mId);
    (void)west;
    // far is not saveable and does not stretch the extent to 2000, yet the listing below does name
    // it.
    runAll({{"ObjectGrid.getMinMaxObject", "-512/2.5/-480 610/96/512"}});
    // East is outside by its x of 610 alone, far by its 2000; west at -512 lies inside.
    EXPECT_EQ(run("ObjectGrid.listObjectsOutsideMinMax -600/0/-600 600/100/600"), eastId + "\nfar\n");
    EXPECT_EQ(run("ObjectGrid.listObjectsOutsideMinMax -512/0/-480 2000/96/512"), "");  // the edges are inside
    EXPECT_EQ(run("ObjectGrid.listObjectsOutsideMinMax 1/1/1 -1/-1/-1"), "west\n" + eastId + "\nfar\n");
}

TEST_F(ObjectGridCommandsTest, AutoInitSetsASquareGridOverTheObjectsAndTheTrack) {
    placed(Pos3(-512, 2.5f, -480), true);
    placed(Pos3(610, 96, 512), true);
    placed(Pos3(5000, 0, 0), false);
    run("ObjectGrid.autoInit");
    run("ObjectGrid.autoInit 8");
    // The rectangle -512/-480 to 610/512 widened about its centre on its shorter side.
    EXPECT_EQ(manager().gridInits, (std::vector<std::string>{"-512/-545 610/577 5 2.5/96/596",
                                       "-512/-545 610/577 8 2.5/96/596"}));

    PlayerObject* track = placed(Pos3(0, 0, 100), false, "Track");
    DebugCapture debug;
    runAll({{"ObjectGrid.getMinMaxTrack", "Track has no geometry"}});
    manager().gridInits.clear();
    run("ObjectGrid.autoInit");
    EXPECT_EQ(manager().gridInits, (std::vector<std::string>{"-512/-545 610/577 5 2.5/96/596"}));
    EXPECT_EQ(debug.errors(),
        (std::vector<std::string>{"ObjectGrid.autoInit: the track has no geometry; only the objects are measured"}));

    FakeGeometry geometry;
    geometry.box.mMin = Vec3(-1000, -1, -1000);
    geometry.box.mMax = Vec3(1000, 1, 1000);
    track->setComponent(geom::IID_IGeometry, geometry.asBase());
    // The box is relative to the track: its z range of -1000 to 1000 is shifted by the position's
    // 100 to -900 to 1100.
    runAll({{"ObjectGrid.getMinMaxTrack", "-1000/-1/-900 1000/1/1100"}});
    manager().gridInits.clear();
    run("ObjectGrid.autoInit 4");
    // Both sides are 2000 long, so nothing is widened. The lowest height of -1 comes from the
    // track, the highest of 96 from an object.
    EXPECT_EQ(manager().gridInits, (std::vector<std::string>{"-1000/-900 1000/1100 4 -1/96/596"}));
    // The geometry is a local of this test and the track outlives it, so it has to be taken off
    // first.
    track->setComponent(geom::IID_IGeometry, nullptr);
}

TEST_F(ObjectGridCommandsTest, AutoInitWithNothingToMeasureLeavesTheGridAsItIs) {
    // Neither saveable nor named Track, so it gives autoInit nothing to measure.
    placed(Pos3(5, 5, 5), false);
    DebugCapture debug;
    run("ObjectGrid.autoInit");
    EXPECT_TRUE(manager().gridInits.empty());
    EXPECT_EQ(debug.errors(), (std::vector<std::string>{
                                  "ObjectGrid.autoInit: no saveable object and no track to measure; the grid stays as it was"}));
}

}  // namespace
}  // namespace tarvos::test
