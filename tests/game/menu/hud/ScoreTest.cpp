// The score and ticket display: the texts of each game mode, the control-point bar, the low-ticket warning's
// announcement, heartbeat and tool tip, the ticket blink and the status icons.
#include "game/api/IScoreManager.h"
#include "game/menu/hud/RootMenuSound.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/hud/ToolTipManager.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "world/game/controlpoint/ControlPoint.h"

namespace quor::vyne::test {
namespace {

using gw::RootMenuSound;

// Runs the real score display, scoreboard and tool tips over fakes that write to one log. A test
// sets the ticket counts, runs one frame, then compares the ordered log and the published menu
// values.
class ScoreHud : public HudTest {
protected:
    ScoreHud() {
        menu.log = &log;
        menu.mapNode = &map;
        menu.sounds[RootMenuSound::GamePlaySound] = &gamePlay;
        menu.sounds[RootMenuSound::HeartBeatSound] = &heartbeat;
        gamePlayTemplate.script = "gameplay";
        // Five patches give the indexes 0 to 4; the announcements expected below are patches 2 and
        // 3.
        gamePlayTemplate.patches.assign(5, {});
        EXPECT_TRUE(performance.load(&gamePlayTemplate));
        gamePlay.performances.push_back(&performance);
        // Publishing must come before any test reads or sets an entry by name, such as
        // ToolTip/ShowToolTip or MedicNeeded.
        EXPECT_TRUE(publish(tips));
        EXPECT_TRUE(publish(score));
        world.game.setGameStatus(1);
        world.game.setGamePlayMode(2);
        // With 100 tickets at the start, a count reads as a percentage: 19 left is a ratio of
        // 0.19.
        world.game.state().tickets = {100, 100};
        local = tarvos::test::playerIn("Local", nullptr);
        // The local player is on team 2, so the warning tests move that team's tickets.
        local->setTeam(2);
        tal2::world::playerManager->setLocalHumanPlayer(local);
        pages.toolTip = true;
    }
    // Changes only the tickets left; the starting count that the ratio divides by stays in the
    // game state.
    void tickets(int team, int count) { tal2::world::scoreManager->getTeamScore(team)->tickets = count; }
    // What the frame played and set, from a clean log.
    std::vector<std::string> frame() {
        // Drops what the setup or earlier calls logged, so that the result holds this frame's
        // calls alone.
        log.clear();
        score.outputScore();
        return log;
    }

    // Declared ahead of the fakes, which keep writing to it; likewise reach, tips and board come
    // before the score built from them.
    tarvos::test::CallLog log;
    tarvos::test::FakeGwMenu menu;
    tarvos::test::FakeHud hud{log};
    tarvos::test::ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, &hud};
    tarvos::test::FakeMenuPages pages{log};
    tarvos::test::FakeMapNode map;
    tarvos::test::FakeSoundObject gamePlay{log}, heartbeat{log};
    tarvos::test::FakePerformanceTemplate gamePlayTemplate;
    tarvos::test::FakePerformance performance{log};
    gw::menu::HudReach reach{&menu, nullptr, &pages};
    gw::menu::ToolTipManager tips{reach};
    gw::menu::Scoreboard board{reach, hud};
    gw::menu::Score score{reach, &tips, &board, &hud};
    gw::GWPlayer* local = nullptr;
};

// The cases share one fixture and their order matters. 20 of 100 is still quiet, 19 announces, and
// 18 right after it adds nothing. The last 19 announces again after the count has been at 30, but
// its tool tip stays away because it was disabled. 4 of 100 lies on the bound between two
// heartbeat steps and gets the louder one, 0.6 instead of 0.4.
TEST_F(ScoreHud, TheLowTicketWarningFollowsTheRatioInSinglePrecision) {
    struct Case {
        int tickets;
        std::vector<std::string> heard;
        bool toolTip;
    };
    for (const Case& c : {Case{21, {"sound.stop"}, false}, Case{20, {"sound.stop"}, false},
             Case{19, {"gameplay patch 3 play", "sound.stop"}, true}, Case{18, {"sound.stop"}, false},
             Case{4, {"sound.play", "sound.setModifier 0 0.6", "sound.setModifier 1 0.6"}, false},
             Case{0, {"sound.stop"}, false}, Case{30, {"sound.stop"}, false},
             Case{19, {"gameplay patch 3 play", "sound.stop"}, false}}) {
        SCOPED_TRACE(c.tickets);
        tickets(2, c.tickets);
        EXPECT_EQ(frame(), c.heard);
        // Both values are needed: the show flag alone would also accept a different tip.
        EXPECT_EQ(value("ToolTip/ShowToolTip") == 1 && value("ToolTip/ToolTipIndex") == 29, c.toolTip);
        tips.disableToolTip(29);  // shown once: it does not come back
    }
    EXPECT_EQ(menu.ticketTexts[2], "19");
}

// Below a twentieth of the start's tickets the heartbeat beats louder at each hundredth less; with 1000 at the start
// each step is a whole ticket count away from its bounds.
TEST_F(ScoreHud, TheHeartbeatGetsLouderInStepsAsTheLastTwentiethOfTheTicketsGoes) {
    world.game.state().tickets = {1000, 1000};
    for (const auto& [count, volume] : {std::pair<int, const char*>{45, "0.4"}, {35, "0.6"}, {25, "0.7"}, {15, "0.8"},
             {5, "1"}}) {
        SCOPED_TRACE(count);
        // Going back to half the tickets stops the heartbeat, so each count is measured from
        // silence and has to start the sound again.
        tickets(2, 500);
        EXPECT_EQ(frame(), std::vector<std::string>{"sound.stop"});
        tickets(2, count);
        EXPECT_EQ(frame(), (std::vector<std::string>{"sound.play", std::string("sound.setModifier 0 ") + volume,
                               std::string("sound.setModifier 1 ") + volume}));
    }
}

// Only team 2 runs out here, yet both teams' blinks must go off. The check before the frame shows
// that the allied one was really on.
TEST_F(ScoreHud, AtNoTicketsTheHeartbeatStopsAndBothBlinksGoOff) {
    score.setAlliedTicketBlink(true);
    score.setAxisTicketBlink(true);
    EXPECT_EQ(value("Ticket/ShowAlliedTicketBlink"), 1);
    tickets(2, 0);
    frame();
    EXPECT_EQ(value("Ticket/ShowAlliedTicketBlink"), 0);
    EXPECT_EQ(value("Ticket/ShowAxisTicketBlink"), 0);
}

// This mode goes by the count, not the ratio: 5 tickets give volume 0.5, which is none of the
// ratio's steps, and 11 are already too many.
TEST_F(ScoreHud, ObjectiveModeBeatsFromTenTicketsWithoutAToolTip) {
    world.game.setGamePlayMode(5);
    tickets(2, 5);
    EXPECT_EQ(frame(), (std::vector<std::string>{"sound.play", "sound.setModifier 0 0.5", "sound.setModifier 1 0.5"}));
    tickets(2, 11);
    EXPECT_EQ(frame(), std::vector<std::string>{"sound.stop"});
    EXPECT_EQ(value("ToolTip/ShowToolTip"), 0);
}

// A held-back frame must not use up the warning: the count stays at 19 throughout, and the
// announcement still comes on the first frame that may play it.
TEST_F(ScoreHud, NothingPlaysWhileLoadingOrBeforeTheHudIsInitialised) {
    tickets(2, 19);
    pages.loadingText = true;
    EXPECT_EQ(frame(), std::vector<std::string>{"sound.stop"});
    pages.loadingText = false;
    menu.hudInitialised = false;
    EXPECT_EQ(frame(), std::vector<std::string>{"sound.stop"});
    menu.hudInitialised = true;
    EXPECT_EQ(frame(), (std::vector<std::string>{"gameplay patch 3 play", "sound.stop"}));
}

TEST_F(ScoreHud, NegativeTicketsShowZero) {
    tickets(1, -3);
    frame();
    EXPECT_EQ(menu.ticketTexts[1], "0");
}

// Team 2 fills from slot 1 upwards and team 1 from the last listed slot downwards. With 6 listed,
// 2 and 3 held, slots 1 and 2 show 2, slots 4 to 6 show 1, slot 3 is neutral at 0 and slot 7 is
// not written. Nine listed or held points stop at the seven slots, and a negative list writes
// none.
TEST_F(ScoreHud, TheControlPointBarCountsOwnersFromBothEndsWithinTheListedSlots) {
    world.makeTemplate("ControlPoint", "cp", {});
    int made = 0;
    struct Case {
        int listed, held2, held1;
        std::vector<int> slots;
    };
    for (const Case& c : {Case{6, 2, 3, {2, 2, 0, 1, 1, 1, 9}}, Case{7, 9, 0, {2, 2, 2, 2, 2, 2, 2}},
             Case{9, 0, 9, {1, 1, 1, 1, 1, 1, 1}}, Case{-2, 3, 3, {9, 9, 9, 9, 9, 9, 9}}}) {
        SCOPED_TRACE(c.listed);
        // 9 is no team's value, so a slot still showing it afterwards was left alone by the frame.
        for (int slot = 1; slot <= 7; ++slot)
            entry("ControlPoint/ControlPoint" + std::to_string(slot))->set(system, 9.0f);
        hud.numberOfControlPoints = c.listed;
        // The bar reads the object manager's points; the counts come from their teams.
        tal2::world::ObjectVector& points = tal2::world::objectManager->getControlPointVector();
        // The list is a reference into the object manager, so the world's own points are copied
        // here and put back after each case. It is replaced only once all points are made, so a
        // failed assertion in the loop leaves it as it was.
        const tal2::world::ObjectVector saved = points;
        tal2::world::ObjectVector held;
        for (int n = 0; n < c.held2 + c.held1; ++n) {
            // The counter runs on across the cases, giving every point a name of its own.
            tal2::world::IObject* object = world.object("cp", "cp" + std::to_string(made++));
            auto* controlPoint = dynamic_cast<tal2::world::ControlPoint*>(object);
            ASSERT_NE(controlPoint, nullptr);
            controlPoint->setTeam(n < c.held2 ? 2 : 1);
            held.push_back(object);
        }
        points = held;
        frame();
        std::vector<int> slots;
        for (int slot = 1; slot <= 7; ++slot)
            slots.push_back(static_cast<int>(value("ControlPoint/ControlPoint" + std::to_string(slot))));
        EXPECT_EQ(slots, c.slots);
        points = saved;
    }
    EXPECT_EQ(value("ControlPoint/ShowControlPoints"), 1);
}

TEST_F(ScoreHud, TeamDeathmatchShowsTheScoresAndTheFullScreenMapHidesBarAndCoordinate) {
    world.game.setGamePlayMode(3);
    tal2::world::scoreManager->getTeamScore(2)->roundScore = 12;
    tal2::world::scoreManager->getTeamScore(1)->wins = 2;
    // Raised first, so that the 0 read below must come from the frame and not from a default.
    entry("ControlPoint/ShowControlPoints")->set(system, 1.0f);
    frame();
    EXPECT_EQ(menu.ticketTexts[2], "12");
    EXPECT_EQ(hud.radioGameMode, 1);
    EXPECT_EQ(value("ControlPoint/ShowControlPoints"), 0);
    EXPECT_EQ(value("Coordinates/ShowMapCoordinates"), 1);
    // Back in a mode that shows the bar, so the full-screen map is what keeps it hidden.
    world.game.setGamePlayMode(2);
    map.fullscreen = true;
    frame();
    EXPECT_EQ(value("ControlPoint/ShowControlPoints"), 0);
    EXPECT_EQ(value("Coordinates/ShowMapCoordinates"), 0);
}

// Raising writes 1 only over a zero: an entry already at 3 keeps its 3, while dropping resets it
// to 0.
TEST_F(ScoreHud, IconsRaiseToOneAndDropToZero) {
    score.enableMedicIcon(true);
    EXPECT_EQ(value("MedicNeeded"), 1);
    entry("MedicNeeded")->set(system, 3.0f);
    score.enableMedicIcon(true);
    EXPECT_EQ(value("MedicNeeded"), 3);
    score.enableMedicIcon(false);
    EXPECT_EQ(value("MedicNeeded"), 0);
}

// The allied blink is the local team's. Its first raise plays, the repeat does not, the axis raise
// is silent, and going off and on again plays a second time: two plays in all.
TEST_F(ScoreHud, TheBlinkAnnouncementPlaysOncePerBlinkingPeriodOfTheLocalTeam) {
    log.clear();
    score.setAlliedTicketBlink(true);
    score.setAlliedTicketBlink(true);
    score.setAxisTicketBlink(true);
    score.setAlliedTicketBlink(false);
    score.setAlliedTicketBlink(true);
    EXPECT_EQ(log, (std::vector<std::string>{"gameplay patch 2 play", "gameplay patch 2 play"}));
    world.game.setGamePlayMode(3);
    score.setAlliedTicketBlink(false);
    EXPECT_EQ(value("Ticket/ShowAlliedTicketBlink"), 1);  // unchanged outside the ticket modes
}

}  // namespace
}  // namespace quor::vyne::test
