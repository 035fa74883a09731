// The modes test's rows fed with canned console output, screens, event-log snippets and samples: each row
// passes on what its line asks, in its mode, and not earlier.
#include "tests/server/ModeRows.h"
#include "tests/server/RowFixtures.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using ModeState = ModeRows::State;

// The 100 is what the start row asks of each team: a roundInit of 100 and 100 passes it, and one
// of 200 and 200 fails it.
const ModeRules kConquest{"CQ", ModeScore::Capture, 100, 0, true};
constexpr Place kFirstBase{300, 30, 300};
// The two bases lie 212 either side of the crossing at 512, so both fall outside the middle area,
// which reaches 100 either way, from 412 to 612. The hold tests need that: a goal at a base must
// never count as one in the crossing.
constexpr Place kSecondBase{724, 30, 724};
constexpr Place kCrossing{512, 30, 512};
const GroundBox kMiddle{412, 412, 612, 612};

// The eight bots spawned on their teams (the event log names the teams of players 255 - id).
std::string spawns() {
    std::string xml;
    // Ids 0 to 3 become players 255 to 252 on team 1, ids 4 to 7 players 251 to 248 on team 2. The
    // player numbers in the score events below are picked by this.
    for (int id = 0; id < 8; ++id)
        xml += spawnEvent(255 - id, id < 4 ? 1 : 2);
    return xml;
}

std::string roundInit(int team1, int team2) {
    return "<gw:event name=\"roundInit\" timestamp=\"3\">\n    <gw:param type=\"int\" name=\"tickets_team1\">" +
           std::to_string(team1) + "</gw:param>\n    <gw:param type=\"int\" name=\"tickets_team2\">" +
           std::to_string(team2) + "</gw:param>\n</gw:event>\n";
}

// One sample, earlier than the events that follow, tells the rows which player numbers are bots,
// through its aiPlayers. Without it a score by 255 could not be told from one by a human player.
ModeRows rowsKnowingTheBots(const ModeRules& rules) {
    ModeRows rows(rules);
    rows.noteSample(eightBots(1.0, kFirstBase, kSecondBase));
    return rows;
}

TEST(ModeRows, EachModeHasItsRowsAndTheCleanRowPassesOnlyWithoutAScriptsError) {
    // Failed is also the answer for a row the mode does not have, so these two checks show that
    // the rows are absent, not that they ran and failed.
    ModeRows tdm({"TDM", ModeScore::Kills});
    EXPECT_EQ(tdm.state("start"), ModeState::Failed) << "no row: team deathmatch has no tickets";
    EXPECT_EQ(tdm.state("hold"), ModeState::Failed) << "no row";
    ModeRows conquest(kConquest);
    for (const char* row : {"clean", "status", "start", "score", "hold", "exit"})
        EXPECT_EQ(conquest.state(row), ModeState::Open) << row;

    // Complaints about the server's own settings file, which the clean row lets pass; the same
    // text goes into both runs below.
    const std::string settings =
        "Error mods/TARVOS/Settings/ServerSettings.con (37): game.ASEPort 0\n"
        "Error mods/TARVOS/Settings/ServerSettings.con: Unknown object or method!\n";
    ModeRows clean(kConquest);
    clean.noteConsole("Starting tarvos-ded ...\n" + settings, false);
    EXPECT_EQ(clean.state("clean"), ModeState::Open) << "the start has not ended";
    // The console text is handed over whole again, with the end of the start added, as when a
    // growing output file is reread. Only the true flag lets the row be decided.
    clean.noteConsole("Starting tarvos-ded ...\n" + settings + "Setting up LAN host for local game\n", true);
    EXPECT_EQ(clean.state("clean"), ModeState::Passed);
    ModeRows refused(kConquest);
    // The tolerated lines come first here too, so the level script's error alone makes the row
    // fail, and the row's note must quote it.
    refused.noteConsole(settings + "Error tarvos/levels/demo/GameTypes/Ctf.con (9): Object.create demo_flagbase\n",
        true);
    EXPECT_EQ(refused.state("clean"), ModeState::Failed);
    EXPECT_NE(refused.unfinished().find("Ctf.con (9)"), std::string::npos) << refused.unfinished();
}

TEST(ModeRows, TheStatusIsTheModesWordOnTheScreenOfARoundPlaying) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        ModeState expected;
    } cases[] = {{"plays", screen("GPM: CQ", "Players: 0/32(0)", "[playing]"), ModeState::Passed},
        {"another mode", screen("GPM: COOP", "Players: 0/32(0)", "[playing]"), ModeState::Open},
        {"a longer word", screen("GPM: CQX", "Players: 0/32(0)", "[playing]"), ModeState::Open},
        {"before the round", screen("GPM: CQ", "Players: 0/32(0)", "[pregame]"), ModeState::Open}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh rows for each case, as a row that has passed would stay passed and hide the next
        // case's result.
        ModeRows rows(kConquest);
        rows.noteScreen(c.rows, 1.0);
        EXPECT_EQ(rows.state("status"), c.expected);
    }
}

TEST(ModeRows, TheRoundStartsWithTheStatedTicketsAndOtherTicketsFail) {
    ModeRows stated(kConquest);
    stated.noteEventLog(readEventLog(roundInit(100, 100)), 3.0);
    EXPECT_EQ(stated.state("start"), ModeState::Passed);
    ModeRows doubled(kConquest);
    doubled.noteEventLog(readEventLog(roundInit(200, 200)), 3.0);
    EXPECT_EQ(doubled.state("start"), ModeState::Failed);
    EXPECT_NE(doubled.unfinished().find("started with 200 and 200"), std::string::npos) << doubled.unfinished();
}

TEST(ModeRows, EachModesScoringEventOfBotsPassesItsScoreRow) {
    const std::string tickets = "Tickets: Axis 97, Allies 100";
    // Players 255 and 254 are on team 1, 251 and 250 on team 2. So 255 killing 251 and 250 killing
    // 254 is a kill for each team, while 255 killing 254 is a team kill and leaves team 1 without
    // one. In the objective cases the attackers are team 2, which is why 250 scores and 255 does
    // not.
    const struct {
        const char* name;
        ModeRules rules;
        std::string log;
        std::string screenScore;
        ModeState expected;
    } cases[] = {
        {"a capture, then fewer tickets", kConquest, scoreEvent("Attack", 255), tickets, ModeState::Passed},
        {"a capture, tickets as they started", kConquest, scoreEvent("Attack", 255), "Tickets: Axis 100, Allies 100",
            ModeState::Open},
        {"fewer tickets, no capture", kConquest, scoreEvent("Kill", 255, 251), tickets, ModeState::Open},
        {"kills of both teams", {"TDM", ModeScore::Kills}, scoreEvent("Kill", 255, 251) + scoreEvent("Kill", 250, 254),
            "", ModeState::Passed},
        {"kills of one team", {"TDM", ModeScore::Kills}, scoreEvent("Kill", 255, 251) + scoreEvent("Kill", 254, 250),
            "", ModeState::Open},
        {"a team kill", {"TDM", ModeScore::Kills}, scoreEvent("Kill", 255, 254) + scoreEvent("Kill", 250, 254), "",
            ModeState::Open},
        {"a flag capture", {"CTF", ModeScore::FlagCapture}, scoreEvent("FlagCapture", 250), "", ModeState::Passed},
        {"a flag taken", {"CTF", ModeScore::FlagCapture}, scoreEvent("Attack", 250), "", ModeState::Open},
        {"a flag capture of a player", {"CTF", ModeScore::FlagCapture}, scoreEvent("FlagCapture", 3), "",
            ModeState::Open},
        {"the attackers' objective", {"OBJM", ModeScore::Objective, 100, 2}, scoreEvent("Objective", 250), "",
            ModeState::Passed},
        {"the defenders' objective", {"OBJM", ModeScore::Objective, 100, 2}, scoreEvent("Objective", 255), "",
            ModeState::Open},
        {"the crossing taken by the attackers", {"OBJM", ModeScore::Objective, 100, 2}, scoreEvent("Attack", 250), "",
            ModeState::Passed},
        {"the crossing taken back", {"OBJM", ModeScore::Objective, 100, 2}, scoreEvent("Attack", 255), "",
            ModeState::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModeRows rows = rowsKnowingTheBots(c.rules);
        // The screen is noted before the log, so in the capture case the fewer tickets have to be
        // remembered until the capture arrives.
        rows.noteScreen(screen(std::string("GPM: ") + c.rules.screenWord, "Players: 0/32(0)", "[playing]",
                            c.screenScore),
            2.0);
        rows.noteEventLog(readEventLog(spawns() + c.log), 5.0);
        EXPECT_EQ(rows.state("score"), c.expected) << rows.unfinished();
    }
}

// After side 1's capture, samples a second apart for the settle time and the sampled time, with that many of
// side 1's four bots ordered into the crossing and the rest to the other base.
ModeRows heldWith(int inCrossing) {
    ModeRows rows = rowsKnowingTheBots(kConquest);
    rows.setMiddleArea(kMiddle);
    rows.noteEventLog(readEventLog(spawns() + scoreEvent("Attack", 255)), 2.0);
    // The last second added takes the samples past the end of the sampled time, so that the row is
    // decided and not left open.
    for (double t = 2.0; t <= 2.0 + ModeRows::kHoldSettle + ModeRows::kHoldSampled + 1.0; t += 1.0) {
        // Side 1 stands in the crossing whatever the count asked for; only the goals set below
        // differ, so the row must judge by orders and not by positions.
        BotSample sample = eightBots(t, kCrossing, kSecondBase);
        for (int id = 0; id < 4; ++id)
            sample.bots[static_cast<std::size_t>(id)].goal = id < inCrossing ? kCrossing : kSecondBase;
        rows.noteSample(sample);
    }
    return rows;
}

TEST(ModeRows, TheHoldingSideKeepsAtLeastHalfOfItsBotsOrderedIntoTheCrossing) {
    // Two of four is exactly the half that is asked, so the bound itself passes; one of four gives
    // the average of 0.25 named in the note.
    EXPECT_EQ(heldWith(2).state("hold"), ModeState::Passed);
    EXPECT_EQ(heldWith(3).state("hold"), ModeState::Passed);
    const ModeRows sentHome = heldWith(1);
    EXPECT_EQ(sentHome.state("hold"), ModeState::Failed);
    EXPECT_NE(sentHome.unfinished().find("on average 0.25"), std::string::npos) << sentHome.unfinished();

    // Samples before the capture, or while the crossing is nobody's, do not count.
    ModeRows unheld = rowsKnowingTheBots(kConquest);
    unheld.setMiddleArea(kMiddle);
    for (double t = 1.0; t < 100.0; t += 1.0)
        unheld.noteSample(eightBots(t, kCrossing, kSecondBase));
    // Open and not Failed: with no capture in any log there is no holding side to judge, however
    // many samples come.
    EXPECT_EQ(unheld.state("hold"), ModeState::Open);
}

TEST(ModeRows, PlayIsDoneWhenEveryRowButExitHasEndedAndSigtermEndsTheServerSoon) {
    ModeRows rows = rowsKnowingTheBots({"TDM", ModeScore::Kills});
    rows.noteConsole("Setting up LAN host for local game\n", true);
    rows.noteScreen(screen("GPM: TDM", "Players: 0/32(0)", "[playing]"), 2.0);
    EXPECT_FALSE(rows.playDone());
    rows.noteEventLog(readEventLog(spawns() + scoreEvent("Kill", 255, 251) + scoreEvent("Kill", 250, 254)), 5.0);
    EXPECT_TRUE(rows.playDone());
    // The three are clean, status and score; exit is still open, and playDone does not wait for
    // it.
    EXPECT_EQ(rows.takePassed().size(), 3u);
    EXPECT_TRUE(rows.takePassed().empty()) << "each row once";
    // The status of 0 is a good one, so the row fails on the time alone, one second over the
    // limit.
    rows.noteExit(0, ModeRows::kExitSeconds + 1.0, 6.0);
    EXPECT_EQ(rows.state("exit"), ModeState::Failed);
}

}  // namespace
}  // namespace tarvos::test
