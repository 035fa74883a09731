// The spawn screen: the kit keys' stepping past the carried kit, opening and closing around the score board,
// the vehicle icon and the radio tool tip, the automatic opening after a death and on a lost spawn point, where
// a kit may be changed, the team change, the kit counters and names, the map still growing, and the buttons'
// requests to the game, the map and the HUD manager.
#include "game/api/GameStatus.h"
#include "game/rules/spawn/GWSpawnGroup.h"
#include "tests/game/menu/hud/SpawnRadioFixture.h"
#include "tests/support/hud/SpawnTimer.h"
#include "world/game/soldier/GWSoldier.h"

namespace quor::vyne::test {
namespace {

using tarvos::test::CallLog;

// These tests set the state of the player, map, radio and HUD by hand, drive the spawn screen by
// its buttons or by updateSpawnText and update, and compare its fields and the calls it makes. The
// fakes write those calls to one log; taken() returns the lines with the given prefixes and
// removes them, so each check covers only what happened since the one before. Opening the screen
// saves parts of the HUD and closing brings them back, so the order of the two matters throughout.
class SpawnScreen : public SpawnRadioTest {};

TEST_F(SpawnScreen, KitKeysStepOverTheCarriedKitAndDoNothingWhileKitChangeIsOff) {
    struct Case {
        int gameKit, selected;
        bool next;
        int expected;
    };
    // Kits run from 0 to 4 and wrap. Next from 1 would be 2, which is carried, so it goes on to 3;
    // next from 4 wraps to the carried 0 and on to 1; back from 0 wraps to the carried 4 and on to
    // 3. In the last case the carried kit is the starting point, and one plain step reaches 2.
    for (const Case& c : {Case{2, 1, true, 3}, Case{0, 4, true, 1}, Case{4, 0, false, 3}, Case{1, 1, true, 2}}) {
        spawn.GameKit = c.gameKit;
        spawn.SelectedKit = c.selected;
        spawn.ShowChangeKit = true;
        EXPECT_TRUE(c.next ? spawn.nextKit() : spawn.prevKit());
        EXPECT_EQ(spawn.SelectedKit, c.expected) << c.gameKit << " " << c.selected;
        EXPECT_EQ(taken({"menu."}), CallLog{"menu.playHudToggleItem"});
    }
    // With kit change off the key still answers true, but the selection stays and no sound is
    // played.
    spawn.ShowChangeKit = false;
    spawn.SelectedKit = 1;
    EXPECT_TRUE(spawn.nextKit());
    EXPECT_EQ(spawn.SelectedKit, 1);
    EXPECT_TRUE(taken({"menu."}).empty());
}

TEST_F(SpawnScreen, OpeningSavesTheVehicleIconAndRadioTipOnceAndClosingRestoresThem) {
    // A score board or map vote shown in the game keeps the screen shut, and the refused opening
    // must not touch the HUD.
    hud.scoreboardIngame = true;
    spawn.activateSpawnMenu(true);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    hud.scoreboardIngame = false;
    hud.mapVoteIngame = true;
    spawn.activateSpawnMenu(true);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    hud.mapVoteIngame = false;
    EXPECT_TRUE(taken({"hud."}).empty());

    radio.ShowRadioIcons = false;
    radio.RadioCategory = 3;
    radio.m_returnToClosed = false;
    toolTips.setShowRadioToolTip(true);
    pages.radioToolTip = true;
    spawn.activateSpawnMenu(true);
    // The second opening finds the tip switched off. Were the state saved again, the true from the
    // first opening would be lost and closing could not bring the tip back.
    pages.radioToolTip = false;
    spawn.activateSpawnMenu(true);
    EXPECT_TRUE(spawn.isSpawnMenuShown());
    // One set of calls for two openings: the second makes none.
    EXPECT_EQ(taken({"hud."}),
        (CallLog{"hud.saveShowVehicleIcon", "hud.setShowMapVote 0 0", "hud.setShowScoreboard 0 0"}));
    EXPECT_TRUE(pages.savedRadioToolTip);
    EXPECT_EQ(value("Radio/ShowRadioToolTip"), 0.0f);
    EXPECT_EQ(radio.RadioCategory, 8);

    // Radio icons that come up while the screen is open are put away when it closes.
    radio.ShowRadioIcons = true;
    spawn.activateSpawnMenu(false);
    EXPECT_EQ(taken({"hud."}), CallLog{"hud.restoreShowVehicleIcon"});
    // Comes from the saved state, as pages.radioToolTip itself is false by now.
    EXPECT_EQ(value("Radio/ShowRadioToolTip"), 1.0f);
    EXPECT_FALSE(radio.ShowRadioIcons);
}

TEST_F(SpawnScreen, ADeathOpensTheScreenAfterFiveSecondsOfUnpausedTimeUnlessASpawnGroupWasChosen) {
    pat->setIsAlive(false);
    tarvos::test::armRespawnTimer(spawn);
    // Twenty seconds pass while paused and none of them count towards the five.
    fakeGame.status = gw::GSPaused;
    for (int frame = 0; frame < 20; ++frame)
        spawn.updateSpawnText(*pat, 1.0f);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    fakeGame.status = gw::GSPlaying;
    // Five frames of 0.999 add up to 4.995 seconds, just short; the two of 0.1 that follow bring
    // it to 5.195.
    for (int frame = 0; frame < 5; ++frame)
        spawn.updateSpawnText(*pat, 0.999f);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    spawn.updateSpawnText(*pat, 0.1f);
    spawn.updateSpawnText(*pat, 0.1f);
    EXPECT_TRUE(spawn.isSpawnMenuShown());
    EXPECT_FALSE(spawn.m_respawnTimerRunning);

    spawn.activateSpawnMenu(false);
    // Pat is still dead and the timer is armed again, so the chosen group is what keeps the screen
    // shut for these twenty seconds.
    pat->setSpawnGroup(3);
    tarvos::test::armRespawnTimer(spawn);
    for (int frame = 0; frame < 20; ++frame)
        spawn.updateSpawnText(*pat, 1.0f);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
}

TEST_F(SpawnScreen, ALostSpawnGroupOpensTheScreenOnceInADeath) {
    spawnPoints->setGroup(3);
    // Team 2 holds the point that Pat, of team 1, has chosen, which makes it lost.
    spawnPoints->getSpawnGroup(3)->team = 2;
    // The choice is held twice, by the map and by the screen, so a test that sets it up has to
    // fill both.
    map.chosenSpawnPoint = 3;
    spawn.m_chosenSpawnGroup = 3;
    pat->setIsAlive(false);
    spawn.updateSpawnText(*pat, 0.1f);
    EXPECT_TRUE(spawn.isSpawnMenuShown());
    EXPECT_TRUE(spawn.ShowLostSpawnPoint);
    // The lost choice goes back to 0, so the player has to pick a point anew.
    EXPECT_EQ(spawn.m_chosenSpawnGroup, 0);
    EXPECT_TRUE(spawn.ShowSpawnText);
    spawn.updateSpawnText(*pat, 0.1f);
    // The text was still on after the update that opened the screen; the next update, with the
    // screen open, turns it off.
    EXPECT_FALSE(spawn.ShowSpawnText);

    spawn.activateSpawnMenu(false);
    spawn.updateSpawnText(*pat, 0.1f);
    EXPECT_FALSE(spawn.isSpawnMenuShown()) << "while the notice stays";
    // The notice is cleared so that it cannot be what blocks the reopening. The screen is then
    // shut through the player's own close button, and that alone must hold for the rest of this
    // death.
    spawn.ShowLostSpawnPoint = false;
    spawn.activateSpawnMenu(true);
    EXPECT_TRUE(spawn.closeSpawnInterface());
    spawn.updateSpawnText(*pat, 0.1f);
    EXPECT_FALSE(spawn.isSpawnMenuShown()) << "closed by the player";
}

// A click on the map chooses the point (the map node sets the chosen group); the player's own group stays 0 until he
// confirms with "done", yet the text says at once that a point is chosen, and again that none is once it is lost.
TEST_F(SpawnScreen, TheSpawnTextSaysSoOnceAPointIsChosenOnTheMap) {
    pat->setIsAlive(false);
    spawn.updateSpawnText(*pat, 0.1f);
    EXPECT_EQ(spawn.m_spawnText, L"RESPAWN_SPAWN_POINT_NOT_SELECTED");
    // Makes sure that the text below can change only through the choice on the map.
    ASSERT_EQ(pat->getSpawnGroup(), 0);
    spawnPoints->setGroup(3);
    spawnPoints->getSpawnGroup(3)->team = pat->getTeam();
    map.chosenSpawnPoint = 3;
    spawn.m_chosenSpawnGroup = 3;
    spawn.updateSpawnText(*pat, 0.1f);
    EXPECT_EQ(spawn.m_spawnText, L"RESPAWN_SPAWN_POINT_SELECTED");
    // Hands the point to whichever side is not Pat's.
    spawnPoints->getSpawnGroup(3)->team = pat->getTeam() == 1 ? 2 : 1;
    // One update is enough to drop the lost choice, as the test above shows; the text is read
    // after a second.
    spawn.updateSpawnText(*pat, 0.1f);
    spawn.updateSpawnText(*pat, 0.1f);
    EXPECT_EQ(spawn.m_spawnText, L"RESPAWN_SPAWN_POINT_NOT_SELECTED") << "the point went over to the other side";
}

TEST_F(SpawnScreen, AKitChangeIsAllowedWithinAReloadingDepotsRadiusOrInAnApc) {
    world.makeTemplate("SupplyDepot", "depot", {"radius 10", "addAmmoType 0 100 1 1"});
    objectAt("depot", "depot_object", "0/0/0");
    vehicleTemplate("apc", {"setVehicleType VTApc"});
    vehicleTemplate("jeep", {"setVehicleType VTScoutCar"});
    struct Case {
        const char* vehicle;
        const char* at;
        bool allowed;
    };
    int n = 0;
    // The edge of the radius still counts: 10 is allowed and 10.01 is not. The places differ along
    // all three axes, so each coordinate has to enter the distance. A jeep out of reach is
    // refused, while an APC at the same distance needs no depot.
    for (const Case& c : {Case{"soldier", "10/0/0", true}, Case{"soldier", "0/10.01/0", false},
             Case{"jeep", "0/0/10.01", false}, Case{"apc", "10.01/0/0", true}}) {
        // The counter gives each object a name of its own, as the soldier case comes up twice.
        tal2::world::IObject* vehicle = objectAt(c.vehicle, "vehicle" + std::to_string(n++), c.at);
        ASSERT_TRUE(pat->setVehicle(vehicle, -1));
        EXPECT_EQ(spawn.allowKitChange(), c.allowed) << c.vehicle << " at " << c.at;
    }
    // Without a local player there is nobody to change a kit for, and the answer is false.
    tal2::world::playerManager->setLocalHumanPlayer(static_cast<tal2::world::IPlayer*>(nullptr));
    EXPECT_FALSE(spawn.allowKitChange());
}

TEST_F(SpawnScreen, ChangingTeamRefusesTheOwnTeamAndOtherwiseAsksTheGame) {
    // Team 1 is Pat's own, so the request stops in the screen and the game hears nothing.
    spawn.NewTeam = 1;
    EXPECT_FALSE(spawn.changeTeam());
    EXPECT_EQ(spawn.AllowTeamChange, 0);
    EXPECT_TRUE(taken({"game."}).empty());

    spawn.NewTeam = 2;
    // A point picked for the old team must not outlive the change, so both places that hold it
    // have to return to 0.
    spawn.m_chosenSpawnGroup = 4;
    map.chosenSpawnPoint = 4;
    EXPECT_TRUE(spawn.changeTeam());
    EXPECT_EQ(spawn.AllowTeamChange, 1);
    EXPECT_EQ(taken({"game."}), CallLog{"game.setTeam 2"});
    EXPECT_EQ(spawn.m_chosenSpawnGroup, 0);
    EXPECT_EQ(map.chosenSpawnPoint, 0);
}

TEST_F(SpawnScreen, TheOpenScreenCountsTeamMatesKitsAndNamesTheTeamsKits) {
    // The key is 256 times the team plus the kit's number: 256 + 3 is kit 3 of team 1, and 512 + 2
    // is kit 2 of team 2. No template is made for the kit named missing, and oddkit has a number
    // beyond the five counters.
    fakeGame.kits = {{256 + 0, "scoutkit"}, {256 + 3, "medickit"}, {512 + 2, "atkit"}, {256 + 4, "missing"},
        {256 + 5, "oddkit"}};
    for (const char* kit : {"scoutkit", "medickit", "atkit", "oddkit"})
        world.makeTemplate("Kit", kit,
            {std::string("setKitIcon 0 ") + kit + "0.tga", std::string("setKitIcon 3 ") + kit + "3.tga",
                std::string("setKitName 0 ") + kit + "Name", std::string("setKitName 3 ") + kit + "Name",
                std::string("setKitActiveName 3 ") + kit + "Active"});
    vehicleTemplate("jeep", {});
    auto giveKit = [&](gw::GWPlayer* player, const char* kit) {
        // The kit goes to the player's own soldier, which is not the vehicle he sits in once he
        // has taken a jeep.
        auto* body = dynamic_cast<tal2::world::GWSoldier*>(player->getDefaultVehicle());
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->pickupKit(
            dynamic_cast<tal2::world::IPlayerObject*>(world.object(kit, player->getName() + "_" + kit))));
    };
    giveKit(pat, "medickit");
    giveKit(kim, "medickit");
    giveKit(lee, "atkit");
    ASSERT_TRUE(kim->setVehicle(world.object("jeep", "kims_jeep"), -1));
    gw::GWPlayer* max = soldierPlayer("Max", 1);
    giveKit(max, "scoutkit");
    // Noa gets no kit, so the count also has to cope with a player who carries none.
    soldierPlayer("Noa", 1);
    giveKit(soldierPlayer("Ola", 1), "oddkit");  // kit 5 counts nowhere
    // Kit 4 is the one without a template; the planted name must survive the update.
    spawn.m_kitNames[4] = "kept";
    spawn.activateSpawnMenu(true);
    spawn.update(nullptr);

    EXPECT_EQ(spawn.ShowKit, 1);
    EXPECT_TRUE(spawn.ShowChangeTeam);
    for (const auto& [name, count] : std::initializer_list<std::pair<const char*, float>>{{"Kit/NrOfScout", 1.0f},
             {"Kit/NrOfAssault", 0.0f}, {"Kit/NrOfAT", 0.0f}, {"Kit/NrOfMedic", 1.0f}, {"Kit/NrOfEngineer", 0.0f}})
        EXPECT_EQ(value(name), count) << name;
    EXPECT_EQ(text("Kit/Icons/KitIcon1"), "scoutkit0.tga");
    EXPECT_EQ(text("Kit/Icons/KitIcon4"), "medickit3.tga");
    EXPECT_EQ(text("Kit/Strings/KitName4"), "medickitName");
    EXPECT_EQ(text("Kit/Strings/ActiveKitName4"), "medickitActive");
    // Team 1 has no kit 2, and the one that team 2 has must not appear here.
    EXPECT_EQ(text("Kit/Icons/KitIcon3"), "");
    EXPECT_EQ(spawn.m_kitNames[4], "kept");
    EXPECT_EQ(taken({"weapon.", "soldier.", "menu.switch"}),
        (CallLog{"weapon.hide", "soldier.hide", "menu.switch ShowIngameChat 0"}));
}

TEST_F(SpawnScreen, WhileTheMapGrowsTheOpenScreenOnlyShowsTheChatAndClosedItShowsTheDisplays) {
    spawn.activateSpawnMenu(true);
    // At a blend of 0.8 the map still counts as growing; 0.81 below is just past the limit.
    map.fullscreenBlend = 0.8f;
    // A marker that the full update would overwrite; while the map grows it has to stay.
    spawn.ShowKit = 7;
    log.clear();
    spawn.update(nullptr);
    EXPECT_EQ(log, CallLog{"menu.switch ShowIngameChat 1"});
    EXPECT_EQ(spawn.ShowKit, 7);
    // A starting campaign takes the team change off the screen, even when the map has finished
    // growing.
    root.campaignStarting = true;
    map.fullscreenBlend = 0.81f;
    log.clear();
    spawn.update(nullptr);
    EXPECT_FALSE(spawn.ShowChangeTeam);
    EXPECT_EQ(taken({"pages.setMenuMouse", "menu.switch"}),
        (CallLog{"pages.setMenuMouse", "menu.switch ShowIngameChat 0"}));

    spawn.activateSpawnMenu(false);
    log.clear();
    // The first closed update is on foot and shows the weapon; the second, in the jeep, shows the
    // vehicle in its place. The soldier and the chat come back in both.
    spawn.update(nullptr);
    vehicleTemplate("jeep", {});
    ASSERT_TRUE(pat->setVehicle(world.object("jeep", "pats_jeep"), -1));
    spawn.update(nullptr);
    EXPECT_EQ(spawn.ShowKit, 0);
    EXPECT_EQ(taken({"weapon.", "vehicle.", "soldier.", "menu.switch"}),
        (CallLog{"weapon.show", "soldier.show", "menu.switch ShowIngameChat 1", "vehicle.show", "soldier.show",
            "menu.switch ShowIngameChat 1"}));
}

TEST_F(SpawnScreen, TheButtonsRespawnHoldOffInputAndReachTheGame) {
    int respawns = 0;
    // The comma counts the call and then returns true as the answer of the respawn.
    map.onRespawn = [&] { return ++respawns, true; };
    spawn.activateSpawnMenu(true);
    // Pat is alive, so the button answers true without asking the map for a respawn.
    EXPECT_TRUE(spawn.doneSpawnInterface());
    EXPECT_EQ(respawns, 0) << "alive";
    pat->setIsAlive(false);
    spawn.activateSpawnMenu(true);
    spawn.m_reopenAfterMessage = true;
    log.clear();
    EXPECT_TRUE(spawn.doneSpawnInterface());
    EXPECT_EQ(respawns, 1);
    EXPECT_FALSE(spawn.isSpawnMenuShown());
    EXPECT_FALSE(spawn.m_reopenAfterMessage);
    // The log keeps the order of the calls: first the sound, then the hold on the player's input.
    EXPECT_EQ(taken({"setup.", "menu.playMenuOk"}), (CallLog{"menu.playMenuOk", "setup.setPlayerInputHoldOff 5"}));

    EXPECT_TRUE(spawn.suicide());
    spawn.SelectedKit = 2;
    spawn.ShowChangeKit = true;
    EXPECT_TRUE(spawn.changeKit());
    EXPECT_FALSE(spawn.ShowChangeKit);
    EXPECT_EQ(taken({"game."}), (CallLog{"game.suicide -1", "game.changeKit player 2"}));
    // With the game neither networked, client nor server, both buttons still answer true but pass
    // nothing on.
    fakeGame.networked = false;
    fakeGame.isClient = false;
    fakeGame.isServer = false;
    EXPECT_TRUE(spawn.suicide());
    EXPECT_TRUE(spawn.changeKit());
    EXPECT_TRUE(taken({"game."}).empty());
}

TEST_F(SpawnScreen, TheScoreBoardAndMapVoteButtonsCallTheHudManagerWithTheirPairs) {
    struct Case {
        const char* name;
        // A pointer to the button's method, so that one loop can press a different button for each
        // row.
        bool (gw::menu::SpawnInterface::*button)();
        bool spawnSource, pointer, ingame;
        bool answer;
        CallLog calls;
    };
    using S = gw::menu::SpawnInterface;
    // A done button without its pointer answers false and calls nothing. The last three calls of
    // "done spawn scoreboard" are those of the spawn screen opening, as it returns once the board
    // is shut. With a board already up in the game, leaving the map vote does not bring up
    // another.
    const Case cases[] = {
        {"scoreboard", &S::scoreboardSpawnInterface, false, false, false, true,
            {"hud.spawnScoreBoard 1", "hud.refreshScoreboard"}},
        {"done scoreboard, no pointer", &S::doneSpawnScoreboard, true, false, false, false, {}},
        {"done spawn scoreboard", &S::doneSpawnScoreboard, true, true, false, true,
            {"hud.setShowScoreboard 0 0", "hud.saveShowVehicleIcon", "hud.setShowMapVote 0 0",
                "hud.setShowScoreboard 0 0"}},
        {"done other scoreboard", &S::doneSpawnScoreboard, false, true, false, true, {"hud.setShowScoreboard 1 3"}},
        {"map vote from spawn scoreboard", &S::mapVoteInterface, true, false, false, true,
            {"hud.setShowScoreboard 0 0", "hud.setShowMapVote 2 1", "hud.refreshMapVote"}},
        {"map vote", &S::mapVoteInterface, false, false, false, true, {"hud.setShowMapVote 3 1", "hud.refreshMapVote"}},
        {"done map vote, no pointer", &S::doneMapVoteInterface, true, false, false, false, {}},
        {"done spawn map vote", &S::doneMapVoteInterface, true, true, false, true,
            {"hud.setShowMapVote 0 0", "hud.setShowScoreboard 0 1"}},
        {"done spawn map vote, board in game", &S::doneMapVoteInterface, true, true, true, true,
            {"hud.setShowMapVote 0 0"}},
        {"done other map vote", &S::doneMapVoteInterface, false, true, false, true, {"hud.setShowMapVote 1 3"}},
    };
    for (const Case& c : cases) {
        // Each row presses one button, so the score board and the map vote can share the same
        // settings.
        hud.spawnScoreboard = hud.spawnMapVote = c.spawnSource;
        hud.scoreboardPointer = hud.mapVotePointer = c.pointer;
        hud.scoreboardIngame = c.ingame;
        // A screen left open by an earlier row would make no opening calls, so each row starts
        // with it closed; clearing the log then removes the calls of the closing itself.
        spawn.activateSpawnMenu(false);
        log.clear();
        EXPECT_EQ((spawn.*c.button)(), c.answer) << c.name;
        EXPECT_EQ(taken({"hud.set", "hud.spawn", "hud.refresh", "hud.save"}), c.calls) << c.name;
    }
}

TEST_F(SpawnScreen, TheWorldIsSkippedOnlyWhileTheScreenIsOpenInGameWithoutTheRenderOption) {
    struct Case {
        bool open, renderOption, inGame, skipped;
    };
    // The first row meets all the conditions, and each of the others breaks exactly one: the
    // screen closed, the render option on, or not in a game.
    for (const Case& c : {Case{true, false, true, true}, Case{false, false, true, false}, Case{true, true, true, false},
             Case{true, false, false, false}}) {
        spawn.activateSpawnMenu(c.open);
        pages.renderWhenSpawnMenu = c.renderOption;
        root.inGame = c.inGame;
        EXPECT_EQ(spawn.shouldNotRenderWhenSpawnMenu(), c.skipped) << c.open << c.renderOption << c.inGame;
    }
}

}  // namespace
}  // namespace quor::vyne::test
