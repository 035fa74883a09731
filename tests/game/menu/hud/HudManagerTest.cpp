// The HUD manager with its real elements over one in-memory menu system: the score board and the map vote as
// the in-game keys, the spawn screen and the round's end switch them, the display switches through both
// displays and the game-play slot, the routing of votes and the protocol's orders.
#include "game/menu/hud/Ammo.h"
#include "game/menu/hud/CrossHair.h"
#include "game/menu/hud/GamePlay.h"
#include "game/menu/hud/HudManager.h"
#include "game/menu/hud/MapVoteInterface.h"
#include "game/menu/hud/Vehicle.h"
#include "game/menu/hud/VoteFeedback.h"
#include "game/menu/hud/Weapon.h"
#include "game/menu/hud/OverHeatRecover.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/hud/Soldier.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/hud/HudFixture.h"

#include <memory>

namespace quor::vyne::test {
namespace {

using gw::menu::HudManager;
using gw::menu::IMenuObject;

// The log and the multiplayer flag are set on the root before init, so calls made during the setup
// are recorded too. The elements publish into the fixture's one system, which is where value() and
// entry() find their variables.
class HudManagerTest : public HudTest {
protected:
    HudManagerTest() {
        root.log = &log;
        root.multiplayer = true;
        hud->init(&system);
        EXPECT_TRUE(hud->registerMenuData());
        EXPECT_TRUE(hud->registerMenuFunctions());
    }
    // Reads the variable the menu sees. Action 3 on the board toggles it, whatever its name says
    // about the spawn screen.
    bool boardStaysOpen() { return value("Scoreboard/FromSpawnScoreboard") != 0; }

    // The order of these members matters: each one is built from those above it, pages from log,
    // reach from root and pages, hud from reach. They are destroyed in reverse, so the manager
    // goes before the objects it reaches.
    tarvos::test::CallLog log;
    tarvos::test::FakeGwMenu root;
    tarvos::test::FakeMenuPages pages{log};
    gw::menu::HudReach reach{&root, nullptr, &pages};
    std::unique_ptr<HudManager> hud = std::make_unique<HudManager>(reach);
};

// The three global slots are emptied first, so a constructor that filled one would show. The casts
// turn the concrete element into its interface before comparing, which proves that both getters
// give the same object.
TEST_F(HudManagerTest, TheManagerAndItsElementsFillNoSlot) {
    const tarvos::test::ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, nullptr};
    const tarvos::test::ScopedSlot<gw::IGamePlayPage*> pageSlot{gw::gamePlayPage, nullptr};
    const tarvos::test::ScopedSlot<gw::IHudWeaponElement*> weaponSlot{gw::hudWeaponElement, nullptr};
    auto alone = std::make_unique<HudManager>(reach);
    EXPECT_EQ(gw::hudManager, nullptr);
    EXPECT_EQ(gw::gamePlayPage, nullptr);
    EXPECT_EQ(gw::hudWeaponElement, nullptr);
    EXPECT_EQ(alone->getVehicle(), static_cast<gw::IVehicleElement*>(alone->getVehicleDisplay()));
    EXPECT_EQ(alone->getVoteFeedback(), static_cast<gw::IVoteFeedback*>(alone->getVoteFeedbackPage()));
    alone.reset();  // each shared element freed once (the sanitizers see a second free)
}

TEST_F(HudManagerTest, TheProtocolReachesTheElementsInItsOrders) {
    // The getters return different element types; held as IMenuObject pointers, they can be
    // compared by identity in one list.
    IMenuObject* soldier = hud->getSoldier();
    IMenuObject* ammo = hud->getAmmo();
    IMenuObject* soldierAmmo = hud->getSoldierAmmo();
    IMenuObject* vehicleAmmo = hud->getVehicleAmmo();
    IMenuObject* crossHair = hud->getCrossHair();
    IMenuObject* overHeat = hud->getOverHeatRecover();
    IMenuObject* radio = hud->getRadio();
    IMenuObject* tips = hud->getToolTipManager();
    IMenuObject* spawn = hud->getSpawnInterface();
    IMenuObject* briefing = hud->getBriefingMenu();
    IMenuObject* debriefing = hud->getDebriefingMenu();
    IMenuObject* board = hud->getScoreboard();
    IMenuObject* score = hud->getScore();
    IMenuObject* play = hud->getGamePlay();
    IMenuObject* vehicle = hud->getVehicleDisplay();
    IMenuObject* weapon = hud->getWeapon();
    IMenuObject* mapVote = hud->getMapVoteInterface();
    IMenuObject* feedback = hud->getVoteFeedbackPage();
    EXPECT_EQ(hud->initOrder(),
        (std::vector<IMenuObject*>{soldier, vehicle, ammo, soldierAmmo, vehicleAmmo, crossHair, overHeat, weapon,
            radio, tips, spawn, briefing, debriefing, board, mapVote, score, play, feedback}));
    // The same elements as in the init order, with one difference: the tool tips register before
    // the radio but are initialised after it.
    EXPECT_EQ(hud->registrationOrder(),
        (std::vector<IMenuObject*>{soldier, vehicle, ammo, soldierAmmo, vehicleAmmo, crossHair, overHeat, weapon,
            tips, radio, spawn, briefing, debriefing, board, mapVote, score, play, feedback}));
    // Copied into a vector so that the whole order is compared at once. Only nine elements are
    // updated here; the soldier and the vehicle display, first in the other two orders, are not
    // among them.
    std::vector<IMenuObject*> updated(hud->updateOrder().begin(), hud->updateOrder().end());
    EXPECT_EQ(updated,
        (std::vector<IMenuObject*>{ammo, soldierAmmo, vehicleAmmo, crossHair, overHeat, weapon, tips, radio, spawn}));
    // Every element published into the manager's system.
    for (const char* path : {"Soldier/SoldierHitPoints", "Ammo/PrimaryAmmo", "Scoreboard/SpawnScoreBoard",
             "ToolTip/ToolTipHeading", "Recover/Recover", "Vehicle/ShowVehicleIcon", "Weapon/WeaponSelect",
             "ScoreboardMapVote/MapList22", "Scoreboard/VoteMessageIngame", "Ammo/ReloadTime"})
        EXPECT_NE(entry(path), nullptr) << path;
}

// One page switch: the page ('b' the score board, 'm' the map vote), the source and the action, and what shows
// afterwards.
struct Switch {
    char page;
    // As the steps below show, source 1 is the in-game key, while 0 and 2 leave the spawn menu
    // showing. Action 0 closes, 1 opens, 2 hands over the pointer, 3 toggles staying open and 4 is
    // the round's end.
    int source, action;
    // The full state after the step, so a step that must change nothing repeats the values of the
    // one before.
    bool board, mapVote, pointer, spawnMenu;
};

// The steps of a case run on one manager and build on each other; reordering them changes what the
// later ones expect.
struct SwitchCase {
    const char* name;
    bool singlePlayer;
    std::vector<Switch> steps;
};

TEST_F(HudManagerTest, TheKeysTheSpawnScreenAndTheRoundsEndSwitchThePages) {
    // In "stay open", action 3 makes the release in step 3 leave the board up, and the next press
    // and release closes it. In "the map vote keeps the stay-open", the first release of the
    // vote's key does not close the vote; a new press and release does. A page opened by the
    // round's end or the spawn screen ignores the key's release until source 0 closes it. Single
    // player refuses the map vote. Beyond the known actions, 7 opens like 1 and -1 closes like 0.
    const std::vector<SwitchCase> cases{
        {"held key", false,
            {{'b', 1, 1, true, false, false, false}, {'b', 1, 2, true, false, true, false},
                {'b', 1, 0, false, false, false, true}}},
        {"stay open", false,
            {{'b', 1, 1, true, false, false, false}, {'b', 1, 3, true, false, false, false},
                {'b', 1, 0, true, false, false, false}, {'b', 1, 1, true, false, false, false},
                {'b', 1, 0, false, false, false, true}}},
        {"the map vote keeps the stay-open", false,
            {{'b', 1, 1, true, false, false, false}, {'b', 1, 3, true, false, false, false},
                {'b', 1, 0, true, false, false, false}, {'m', 3, 1, true, true, false, false},
                {'b', 1, 1, false, true, false, false}, {'b', 1, 0, false, true, false, false},
                {'m', 1, 0, false, true, false, false}, {'m', 1, 1, false, true, false, false},
                {'m', 1, 0, false, false, false, true}}},
        {"the board's key while the map vote is held", false,
            {{'m', 1, 1, false, true, false, false}, {'b', 1, 1, false, true, false, false},
                {'b', 1, 0, false, true, false, false}, {'m', 1, 0, false, false, false, true}}},
        {"the round's end", false,
            {{'b', 0, 4, true, false, true, true}, {'b', 1, 1, true, false, true, true},
                {'b', 1, 0, true, false, true, true}, {'b', 0, 0, false, false, false, true},
                {'b', 1, 1, true, false, false, false}}},
        {"the spawn screen's pages", false,
            {{'b', 0, 1, true, false, true, true}, {'b', 1, 1, true, false, true, true},
                {'b', 0, 0, false, false, false, true}, {'m', 2, 1, false, true, true, true},
                {'m', 1, 0, false, true, true, true}, {'m', 0, 0, false, false, false, true}}},
        {"single player", true, {{'m', 1, 1, false, false, false, true}, {'m', 0, 1, false, false, false, true}}},
        {"an action beyond the cases", false,
            {{'b', 1, 7, true, false, false, false}, {'b', 1, -1, false, false, false, false},
                {'m', 1, 7, false, true, false, false}, {'m', 1, -1, false, false, false, false}}},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager for each case, so that a board left open or a stay-open flag can't leak
        // into the next one.
        hud = std::make_unique<HudManager>(reach);
        hud->init(&system);
        // Set after the manager was built and initialised: the single-player case passes only if
        // the flag is read at the moment of the switch.
        root.multiplayer = !c.singlePlayer;
        // The spawn menu starts out shown, which makes it visible that the key hides it and that
        // closing the page brings it back.
        hud->getSpawnInterface()->activateSpawnMenu(true);
        int step = 0;
        for (const Switch& s : c.steps) {
            SCOPED_TRACE(testing::Message() << "step " << ++step);
            if (s.page == 'b')
                hud->setShowScoreboard(s.source, s.action);
            else
                hud->setShowMapVote(s.source, s.action);
            EXPECT_EQ(hud->getShowScoreboard(), s.board);
            EXPECT_EQ(hud->getShowMapVote(), s.mapVote);
            EXPECT_EQ(hud->getPointerActive(), s.pointer);
            EXPECT_EQ(hud->getSpawnInterface()->isSpawnMenuShown(), s.spawnMenu);
        }
    }
}

TEST_F(HudManagerTest, TheBoardStaysOpenAndRebuildsOnlyWhenTheRoundEndsFirst) {
    // The board rebuilds (and lowers its refresh flag) with a local player.
    world.makeTemplate("Camera", "eye", {});
    world.makeTemplate("GWSoldier", "soldier", {"addTemplate eye"});
    gw::GWPlayer* pat = world.player("Pat", world.object("soldier", "Pat_soldier"));
    ASSERT_TRUE(pat && tal2::world::playerManager);
    tal2::world::playerManager->setLocalHumanPlayer(pat);
    gw::menu::Scoreboard& board = *hud->getScoreboard();
    hud->setShowScoreboard(1, 1);
    hud->setShowScoreboard(1, 3);
    EXPECT_TRUE(boardStaysOpen());
    hud->setShowScoreboard(1, 3);
    EXPECT_FALSE(boardStaysOpen());

    board.paintScoreboard(nullptr);
    // An assertion that stops the test: with the flag still up, the check after the round's end
    // would prove nothing.
    ASSERT_FALSE(board.getRefresh());
    hud->setShowScoreboard(0, 4);
    EXPECT_TRUE(board.getRefresh());
    EXPECT_TRUE(board.getEndGame());
    // The key opened this board, but the round's end takes it over, so it no longer counts as
    // opened in game.
    EXPECT_FALSE(hud->getScoreboardIngame());
    board.paintScoreboard(nullptr);
    // Only the change to the round's end raises the refresh flag, so action 4 can be repeated
    // without a rebuild each time.
    hud->setShowScoreboard(0, 4);
    EXPECT_FALSE(board.getRefresh()) << "a repeated end of the round";
    hud->setShowScoreboard(0, 0);
    EXPECT_FALSE(board.getEndGame());
}

TEST_F(HudManagerTest, VotesReachOnlyTheirPage) {
    for (int kind : {0, 1, 2}) {
        SCOPED_TRACE(kind);
        // Cleared for each kind, because the checks below read only the first entry and would
        // otherwise see the previous vote's message.
        log.clear();
        gw::VoteStruct vote;
        vote.voteKind = kind;
        vote.choice = 4;
        vote.neededVotes = 3;
        const unsigned char tallies[256] = {};
        // Kind 0 is the map vote and the one that comes with tallies; kinds 1 and 2 both go to the
        // board as kick votes, with a null pointer.
        hud->showVoteMessage(vote, kind == 0 ? tallies : nullptr);
        // rfind with position 0 tests for a prefix. The empty check must come first, as front() on
        // an empty log is undefined.
        const bool board = !log.empty() && log.front().rfind("menu.serverMessage New Kick Vote", 0) == 0;
        const bool mapVote = !log.empty() && log.front().rfind("menu.serverMessage New Map Vote", 0) == 0;
        EXPECT_EQ(board, kind != 0) << testing::PrintToString(log);
        EXPECT_EQ(mapVote, kind == 0) << testing::PrintToString(log);
    }
    EXPECT_EQ(hud->getMapVoteInterface()->getVoteState(), 0);
    EXPECT_TRUE(hud->getVoteFeedbackPage()->getVoteActive()) << "the map vote began its message";
}

TEST_F(HudManagerTest, TheMapVoteScreenShowsTheManagersSwitches) {
    gw::menu::MapVoteInterface& page = *hud->getMapVoteInterface();
    hud->setShowMapVote(2, 1);
    EXPECT_EQ(value("ScoreboardMapVote/MapVoteActive"), 1);
    EXPECT_EQ(value("ScoreboardMapVote/FromSpawnMapVote"), 1);
    EXPECT_TRUE(page.getMousePointerEnabled());
    EXPECT_FALSE(hud->getMapVoteIngame());
    // Closed from source 0 first, so that the next opening belongs to the key alone and
    // FromSpawnMapVote falls back to 0.
    hud->setShowMapVote(0, 0);
    hud->setShowMapVote(1, 1);
    EXPECT_EQ(value("ScoreboardMapVote/MapVoteActive"), 1);
    EXPECT_EQ(value("ScoreboardMapVote/FromSpawnMapVote"), 0);
    EXPECT_FALSE(page.getMousePointerEnabled()) << "the key alone hands over no pointer";
    EXPECT_TRUE(hud->getMapVoteIngame());
    hud->setShowMapVote(1, 2);
    EXPECT_TRUE(page.getMousePointerEnabled());
    hud->setShowMapVote(1, 0);
    EXPECT_EQ(value("ScoreboardMapVote/MapVoteActive"), 0);
}

// The bool given to getScopeIndex and getShowCrossHair picks a display, and both must give the
// same answer. gamePlay is the manager itself seen through its other interface, so a switch made
// there shows here as well: off is index 0, on is 1.
TEST_F(HudManagerTest, TheScopeAndCrosshairAreOneForBothDisplays) {
    hud->enableScope(true);
    EXPECT_EQ(hud->getScopeIndex(true), 1);
    EXPECT_EQ(hud->getScopeIndex(false), 1);
    gw::IGamePlayPage& gamePlay = *hud;
    gamePlay.enableScope(false);
    EXPECT_EQ(hud->getScopeIndex(true), 0);
    gamePlay.enableScope(true);
    EXPECT_EQ(hud->getScopeIndex(false), 1);
    hud->setScopeIndex(3);
    EXPECT_EQ(value("CrossHair/ScopeIndex"), 3);

    hud->setShowCrossHair(false);
    EXPECT_FALSE(hud->getShowCrossHair(true));
    EXPECT_FALSE(hud->getShowCrossHair(false));
    hud->setShowRecover(2);
    EXPECT_EQ(value("Recover/ShowRecover"), 2);
    // A control point of no index and an objective of none are passed on and change nothing.
    gamePlay.controlPointChange(1, 2, 99);
    gamePlay.objectiveCompleted(nullptr);
    // The log was not cleared since the fixture was built, so this also covers the scope, cross
    // hair and recover switches above.
    EXPECT_EQ(log, tarvos::test::CallLog{});
}

}  // namespace
}  // namespace quor::vyne::test
