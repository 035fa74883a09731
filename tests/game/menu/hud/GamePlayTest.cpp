// The game-play announcements: control points changing hands, completed objectives and the flag events, as
// game-information lines and announcement patches.
#include "game/menu/hud/GamePlay.h"
#include "game/menu/hud/RootMenuSound.h"
#include "io/api/GamePath.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "tools/content/LexiconWriter.h"
#include "world/game/controlpoint/ControlPoint.h"

#include "core/Locale.h"

#include <functional>

namespace quor::vyne::test {
namespace {

using gw::RootMenuSound;

// Drives the announcement page with fake sounds. The menu, the sound objects and the performances
// all write to one log, so a test compares the text lines and the patches played together, in the
// order they happened.
class GamePlayHud : public HudTest {
protected:
    GamePlayHud() {
        using tal2::tool::LexiconWriter;
        // The expected lines depend on these rows. A key that has no row comes back as itself,
        // which the objective test relies on.
        world.engine.disk().add("Lexicon/play.dat",
            LexiconWriter(
                {LexiconWriter::row({"Key", "English"}), LexiconWriter::row({"CP_BRIDGE", "Bridge"}),
                    LexiconWriter::row({"ALLIES_CAPTURED", "taken by the allies"}),
                    LexiconWriter::row({"AXIS_CAPTURED", "taken by the axis"}),
                    LexiconWriter::row({"TEAM_CHAT_AXIS", "Axis"}), LexiconWriter::row({"TEAM_CHAT_ALLIES", "Allies"}),
                    LexiconWriter::row({"RETURNED_THE_FLAG", "returned the flag"}),
                    LexiconWriter::row({"DROPPED_THE_FLAG", "dropped the flag"}),
                    LexiconWriter::row({"STOLE_THE_FLAG", "stole the flag"})})
                .bytes());
        tal2::locale.setLocale(tal2::LocaleEnglish);
        tal2::locale.loadLexicon(*tal2::io::GamePath::confine("Lexicon/play.dat"), false, false);
        menu.log = &log;
        menu.sounds[RootMenuSound::GamePlaySound] = &gamePlaySound;
        // The two sound objects keep control point patches and flag patches apart; the log shows
        // them as "gameplay" and "flag".
        menu.sounds[RootMenuSound::FlagGameSound] = &flagSound;
        load(gamePlaySound, gamePlayTemplate, gamePlayPerformance, "gameplay");
        load(flagSound, flagTemplate, flagPerformance, "flag");
        EXPECT_TRUE(publish(page));
        // The status is set before any announcement is made, so the tests start with a game under
        // way in the same state.
        world.game.setGameStatus(1);
        local = tarvos::test::playerIn("Local", nullptr);
        tal2::world::playerManager->setLocalHumanPlayer(local);
    }
    // The locale is shared by the whole process, so the rows must go when a test ends, or later
    // tests would read these texts instead of their keys.
    ~GamePlayHud() override { tal2::locale.removeAllLexicon(); }
    // Readies one sound: the template gets six patches, the performance loads it, and the sound
    // object takes the performance. Indices 0 to 5 exist, enough for flag patch 5, the highest the
    // tests play. The script name becomes the first word of the logged lines.
    void load(tarvos::test::FakeSoundObject& sound, tarvos::test::FakePerformanceTemplate& parsed,
        tarvos::test::FakePerformance& performance, const char* script) {
        parsed.script = script;
        parsed.patches.assign(6, {});
        EXPECT_TRUE(performance.load(&parsed));
        sound.performances.push_back(&performance);
    }
    // A control point of the template with the name key; its index in the object manager's list.
    int controlPoint() {
        world.makeTemplate("ControlPoint", "bridge", {"controlPointName CP_BRIDGE"});
        // The cast gives null when the object could not be made or is of another type. The failure
        // is recorded and -1 returned, so the helper itself does not read through a null pointer.
        auto* point = dynamic_cast<tal2::world::ControlPoint*>(world.object("bridge", "bridge1"));
        EXPECT_NE(point, nullptr);
        return point ? point->getIndex() : -1;
    }
    // Clears the log first, so the result holds what this one event caused and nothing from the
    // fixture or an earlier case. It returns a copy, which the next call cannot change.
    std::vector<std::string> heard(std::function<void()> event) {
        log.clear();
        event();
        return log;
    }

    // Comes before the sounds and performances, which are built with a reference to it.
    tarvos::test::CallLog log;
    tarvos::test::FakeGwMenu menu;
    tarvos::test::FakeSoundObject gamePlaySound{log}, flagSound{log};
    tarvos::test::FakePerformanceTemplate gamePlayTemplate, flagTemplate;
    tarvos::test::FakePerformance gamePlayPerformance{log}, flagPerformance{log};
    gw::menu::HudReach reach{&menu};
    gw::menu::GamePlay page{reach};
    gw::GWPlayer* local = nullptr;
};

TEST_F(GamePlayHud, APointChangingHandsShowsItsNewOwnerAndTellsTheLocalTeam) {
    const int index = controlPoint();
    struct Case {
        int localTeam, oldTeam, newTeam;
        std::vector<std::string> heard;
    };
    // The line carries the new team's number and text, and a point that turns neutral (new team 0)
    // gets none. The patch depends on the local team: 0 when it gained the point, 1 when it lost
    // it. From 1 to 2, a local player of team 2 hears patch 0 and one of team 1 hears patch 1.
    for (const Case& c : {Case{2, 1, 2, {"menu.gameInfo 2 [Bridge] taken by the allies ", "gameplay patch 0 play"}},
             Case{1, 1, 2, {"menu.gameInfo 2 [Bridge] taken by the allies ", "gameplay patch 1 play"}},
             Case{1, 1, 0, {"gameplay patch 1 play"}},
             Case{2, 2, 1, {"menu.gameInfo 1 [Bridge] taken by the axis ", "gameplay patch 1 play"}}}) {
        SCOPED_TRACE(std::to_string(c.oldTeam) + " to " + std::to_string(c.newTeam));
        local->setTeam(c.localTeam);
        EXPECT_EQ(heard([&] { page.controlPointChange(c.oldTeam, c.newTeam, index); }), c.heard);
    }
    // No control point has this index, so neither a line nor a patch may come out.
    EXPECT_TRUE(heard([&] { page.controlPointChange(1, 2, index + 1); }).empty());
}

TEST_F(GamePlayHud, BeforeTheHudIsInitialisedLinesShowAndNothingPlays) {
    const int index = controlPoint();
    local->setTeam(2);
    // Stops the sounds alone. The same change of owner with the same local team plays patch 0 in
    // the test above.
    menu.hudInitialised = false;
    EXPECT_EQ(heard([&] { page.controlPointChange(1, 2, index); }),
        std::vector<std::string>{"menu.gameInfo 2 [Bridge] taken by the allies "});
}

TEST_F(GamePlayHud, AnObjectiveShowsItsNameAndItsTeamsCompletionText) {
    // Has no objective name, so no bracketed name precedes the text. Team 2 selects the allied
    // key, which the lexicon lacks and which therefore shows as it is.
    world.makeTemplate("TimerObjectiveTemplate", "unnamed", {"setTeam 2"});
    world.makeTemplate("TimerObjectiveTemplate", "named", {"setTeam 3", "objectiveName CP_BRIDGE"});
    tal2::world::IObject* unnamed = world.object("unnamed", "unnamed1");
    tal2::world::IObject* named = world.object("named", "named1");
    EXPECT_EQ(heard([&] { page.objectiveCompleted(unnamed); }),
        std::vector<std::string>{"menu.gameInfo 2 ALLIES_OBJECTIVE_TIMER_TIMED_OUT1 "});
    // Team 3 is neither side: completion text 0, which no template has, and the neutral colour.
    EXPECT_EQ(heard([&] { page.objectiveCompleted(named); }), std::vector<std::string>{"menu.gameInfo 0 [Bridge]  "});
    // A null objective is ignored: no line and no sound.
    EXPECT_TRUE(heard([&] { page.objectiveCompleted(nullptr); }).empty());
}

TEST_F(GamePlayHud, FlagEventsCarryTheirTeamTagAndADropShowsOnlyForADeadCarrier) {
    struct Case {
        int message;
        bool alive;
        std::vector<std::string> heard;
    };
    // The tag follows from the message and not from the player: Local is tagged Axis for 5 and
    // Allies for 4. The drop, 7, shows a line without a patch. Messages 6 with a living player, 8
    // and the out-of-range -1 give nothing.
    for (const Case& c : {Case{0, true, {"menu.gameInfo 0  [Axis]: Local stole the flag", "flag patch 0 play"}},
             Case{4, true, {"menu.gameInfo 0  [Allies]: Local returned the flag", "flag patch 4 play"}},
             Case{5, true, {"menu.gameInfo 0  [Axis]: Local returned the flag", "flag patch 5 play"}},
             Case{6, true, {}}, Case{7, false, {"menu.gameInfo 0  [Axis]: Local dropped the flag"}}, Case{8, false, {}},
             Case{-1, false, {}}}) {
        SCOPED_TRACE(c.message);
        // Set before the event, since the page looks at the carrier's state when the message
        // arrives.
        local->setIsAlive(c.alive);
        EXPECT_EQ(heard([&] { page.captureTheFlag(static_cast<gw::CTFMessage>(c.message), local); }), c.heard);
    }
}

}  // namespace
}  // namespace quor::vyne::test
