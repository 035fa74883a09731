// The game application's content steps: the menus' start and its music, the options and the player's name
// before the menus load, the trees' billboards, the sound scripts' language folder, the patch check and the
// debug operations on the local players' soldiers.
#include "geom/tree/TreeMeshTemplate.h"
#include "platform/mac/TarvosShell.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/app/ContentFixture.h"
#include "tests/support/ProgramView.h"
#include "tests/world/object/TestObjects.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ISoldierKit.h"

namespace tarvos::test {
namespace {

// A soldier that also takes weapons.
class ArmedSoldier : public FakeSoldier, public ISoldierKit {
public:
    using FakeSoldier::FakeSoldier;
    // The two kit methods only satisfy the interface: no kit is ever picked up, and the list of
    // parts stays empty unless a test fills it.
    bool pickupKit(IPlayerObject*) override { return false; }
    const std::vector<IPlayerObject*>& getActiveKitParts() override { return parts; }
    // Added weapons go into the same list that receives the soldier's view changes, so one
    // comparison checks both the calls and their order.
    void debugAddWeapon(const std::string& name) override { calls.push_back("weapon " + name); }
    std::vector<IPlayerObject*> parts;
};

// Menu and pages are fakes that write into the shared log, so a test can compare their calls as
// one ordered list.
class MenuStart : public ContentFixture {
protected:
    // The game program's view, which the world loading, the starts and the content steps ask.
    ProgramView mView;
    // Each fake is declared before the slot that points at it. Members are destroyed in reverse
    // order, so the slot goes first and never outlives its fake.
    FakeRootMenu menu{log};
    ScopedSlot<quor::gw::GwMenu*> menuSlot{quor::gw::gwMenu, &menu};
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
};

TEST_F(MenuStart, TheMenusLoadWithTheirMainMenuUnlessRelaunchedAndPlayTheMusicAsked) {
    // A plain start loads the menu with 7, a relaunch with 6. Music 2, preceded by the permission
    // to play, belongs to a relaunch that asks for no page (-1); with page 1 asked for, the music
    // is 1 as in a plain start.
    struct Case {
        const char* commandLine;
        int page;  // the page a relaunch asks for
        CallLog calls;
    } cases[] = {
        {"+makeArchive x", -1, {"menu.load 7", "menu.initSound", "menu.initMusic", "menu.playMusic 1"}},
        {"+restart 1 +makeArchive x", -1,
            {"menu.load 6", "menu.initSound", "menu.initMusic", "frontEnd.setMusicAllowed 1", "menu.playMusic 2"}},
        {"+restart 1 +makeArchive x", 1, {"menu.load 6", "menu.initSound", "menu.initMusic", "menu.playMusic 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        start(std::string(), c.commandLine);
        // The page is set on the requests after the start and before initMenu, which reads it
        // there.
        setup().requests().goToInterface(c.page);
        // The start writes lines of its own, so the log is emptied to leave only those of
        // initMenu.
        log.clear();
        EXPECT_TRUE(content().initMenu());
        EXPECT_EQ(logOf({"menu.", "frontEnd."}), c.calls);
        EXPECT_TRUE(setup().getLoop().input().getMenuActive());
    }
    // Without the menu only its sounds load.
    start(std::string()).mode().setUseMenu(false);
    // The previous start and the switching off of the menu are kept out of the comparison, which
    // expects a single line.
    log.clear();
    EXPECT_TRUE(content().initMenu());
    EXPECT_EQ(logOf({"menu.", "frontEnd."}), CallLog{"menu.initSound"});
    EXPECT_FALSE(setup().getLoop().input().getMenuActive());
    // Without a root menu there is no menu to show: the level is drawn.
    start(std::string());
    // The slot is emptied after the start and before initMenu. The step still reports success, and
    // the input is simply not handed to a menu.
    menuSlot.set(nullptr);
    EXPECT_TRUE(content().initMenu());
    EXPECT_FALSE(setup().getLoop().input().getMenuActive());
}

TEST_F(MenuStart, TheOptionsLoadAndAMatchmakingJoinSavesTheNameThatThePlayerNameOptionOverrides) {
    // These are the calls expected in every case, in this order, between the music file names and
    // the player's name.
    const char* options[] = {"pages.loadGeneralOptions", "menu.initIngameChat", "pages.loadSoundOptions",
        "pages.applySoundOptions", "pages.loadVideoOptions", "pages.reApplyAllVideoOptions", "pages.loadAllControls",
        "pages.saveCommonControls", "pages.saveAirControls"};
    // The names field holds the lines that a case adds after the options. GRPlayerName is set and
    // saved only together with GRJoin or grhost; alone, as in the last case, it adds nothing. The
    // playerName option comes after it and is set without being saved, so in the third case "Solo"
    // is in use while "Big Al" is what was saved.
    struct Case {
        const char* commandLine;
        CallLog names;
    } cases[] = {
        {"+makeArchive x", {}},
        {"+makeArchive x +GRJoin 10.0.0.1 +GRPlayerName Big Al",
            {"pages.setPlayerName Big Al", "pages.saveGeneralOptionsFromCode"}},
        {"+playerName Solo +makeArchive x +grhost 1 +GRPlayerName Big Al",
            {"pages.setPlayerName Big Al", "pages.saveGeneralOptionsFromCode", "pages.setPlayerName Solo"}},
        {"+makeArchive x +GRPlayerName Big Al", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        start(std::string(), c.commandLine);
        // Only two of the six kinds of music get a file name. The other four are still reported,
        // with nothing after the space, so the expected list contains them too.
        content().world().setMusicFilename(quor::gw::WorldLoading::MenuMusic, "menu.ogg");
        content().world().setMusicFilename(quor::gw::WorldLoading::DebriefingMusic, "end.ogg");
        // The flag is set to true beforehand so that finding it false afterwards proves that
        // loading the options resets it.
        TARVOS::gUnbindControlKey = true;
        log.clear();
        EXPECT_TRUE(content().loadPreStartUp());
        // The expected log is put together in the order of the steps: six music names, the
        // options, the lines of this case and the menu's update as the last.
        CallLog expected{"menu.menuMusic menu.ogg", "menu.loadMusic ", "menu.winMusic ", "menu.loseMusic ",
            "menu.campaignLoseMusic ", "menu.debriefingMusic end.ogg"};
        expected.insert(expected.end(), std::begin(options), std::end(options));
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        expected.push_back("menu.update");
        EXPECT_EQ(logOf({"menu.", "pages."}), expected);
        EXPECT_FALSE(TARVOS::gUnbindControlKey);
    }
}

TEST_F(MenuStart, TreesSharingATemplateGetOneBillboard) {
    start(std::string());
    FakeObjectManager objects(log);
    ScopedSlot<quor::tal2::world::IObjectManager*> objectsSlot(quor::tal2::world::objectManager, &objects);
    SmartPtr<FakeTreeRenderer> trees(new FakeTreeRenderer());
    ScopedSlot<quor::tal2::geom::ITreeRenderer*> treesSlot(quor::tal2::geom::treeRenderer, trees.get());
    // Both templates are made the same way and differ only as objects, so the billboards can be
    // told apart by pointer alone.
    SmartPtr<IBase> pine(quor::tal2::geom::TreeMeshTemplate::create(quor::tal2::geom::IID_ITreeMeshTemplate, nullptr));
    SmartPtr<IBase> oak(quor::tal2::geom::TreeMeshTemplate::create(quor::tal2::geom::IID_ITreeMeshTemplate, nullptr));
    SmartPtr<SimpleObjectTemplate> kind(new TemplateOf<SimpleObject, CID_SimpleObjectTemplate>("tree"));
    // Three pines (one without collision), an oak and a rock.
    std::vector<SmartPtr<IObject>> placed;
    // Both grids have to exist before place is called, because it is handed references to their
    // contents.
    objects.grid.emplace();
    objects.noCollisionGrid.emplace();
    // The lambda puts one object into the given grid. A null template makes it the rock: its
    // geometry names no tree template and does not answer to the tree interface.
    auto place = [&](IBase* treeTemplate, ObjectMap& grid) {
        IObject* object = kind->createObject();
        auto* geometry = new FakeGeometry();
        if (treeTemplate) {
            // The pointer was created as an ITreeMeshTemplate, so it is first cast back to that
            // type and from there up to the IGeometryTemplate that the geometry stores.
            geometry->geometryTemplate = static_cast<quor::tal2::geom::IGeometryTemplate*>(
                static_cast<quor::tal2::geom::ITreeMeshTemplate*>(treeTemplate));
            // The geometry fake answers a request for the tree mesh interface with itself, which
            // is what marks the object as a tree.
            geometry->extraInterfaces[quor::tal2::geom::IID_ITreeMesh] = geometry->asBase();
        }
        object->mGeometry.reset(geometry);
        // The key is the number of objects placed so far, taken before the object is appended. The
        // five objects get 0 to 4, and no key repeats across the two grids.
        grid[static_cast<unsigned int>(placed.size())] = object;
        // This list keeps a reference to each object until the test is over, so the objects are
        // still there when the billboards are made.
        placed.emplace_back(object);
    };
    place(pine.get(), *objects.grid);
    place(pine.get(), *objects.grid);
    place(oak.get(), *objects.grid);
    place(nullptr, *objects.grid);
    place(pine.get(), *objects.noCollisionGrid);
    content().world().createBillboards();
    // Four trees with two templates give two billboards. The check has to stop the test on any
    // other number, since the next line reads entries 0 and 1.
    ASSERT_EQ(trees->billboards.size(), 2u);
    // A set is compared because the order of the billboards does not matter. It also shows that
    // they differ: two equal pointers would leave one element.
    std::set<IBase*> made{trees->billboards[0], trees->billboards[1]};
    EXPECT_EQ(made, (std::set<IBase*>{pine.get(), oak.get()}));
}

TEST_F(MenuStart, TheSoundScriptsLanguageFolderAndThePatchCheck) {
    // The sound fake writes into this list rather than the log, so it is declared first and
    // outlives the fake.
    std::vector<std::string> parsed;
    FakeSound sound(parsed);
    ScopedSlot<quor::gw::ISoundEngine*> soundSlot(quor::gw::soundEngine, &sound);
    start(std::string());
    content().addLanguageRunTimeDirectory("objects/lang/English");
    // With a voice language of its own the menu's choice replaces the folder passed in: the second
    // call registers "German" although its argument is unchanged.
    pages.ownVoiceLanguage = true;
    content().addLanguageRunTimeDirectory("objects/lang/English");
    EXPECT_EQ(parsed, (std::vector<std::string>{"parser.addRunTimeDirectory Language objects/lang/English",
                          "parser.addRunTimeDirectory Language German"}));
    log.clear();
    content().checkForPatch();
    // With these fakes the patch check comes down to one call on the menu pages.
    EXPECT_EQ(logOf({"pages."}), CallLog{"pages.failedToJoin"});
}

// Two local players, ids 4 and 5, whose vehicles each test chooses: a soldier stands for a player
// on foot, another object for a vehicle that may carry one.
class SoldierDebug : public MenuStart {
protected:
    SoldierDebug() {
        start(std::string());
        setup().localPlayers().set({4, 5});
        game->players[4] = &first;
        game->players[5] = &second;
    }
    // The new object is kept in made, and the caller gets a plain pointer that it must not
    // release. The cast is unchecked, so T has to be the class the template creates: ArmedSoldier
    // for soldierKind, SimpleObject for jeepKind.
    template <class T>
    T* make(IObjectTemplate* from) {
        IObject* object = from->createObject();
        made.emplace_back(object);
        return static_cast<T*>(object);
    }

    SmartPtr<FakeGame> game{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    FakePlayer first{"first"};
    FakePlayer second{"second"};
    // The soldier's template carries the soldier class id and the jeep's the plain object id, so
    // the two kinds can be told apart by template and not only by C++ type.
    SmartPtr<SimpleObjectTemplate> soldierKind{new TemplateOf<ArmedSoldier, CID_GWSoldierTemplate>("soldier")};
    SmartPtr<SimpleObjectTemplate> jeepKind{new TemplateOf<SimpleObject, CID_SimpleObjectTemplate>("jeep")};
    // As the last member this is destroyed first, so the objects are released while their
    // templates and the players still exist.
    std::vector<SmartPtr<IObject>> made;
};

TEST_F(SoldierDebug, TheLocalPlayersSoldiersAreFoundOnFootOrInTheirVehicle) {
    auto* walking = make<ArmedSoldier>(soldierKind.get());
    auto* jeep = make<SimpleObject>(jeepKind.get());
    auto* driving = make<ArmedSoldier>(soldierKind.get());
    // The driver is reached only through the jeep: the second player's vehicle is the jeep, and
    // the soldier is its child.
    jeep->addChild(driving);
    first.vehicle = walking;
    second.vehicle = jeep;
    content().debugShowFullSoldier(true);
    content().debugAddWeaponToSoldier("Colt");
    content().debugShowFullSoldier(false);
    // Both soldiers must have got each call once and in the order made, whichever way they were
    // found.
    for (ArmedSoldier* soldier : {walking, driving})
        EXPECT_EQ(soldier->calls, (std::vector<std::string>{"thirdPerson", "weapon Colt", "firstPerson"}));
    // The link is undone before made releases its objects, so neither the jeep nor the driver is
    // released as part of the other.
    jeep->removeChild(driving);
}

TEST_F(SoldierDebug, WithoutAPlayerOrASoldierNothingHappens) {
    auto* jeep = make<SimpleObject>(jeepKind.get());
    second.vehicle = jeep;  // first has no vehicle
    // This gives three ways to find no soldier: player 4 has no vehicle, id 5 is local but unknown
    // to the game, and id 6, added below, never had a player.
    game->players.erase(5);
    setup().localPlayers().set({4, 5, 6});
    content().debugShowFullSoldier(true);
    content().debugAddWeaponToSoldier("Colt");
    // Player 5 is back and has a vehicle, but the jeep carries no soldier.
    game->players[5] = &second;
    content().debugShowFullSoldier(true);
    content().debugAddWeaponToSoldier("Colt");
    // The last case has local players but no game to look them up in.
    quor::gw::game = nullptr;
    content().debugShowFullSoldier(true);
    // There is nothing to compare; the test passes when it gets here without a crash.
    SUCCEED();
}

TEST_F(MenuStart, TheVehicleNameTagsSwitchReachesTheNameTags) {
    quor::gw::Setup& started = setup(contentParts());
    // The first call comes before the engine is up. Its lines are not examined, only that it can
    // be made at that point.
    content().debugShowAllVehicleNameTags(true);
    ASSERT_TRUE(started.engine().initEngine());
    // Lines from before and during the engine's start are dropped, so the two calls below account
    // for everything compared.
    log.clear();
    content().debugShowAllVehicleNameTags(true);
    content().debugShowAllVehicleNameTags(false);
    EXPECT_EQ(logOf({"nametags."}),
        (CallLog{"nametags.setShowAllVehicleNameTags 1", "nametags.setShowAllVehicleNameTags 0"}));
    // The engine was started by the test itself, so it is closed here as well.
    started.engine().closeEngine(true);
}

}  // namespace
}  // namespace tarvos::test
