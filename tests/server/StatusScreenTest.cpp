// The status screen drawn from fakes on a memory window: the whole 24 x 80 screen of a conquest server,
// the items that change with the mode and with the kind of game, the console's lines, when it redraws,
// which keys reach the console, and the screen after an error's message box.
#include "game/api/GamePlayMode.h"
#include "game/app/MainLoop.h"
#include "game/app/SetupLoop.h"
#include "server/ServerShell.h"
#include "server/StatusMonitor.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/server/MemoryWindows.h"

#include "core/Debug.h"
#include "game/app/DebugCallback.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tarvos::test {
namespace {

using quor::gw::StatusMonitor;

// Draws the status monitor on a window held in memory, with fakes for the game, players, scores
// and clock, and compares the resulting rows as text. The fixture fills the settings and puts its
// fakes into the global slots. A test then calls draw(), which makes a new monitor and updates it
// once. Later changes show only after another update, for which either the clock must have moved
// on or a key must be pressed. The second fixture instead runs a whole application start, with the
// monitor updated from the loop's frames.
class StatusScreen : public SetupFixture {
protected:
    StatusScreen() {
        quor::gw::ServerSettings& settings = setup().serverRecord().edit();
        settings.serverName = "Night";
        settings.serverIP = "10.0.0.5";
        settings.serverPort = 14567;
        settings.internet = false;
        settings.maxPlayers = 32;
        settings.numReservedSlots = 2;
        settings.numberOfRounds = 3;
        settings.eventLogging = true;
        settings.eventLogCompression = false;
        setup().setGamePlayMode(quor::gw::GPM_CQ);
        mapList.currentLevel = "demo";
        serverSettings.contentCheck = 1;
        // The round shown is the total less the rounds left plus one: 3 - 3 + 1 gives "Round:
        // 1/3".
        game.roundsLeft = 3;
        scores.teams[0].tickets = 100;
        scores.teams[1].tickets = 80;
        human.ai = false;
        // Four players join but just one is human, so the screen shows "Players: 1/32(2)": bots
        // are not counted, and the 2 is the reserved slots.
        for (FakePlayer* player : {&human, &bot1, &bot2, &bot3}) {
            player->ai = player != &human;
            players.add(*player);
        }
    }

    // A monitor of the application object's parts.
    std::unique_ptr<StatusMonitor> makeMonitor() {
        quor::gw::Setup& s = setup();
        return std::make_unique<StatusMonitor>(s.serverRecord(), s.mode(), s.parts(), s.mod(), s.getLoop().frames());
    }
    // A monitor drawn once; the screen's rows without their trailing blanks, one line each.
    std::string draw() {
        // A new monitor draws at its first update, so no test has to move the clock before calling
        // this.
        monitor = makeMonitor();
        monitor->update();
        return text();
    }
    std::string text() {
        std::string all;
        for (std::string row : windows.screen().rows) {
            // On a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the
            // whole row is erased and an empty line remains.
            row.erase(row.find_last_not_of(' ') + 1);
            all += row + "\n";
        }
        return all;
    }
    // The row keeps its trailing blanks up to the screen's width; at() throws when the current
    // screen has no such row.
    std::string row(int r) { return windows.screen().rows.at(static_cast<std::size_t>(r)); }
    void frames(float seconds, int count) {
        for (int i = 0; i < count; ++i)
            setup().getLoop().frames().recordFrameTime(seconds);
    }
    // One update at the next key poll (2 ticks on).
    void press(int key) {
        // The clock is left alone, so a redraw seen after this comes from the key and not from the
        // half-second interval.
        windows.screen().keys.push_back(key);
        windows.screen().ticks += 2;
        monitor->update();
    }

    FakeClock clock;
    MemoryWindows windows;
    FakeGame game{log};
    // Each slot is declared after the fake it points to, so it is destroyed before that fake.
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, &game};
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayersSlot{quor::tal2::world::playerManager, &players};
    FakeScoreManager scores;
    ScopedSlot<quor::tal2::world::IScoreManager*> mScoresSlot{quor::tal2::world::scoreManager, &scores};
    FakePlayer human{"Ann"}, bot1{"B1"}, bot2{"B2"}, bot3{"B3"};
    // Declared last and so destroyed first, while the window and the fakes are still there.
    std::unique_ptr<StatusMonitor> monitor;
};

TEST_F(StatusScreen, AConquestServersWholeScreen) {
    // Frames of 0.03125 s are 32 a second; the screen shows one more, 33.
    frames(0.03125f, 4);
    // A load of 0.25 is shown as the percentage 25.00.
    for (int i = 0; i < 100; ++i)
        setup().getLoop().frames().recordFrameLoad(0.25f);
    console.output("first line\nsecond line\n");
    // The raw string starts right after its parenthesis and ends each row with a newline, the last
    // one too, exactly as text() joins them. The build's name differs between builds, so a
    // placeholder stands for it until the replace below.
    std::string expected = R"(Tarvos tarvos-ded v1.61
{build}
"Night"                                  Average FPS:  33
IP: 10.0.0.5 Port: 14567 (LAN)           Map: demo
GPM: CQ              Mod: TARVOS         Map mod: map
Players: 1/32(2)     Round: 1/3          Tickets: Axis 100, Allies 80

XML Log: uncompressed
Pure: 1                                  OS:0 SK:0 Util%: 25.00 [playing]
-------------------------------------------------------------------------------











first line
second line
>
)";
    expected.replace(expected.find("{build}"), 7, quor::gw::buildIdentification());
    EXPECT_EQ(draw(), expected);
    // text() cuts trailing blanks, so the comparison above cannot prove the screen's width.
    EXPECT_EQ(windows.screen().rows.size(), 24u);
    EXPECT_EQ(windows.screen().columns, 80);
}

TEST_F(StatusScreen, TheBuildIsNamedByItsDateAndTag) {
    const std::string build = quor::gw::buildIdentification();
    EXPECT_TRUE(build.rfind("TARVOS (Ver: ", 0) == 0) << build;
    // "Thu, 22 Jan 2004 13:37:35/tag)"
    const std::string date = build.substr(13);
    // The last position looked at below is 25, so at least 26 characters are needed. The fixed
    // positions also require a day of two characters.
    ASSERT_GE(date.size(), 26u) << build;
    EXPECT_EQ(date.substr(3, 2), ", ");
    EXPECT_EQ(date[7], ' ');
    EXPECT_EQ(date[11], ' ');
    EXPECT_EQ(date[16], ' ');
    EXPECT_EQ(date[19], ':');
    EXPECT_EQ(date[25], '/');
    EXPECT_EQ(build.back(), ')');
}

TEST_F(StatusScreen, ItemsThatFollowTheModeTheRoundAndTheGame) {
    struct Case {
        const char* what;
        int mode;
        // When false, the round and the OS, SK and Util items are left out of their rows.
        bool server;
        // Counted against a total of three: 1 left shows round 3, 2 left shows round 2, and 5 left
        // would give -1, which is held at 1.
        int roundsLeft;
        bool logging, compressed, internet;
        // The table expects 2 as endgame, 3 as pregame, 4 as paused and 5 as restart; 0 has no
        // name and shows as unknown.
        int status;
        const char* row3;
        const char* row4;
        const char* row5;
        const char* row7;
        const char* row8;
    };
    // Scores, captures and tickets all differ, so a mode that showed the wrong kind of count would
    // fail. Team deathmatch shows the scores, capture the flag the captures, and the other cases,
    // the unknown mode included, the tickets.
    scores.teams[0].roundScore = 7;
    scores.teams[1].roundScore = 9;
    scores.teams[0].round[quor::tal2::world::TeamScore::Captures] = 2;
    scores.teams[1].round[quor::tal2::world::TeamScore::Captures] = 1;
    const Case cases[] = {
        {"capture the flag, last round", quor::gw::GPM_CTF, true, 1, true, true, true, 2, "IP: 10.0.0.5 Port: 14567",
            "GPM: CTF", "Players: 1/32(2)     Round: 3/3          Captures: Axis 2, Allies 1", "XML Log: compressed",
            "Pure: 1                                  OS:0 SK:0 Util%:  0.00 [endgame]"},
        {"team deathmatch", quor::gw::GPM_TDM, true, 2, false, true, false, 3, "IP: 10.0.0.5 Port: 14567 (LAN)",
            "GPM: TDM", "Players: 1/32(2)     Round: 2/3          Score: Axis 7, Allies 9", "XML Log: disabled",
            "Pure: 1                                  OS:0 SK:0 Util%:  0.00 [pregame]"},
        // Five rounds left of a count an admin lowered to three while it ran: the round shown stays within it.
        {"a round count lowered live", quor::gw::GPM_TDM, true, 5, false, true, false, 3, "IP: 10.0.0.5 Port: 14567 (LAN)",
            "GPM: TDM", "Players: 1/32(2)     Round: 1/3          Score: Axis 7, Allies 9", "XML Log: disabled",
            "Pure: 1                                  OS:0 SK:0 Util%:  0.00 [pregame]"},
        {"co-operative, no server", quor::gw::GPM_COOP, false, 3, false, false, false, 4,
            "IP: 10.0.0.5 Port: 14567 (LAN)", "GPM: COOP", "Players: 1/32(2)                         Tickets: Axis 100, Allies 80",
            "XML Log: disabled", "Pure: 1                                   [paused]"},
        {"objective mode", quor::gw::GPM_OBJECTIVEMODE, true, 3, true, false, false, 5,
            "IP: 10.0.0.5 Port: 14567 (LAN)", "GPM: OBJM", "Players: 1/32(2)     Round: 1/3          Tickets: Axis 100, Allies 80",
            "XML Log: uncompressed", "Pure: 1                                  OS:0 SK:0 Util%:  0.00 [restart]"},
        {"an unknown mode and status", 9, true, 3, true, false, false, 0, "IP: 10.0.0.5 Port: 14567 (LAN)",
            "GPM: ????", "Players: 1/32(2)     Round: 1/3          Tickets: Axis 100, Allies 80", "XML Log: uncompressed",
            "Pure: 1                                  OS:0 SK:0 Util%:  0.00 [unknown]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup().setGamePlayMode(static_cast<quor::gw::GamePlayMode>(c.mode));
        game.isServer = c.server;
        game.roundsLeft = c.roundsLeft;
        game.status = c.status;
        quor::gw::ServerSettings& settings = setup().serverRecord().edit();
        settings.eventLogging = c.logging;
        settings.eventLogCompression = c.compressed;
        settings.internet = c.internet;
        draw();
        // The text of the row from the column on, up to the next item's column, without trailing blanks.
        auto item = [this](int r, std::size_t from, std::size_t to) {
            std::string text = row(r).substr(from, to - from);
            return text.erase(text.find_last_not_of(' ') + 1);
        };
        auto trimmed = [&](int r) { return item(r, 0, 80); };
        // Rows 3 and 4 are cut before the map and mod items, which do not vary between the cases.
        EXPECT_EQ(item(3, 0, 41), c.row3);
        EXPECT_EQ(item(4, 0, 21), c.row4);
        EXPECT_EQ(trimmed(5), c.row5);
        EXPECT_EQ(trimmed(7), c.row7);
        EXPECT_EQ(trimmed(8), c.row8);
    }
}

TEST_F(StatusScreen, TheFrameRateCountsOnlyTheFramesRecorded) {
    draw();
    // With no frame recorded there is no mean to divide by, and the rate must read 0. The 16
    // characters of the item and 23 blanks fill columns 41 to 79.
    EXPECT_EQ(row(2).substr(41), "Average FPS:   0" + std::string(23, ' ')) << "no frame yet";
    frames(0.03125f, 1);
    frames(0.0625f, 1);
    // Without moving past the half second the update would not redraw, and the row would still
    // show 0.
    clock.now += 1.0;
    monitor->update();
    // A mean of 0.046875 s: 21 frames a second, shown as one more.
    EXPECT_EQ(row(2).substr(41, 16), "Average FPS:  22");
}

TEST_F(StatusScreen, AShortConsoleEndsOnTheLastRowAndALongOneShowsItsNewestLines) {
    console.output("only\n");
    draw();
    // The console's lines are set against the bottom: one line sits on row 22 above the prompt,
    // and the rows over it stay blank.
    for (int r = 10; r <= 21; ++r)
        EXPECT_EQ(row(r), std::string(80, ' ')) << r;
    EXPECT_EQ(row(22).substr(0, 5), "only ");
    EXPECT_EQ(row(23).substr(0, 3), ">  ");

    for (int i = 0; i < 20; ++i)
        console.output("line " + std::to_string(i) + "\n");
    clock.now += 1.0;
    monitor->update();
    EXPECT_EQ(row(10).substr(0, 8), "line 7  ") << "13 output lines and the prompt";
    EXPECT_EQ(row(22).substr(0, 8), "line 19 ");
}

TEST_F(StatusScreen, ItFollowsTheTerminalsSizeAndBelow80By24SaysItIsTooSmallAndKeepsThePrompt) {
    // The size is set before the monitor exists, so the first draw already uses it. With 30 rows,
    // rows 10 to 28 take 19 output lines, 11 to 29.
    windows.rows = 30;
    windows.columns = 100;
    for (int i = 0; i < 30; ++i)
        console.output("line " + std::to_string(i) + " " + std::string(70, 'x') + "\n");
    draw();
    EXPECT_EQ(row(0).substr(0, 24), "Tarvos tarvos-ded v1.61 ");
    EXPECT_EQ(row(10).substr(0, 8), "line 11 ") << "19 output lines and the prompt";
    EXPECT_EQ(row(28).substr(0, 8), "line 29 ");
    EXPECT_EQ(row(29).substr(0, 3), ">  ");

    struct Size {
        int rows, columns;
    };
    // One row too few, one column too few, and far below both limits.
    for (const Size& size : {Size{23, 80}, Size{24, 79}, Size{6, 30}}) {
        windows.rows = size.rows;
        windows.columns = size.columns;
        // These 56 characters fit in the first two sizes but not in 30 columns. If they wrapped
        // there, the third row from the bottom would hold the tail instead of "long".
        console.output("long " + std::string(50, 'y') + "z\n");
        console.output("last\n");
        // The resize key is what makes the monitor take up the window's new size.
        press(tarvos::host::kScreenKeyResize);
        const std::string at = std::to_string(size.rows) + " x " + std::to_string(size.columns);
        ASSERT_EQ(windows.screen().rows.size(), static_cast<std::size_t>(size.rows)) << at;
        const std::string first = row(0);
        EXPECT_EQ(first.substr(0, 18), "Terminal too small") << at;
        EXPECT_EQ(row(size.rows - 1).substr(0, 3), ">  ") << at << ": the prompt on the last row";
        EXPECT_EQ(row(size.rows - 2).substr(0, 5), "last ") << at;
        EXPECT_EQ(row(size.rows - 3).substr(0, 5), "long ") << at << ": cut at the width, not wrapped";
        EXPECT_EQ(windows.screen().cursorRow, size.rows - 1) << at;
    }
    // With one row there is no room for the message as well, and the prompt takes precedence.
    windows.rows = 1;
    press(tarvos::host::kScreenKeyResize);
    EXPECT_EQ(row(0).substr(0, 3), ">  ") << "a single row shows the prompt";
    for (const char key : std::string("typed"))
        press(key);
    EXPECT_EQ(row(0).substr(0, 8), "> typed ");

    windows.rows = 24;
    windows.columns = 80;
    press(tarvos::host::kScreenKeyResize);
    EXPECT_EQ(row(0).substr(0, 24), "Tarvos tarvos-ded v1.61 ") << "the whole screen again";
    // The half-typed line survives the change of size, as it was never entered.
    EXPECT_EQ(row(23).substr(0, 8), "> typed ");
}

TEST_F(StatusScreen, ItRedrawsAtOnceThenEveryHalfSecondAndAtEveryKey) {
    clock.now = 100.0;
    draw();
    MemoryCharacterScreen& screen = windows.screen();
    EXPECT_EQ(screen.flushes, 1) << "the first update draws";
    // The interval must be exceeded: 100.5 is exactly half a second after the first draw and does
    // not redraw, while 100.51 does. The next interval counts from that redraw, so 100.6 is too
    // early again.
    clock.now = 100.5;
    monitor->update();
    EXPECT_EQ(screen.flushes, 1) << "exactly 0.5 s later";
    clock.now = 100.51;
    monitor->update();
    EXPECT_EQ(screen.flushes, 2);
    clock.now = 100.6;
    monitor->update();
    EXPECT_EQ(screen.flushes, 2);
    press(tarvos::host::kScreenKeyResize);
    EXPECT_EQ(screen.flushes, 3) << "a key always redraws, even one the console does not get";
}

TEST_F(StatusScreen, TypedKeysReachTheConsoleTranslated) {
    draw();
    for (int key : {int('a'), int('b'), 127, int('c'), 10})
        press(key);
    EXPECT_TRUE(logged("console.executeLine ac\n")) << "127 deleted, 10 ran the line";
    // Emptied so that the check after Enter cannot be met by the first run's entry.
    log.clear();
    // Recalling only puts the line back at the prompt; it takes Enter to run it again.
    press(tarvos::host::kScreenKeyUp);
    EXPECT_EQ(row(23).substr(0, 5), "> ac ") << "up recalls the line";
    press(tarvos::host::kScreenKeyEnter);
    EXPECT_TRUE(logged("console.executeLine ac\n"));

    // A code as the screen delivers it and the code the console is handed. Several keys share one
    // result, such as 10 and 343 giving 13, or 127 and 263 giving 8. 410 gives 0, while 'x' and 9
    // pass through unchanged.
    struct Key {
        int typed, handed;
    };
    for (const Key& key : {Key{10, 13}, Key{127, 8}, Key{259, 16}, Key{258, 14}, Key{339, 2}, Key{338, 6},
             Key{343, 13}, Key{263, 8}, Key{410, 0}, Key{'x', 'x'}, Key{9, 9}})
        EXPECT_EQ(quor::gw::StatusMonitorImpl_posix::consoleKey(key.typed), key.handed) << key.typed;
}

TEST_F(StatusScreen, WithoutAWindowTheConsolesLinesGoToStandardOutputAsTheyArePrinted) {
    // Set before the monitor is made, so it finds no window and falls back to standard output.
    windows.available = false;
    console.output("before the screen\n");
    // The capture begins after the first line was printed, so that line would appear in it only if
    // the new monitor repeated older output.
    testing::internal::CaptureStdout();
    monitor = makeMonitor();
    // The blank line is left out, and the text without a final newline still comes out as a line
    // of its own.
    console.output("to the file\n\nin two lines");
    // Lines printed before a redraw go out even when the history loses them.
    console.setMaxHistorySize(0);
    monitor->update();
    console.output("and the next\n");
    // Once the monitor is gone the console's lines stop going to standard output, so the next one
    // must be missing from the capture.
    monitor.reset();
    console.output("after the screen\n");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "to the file\nin two lines\nand the next\n");
    EXPECT_EQ(windows.opened, 0);
}

// A served start of the application object among fakes, with the server program's shell.
class StatusScreenStart : public SetupFixture {
protected:
    // Debug callbacks are global and outlive the fixture, so each type is cleared to keep this
    // test's handlers from running in later ones.
    ~StatusScreenStart() override {
        for (int type = 0; type < quor::tal2::kDebugTypeCount; ++type)
            quor::tal2::setDebugCallback(quor::tal2::DebugType(type), nullptr);
    }
    std::string text() {
        std::string all;
        for (const std::string& row : windows.screen().rows)
            all += row + "\n";
        return all;
    }
    FakeClock clock;
    MemoryWindows windows;
};

TEST_F(StatusScreenStart, AfterAnErrorsMessageBoxTheScreenIsBack) {
    mapList.currentLevel = "demo";
    tarvos::ded::ServerShell serverShell;
    // The shell is attached and in its slot before the start, which runs the loop to its end
    // before it returns.
    serverShell.attach(setup());
    ScopedSlot<quor::gw::IShell*> shellSlot{quor::gw::shell, &serverShell};
    quor::gw::initDebugCallBack();
    int frame = 0;
    // Runs once a frame; returning false ends the loop. The monitor is asked for anew each time,
    // since there may be none.
    loop.frame = [&] {
        if (quor::gw::IStatusMonitor* shown = setup().statusScreen().monitor())
            shown->update();
        if (++frame == 1) {
            EXPECT_EQ(windows.opened, 1);
            // The error's box goes to standard error, which is captured just around the call so
            // that its text can be checked.
            testing::internal::CaptureStderr();
            quor::tal2::debugError() << "boom";
            EXPECT_NE(testing::internal::GetCapturedStderr().find("boom"), std::string::npos) << "the box";
            // Counted before any further update, so the error itself brought the new window.
            EXPECT_EQ(windows.opened, 2) << "made again";
            return true;
        }
        // On the second frame the update above has drawn on the new window, so finding the map's
        // name shows that the screen really came back and was not merely opened.
        EXPECT_NE(text().find("Map: demo"), std::string::npos);
        return false;
    };
    EXPECT_TRUE(setup().start("+dedicated 1"));
    // Confirms that both branches of the frame function ran, since their checks would otherwise be
    // skipped unnoticed.
    EXPECT_EQ(frame, 2);
    EXPECT_EQ(setup().statusScreen().monitor(), nullptr) << "gone with the world";
}

}  // namespace
}  // namespace tarvos::test
