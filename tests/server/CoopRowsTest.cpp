// The bots-coop rows fed with canned console answers, event-log snippets, screens and client views: each row
// passes on what its line asks and not earlier.
#include "tests/server/CoopRows.h"
#include "tests/server/RowFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvos::test {
namespace {

using State = CoopRows::State;

// A team's place is the centre its spawn points lie around. kBase1 and kBase2 are each 10 m off on
// both axes, about 14.1 m away and so within kSpawnReach of 30 m; kCentre is about 441 m from
// either place and so outside both.
const std::vector<SpawnPlace> kSpawns = {{{200, 30, 200}, 1}, {{824, 30, 824}, 2}};
constexpr Place kBase1{190, 30, 190};  // a spawn point of side 1
constexpr Place kBase2{834, 30, 834};
constexpr Place kCentre{512, 30, 512};

CoopRows withSpawns() {
    CoopRows rows;
    rows.setSpawnPlaces(kSpawns);
    // The box runs from 492 to 532 on both axes, so kCentre lies 20 m inside each edge and both
    // bases are far out of it.
    rows.setMiddleArea({492, 492, 532, 532});
    return rows;
}

// Open and Failed are kept apart: a wrong count, a wrong split or a bot still dead can come right
// in a later sample, but the place where a bot was first seen alive cannot change, so a wrong one
// settles the row.
TEST(CoopRowsFill, EightBotsFourASideEachFirstAliveAtItsTeamsSpawnPoints) {
    const struct {
        const char* name;
        // A plain function pointer can hold these lambdas because they capture nothing; a case
        // that captured a local would not compile.
        void (*change)(BotSample&);
        State expected;
    } cases[] = {
        {"all at their bases", [](BotSample&) {}, State::Passed},
        {"five against three",
            [](BotSample& s) {
                // The bot changes side and base together, so that the split of five against three
                // is the one thing wrong. Left at kBase2 it would be first alive at the other
                // team's base, and the row would be Failed instead of Open.
                s.bots[4].side = 1;
                s.bots[4].position = kBase1;
            },
            State::Open},
        {"seven counted", [](BotSample& s) { s.count = 7; }, State::Open},
        {"one never alive", [](BotSample& s) { s.bots[6].alive = false; }, State::Open},
        {"first alive at the other base", [](BotSample& s) { s.bots[2].position = kBase2; }, State::Failed},
        {"first alive in the middle", [](BotSample& s) { s.bots[7].position = kCentre; }, State::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows rows = withSpawns();
        BotSample sample = eightBots(5.0, kBase1, kBase2);
        c.change(sample);
        rows.noteSample(sample);
        EXPECT_EQ(rows.state("fill"), c.expected) << rows.unfinished();
    }
    // Spawn points learnt after the bots came alive still judge where they were first.
    CoopRows late;
    BotSample far = eightBots(5.0, kBase1, kBase2);
    far.bots[1].position = kCentre;
    late.noteSample(far);
    EXPECT_EQ(late.state("fill"), State::Open) << "no spawn points known yet";
    late.setSpawnPlaces(kSpawns);
    // This sample shows bot 1 at its own base, so the failure can come only from the place
    // remembered from the sample at 5.0, taken before the spawn places were known.
    late.noteSample(eightBots(6.0, kBase1, kBase2));
    EXPECT_EQ(late.state("fill"), State::Failed);
    // A bot seen dead first and alive later at its spawn still fills.
    CoopRows rows = withSpawns();
    BotSample dead = eightBots(5.0, kBase1, kBase2);
    dead.bots[3].alive = false;
    // A dead bot's position must not count as its first place alive; if it did, the middle would
    // fail the row here instead of leaving it open.
    dead.bots[3].position = kCentre;
    rows.noteSample(dead);
    EXPECT_EQ(rows.state("fill"), State::Open);
    rows.noteSample(eightBots(6.0, kBase1, kBase2));
    EXPECT_EQ(rows.state("fill"), State::Passed);
    // The time reported is that of the sample that completed the row, 6.0, not that of the first
    // sample at 5.0.
    EXPECT_EQ(rows.takePassed(), (std::vector<std::pair<std::string, double>>{{"fill", 6.0}}));
    EXPECT_TRUE(rows.takePassed().empty()) << "reported once";
}

// Every bot moves a metre; bots 0 and 4 walk 40 m towards the middle, their goal.
BotSample walked(double time, float metres) {
    // Each call starts again from the bases: a walk of 25 followed by one of 40 leaves bot 0 at 40
    // m from its base, not at 65 m.
    BotSample sample = eightBots(time, kBase1, kBase2);
    for (BotState& bot : sample.bots) {
        const float toward = bot.side == 1 ? 1.0f : -1.0f;
        // The bases and the middle lie on one diagonal, so equal steps in x and z lead straight to
        // the goal. For 40 m each step is 40 / 1.414, about 28.3, added for side 1 and subtracted
        // for side 2. A negative length walks bots 0 and 4 away from it. The other bots' 1 m is
        // still more than kMoved, 0.5 m.
        const float d = (bot.id == 0 || bot.id == 4 ? metres : 1.0f) * toward / std::sqrt(2.0f);
        bot.position.x += d;
        bot.position.z += d;
        bot.goal = kCentre;
    }
    return sample;
}

TEST(CoopRowsMove, EveryBotMovesAndOneATeamGoesFarAndNearerItsGoal) {
    CoopRows rows = withSpawns();
    rows.noteSample(eightBots(1.0, kBase1, kBase2));
    rows.noteSample(walked(2.0, 25.0f));
    EXPECT_EQ(rows.state("move"), State::Open) << "25 m is not far enough";
    rows.noteSample(walked(3.0, 40.0f));
    EXPECT_EQ(rows.state("move"), State::Passed) << rows.unfinished();

    // Walking 40 m away from the goal is no progress; a respawn's jump is no move.
    CoopRows away = withSpawns();
    away.noteSample(eightBots(1.0, kBase1, kBase2));
    // All eight bots have moved here, and bots 0 and 4 are far from their spawn, but their
    // distance to the goal grows from about 455 m to 495 m. What keeps the row open is the missing
    // progress.
    BotSample back = walked(2.0, -40.0f);
    away.noteSample(back);
    EXPECT_EQ(away.state("move"), State::Open);

    CoopRows jumped = withSpawns();
    BotSample first = eightBots(1.0, kBase1, kBase2);
    // Between the samples bot 5 goes from the middle to kBase2, about 455 m. That must start a new
    // life with no movement in it. Bots 0 and 4 do walk their 40 m, so bot 5 alone holds the row
    // open.
    first.bots[5].alive = false;
    first.bots[5].position = kCentre;  // died in the middle
    jumped.noteSample(first);
    BotSample later = walked(2.0, 40.0f);
    later.bots[5].position = kBase2;  // alive again at its spawn, not moved in that life
    jumped.noteSample(later);
    EXPECT_EQ(jumped.state("move"), State::Open) << jumped.unfinished();
}

TEST(CoopRowsStrategy, BothSidesNameAStrategyAndBotsOfBothTeamsAreSampledInTheMiddle) {
    const struct {
        const char* name;
        // The console's answer is text whatever happens, so a "0" and an error message must both
        // be told from a strategy's name.
        const char* strategy2;
        bool secondInMiddle;
        bool secondAlive;
        State expected;
    } cases[] = {{"both", "holdCentre", true, true, State::Passed}, {"side 2 answers 0", "0", true, true, State::Open},
        {"an error's text is no name", "Unknown object or method!", true, true, State::Open},
        {"side 2 not in the middle", "holdCentre", false, true, State::Open},
        {"side 2 there dead", "holdCentre", true, false, State::Open}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows rows = withSpawns();
        rows.noteSample(eightBots(1.0, kBase1, kBase2));
        BotSample sample = eightBots(2.0, kBase1, kBase2);
        sample.strategy1 = "attackMiddle";
        sample.strategy2 = c.strategy2;
        sample.bots[1].position = kCentre;
        // The first place is inside the box; the second is 8 m past its edge at x = 532. Bot 1 of
        // side 1 stands in the middle in each case, so the outcome rests on side 2.
        sample.bots[5].position = c.secondInMiddle ? Place{520, 30, 505} : Place{540, 30, 512};
        sample.bots[5].alive = c.secondAlive;
        rows.noteSample(sample);
        EXPECT_EQ(rows.state("strategy"), c.expected) << rows.unfinished();
    }
}

TEST(CoopRowsScores, AnAttackOfABotCapturesAndAKillAcrossTeamsFightsOnceTheVictimLivesAgain) {
    // Players 255-252 are side 1's bots, 251-248 side 2's; 3 is a human.
    const struct {
        const char* name;
        // The order of the joined events is the order in the log, and the fight row depends on it:
        // a spawn counts only after the kill. The second number of a kill is the victim, so in
        // "the victim never alive again" the spawn of 249 is the killer's.
        std::string log;
        bool reviveOnConsole;
        State capture;
        State fight;
    } cases[] = {
        {"a bot's attack", scoreEvent("Attack", 254), false, State::Passed, State::Open},
        {"a human's attack", scoreEvent("Attack", 3), false, State::Open, State::Open},
        {"a kill across teams, the victim spawns again", scoreEvent("Kill", 255, 250) + spawnEvent(250), false,
            State::Open, State::Passed},
        {"a kill within a team", scoreEvent("Kill", 255, 253) + spawnEvent(253), false, State::Open, State::Open},
        {"the spawn came before the kill", spawnEvent(250) + scoreEvent("Kill", 255, 250), false, State::Open,
            State::Open},
        {"the victim never alive again", scoreEvent("Kill", 249, 252) + spawnEvent(249), false, State::Open,
            State::Open},
        {"a human's kill", scoreEvent("Kill", 3, 250) + spawnEvent(250), false, State::Open, State::Open},
        {"the console sees the victim dead, then alive", scoreEvent("Kill", 249, 252), true, State::Open,
            State::Passed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows rows = withSpawns();
        // The bots are sampled before the log is read, so that their sides are known when a kill
        // has to be judged as within a team or across teams.
        rows.noteSample(eightBots(1.0, kBase1, kBase2));
        rows.noteEventLog(readEventLog(c.log), 2.0);
        if (c.reviveOnConsole) {
            BotSample dead = eightBots(3.0, kBase1, kBase2);
            // Bot 3 is player 252, the victim of this case's kill. The kill is read at 2.0, the
            // bot is seen dead at 3.0 and alive at 4.0, so the revival is later than the kill and
            // completes the row without any spawn event.
            dead.bots[3].alive = false;
            rows.noteSample(dead);
            EXPECT_EQ(rows.state("fight"), State::Open);
            rows.noteSample(eightBots(4.0, kBase1, kBase2));
        }
        EXPECT_EQ(rows.state("capture"), c.capture);
        EXPECT_EQ(rows.state("fight"), c.fight) << rows.unfinished();
    }
    // A revival the console saw before the kill was read is not "again later".
    CoopRows early = withSpawns();
    BotSample dead = eightBots(1.0, kBase1, kBase2);
    dead.bots[3].alive = false;
    early.noteSample(dead);
    early.noteSample(eightBots(2.0, kBase1, kBase2));
    // The same death and revival as above, but the revival is at 2.0 and the kill is first read at
    // 3.0, so it proves nothing about this kill.
    early.noteEventLog(readEventLog(scoreEvent("Kill", 249, 252)), 3.0);
    EXPECT_EQ(early.state("fight"), State::Open);
}

// A sound in some bot's hearing record is heard; a bot whose active behaviour is named Avoid or Roam, in a
// sample or read between samples, shows one of them acting.
TEST(CoopRowsSenses, ABotHearsAnEnemyAndOneIsSeenAvoidingOrRoaming) {
    CoopRows rows = withSpawns();
    BotSample sample = eightBots(10.0, kBase1, kBase2);
    rows.noteSample(sample);
    EXPECT_EQ(rows.state("hear"), State::Open);
    sample.bots[5].heard = 1;
    rows.noteSample(sample);
    EXPECT_EQ(rows.state("hear"), State::Passed);

    const struct {
        const char* name;
        bool namesKnown;
        int behaviour;
        bool between;
        State expected;
    } cases[] = {
        {"in Avoid", true, 2, false, State::Passed},
        {"in Roam", true, 4, false, State::Passed},
        {"in Avoid read between samples", true, 2, true, State::Passed},
        {"in Fire", true, 3, false, State::Open},
        {"in an id without a name", true, 9, false, State::Open},
        {"before the names are known", false, 2, false, State::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows fresh = withSpawns();
        // The row goes by the behaviour's name, not its number: 2 and 4 count because this list
        // calls them Avoid and Roam. An id missing from the list, such as 9, or no list at all
        // leaves the row open.
        if (c.namesKnown)
            fresh.setBehaviourNames(readBehaviourNames("0 Idle\n1 MoveTo\n2 Avoid\n3 Fire\n4 Roam\n5 TakeCover\n"));
        BotSample seen = eightBots(10.0, kBase1, kBase2);
        if (c.between) {
            fresh.noteSample(seen);
            fresh.noteBehaviour(c.behaviour, 12.0);
        } else {
            seen.bots[1].behaviour = c.behaviour;
            fresh.noteSample(seen);
        }
        EXPECT_EQ(fresh.state("avoid-roam"), c.expected);
    }
}

// A bot drives once it is sampled more than 100 m from where it was first seen in the vehicle it is still in:
// walking, a ride cut short by getting out, or a change of vehicle starts from nothing.
TEST(CoopRowsDrive, ABotSeenInAVehicleMoreThan100MetresFromWhereItGotInDrives) {
    struct Seen {
        const char* vehicle;
        float x;  // along the ground from side 1's spawn point
    };
    const struct {
        const char* name;
        // Distance runs from where the present ride began. In "gets out and in again" and in
        // "changes vehicle" the last ride starts at 60 and ends at 150, which is 90 m and too
        // short, although the bot is 150 m from its first seat.
        std::vector<Seen> samples;
        State expected;
    } cases[] = {
        {"drives 120 m", {{"demo_jeep", 0}, {"demo_jeep", 60}, {"demo_jeep", 120}}, State::Passed},
        {"drives 90 m", {{"demo_jeep", 0}, {"demo_jeep", 90}}, State::Open},
        {"walks 150 m", {{"NoVehicle", 0}, {"NoVehicle", 150}}, State::Open},
        {"gets out and in again", {{"demo_jeep", 0}, {"NoVehicle", 60}, {"demo_jeep", 60}, {"demo_jeep", 150}},
            State::Open},
        {"changes vehicle", {{"demo_jeep", 0}, {"demo_tank", 60}, {"demo_tank", 150}}, State::Open},
        {"gone", {{"NoBot", 0}, {"NoBot", 150}}, State::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows rows = withSpawns();
        double time = 10.0;
        for (const Seen& seen : c.samples) {
            BotSample sample = eightBots(time += 5.0, kBase1, kBase2);
            sample.bots[2].vehicle = seen.vehicle;
            // Each sample is built afresh, so x is an offset from kBase1 and does not add up over
            // the samples.
            sample.bots[2].position.x += seen.x;
            rows.noteSample(sample);
        }
        EXPECT_EQ(rows.state("drive"), c.expected);
    }
}

TEST(CoopRowsStatus, TheScreenShowsTheCoopRoundAndNoPlayerUntilTheClientJoins) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        State expected;
    } cases[] = {{"the round plays", screen("GPM: COOP", "Players: 0/32(0)", "[playing]"), State::Passed},
        {"conquest", screen("GPM: CQ", "Players: 0/32(0)", "[playing]"), State::Open},
        {"before the round", screen("GPM: COOP", "Players: 0/32(0)", "[pregame]"), State::Open},
        {"bots counted", screen("GPM: COOP", "Players: 8/32(0)", "[playing]"), State::Open},
        {"half drawn", std::vector<std::string>(5, std::string(80, ' ')), State::Open}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows rows;
        rows.noteScreen(c.rows, 1.0);
        EXPECT_EQ(rows.state("status"), c.expected);
    }
    CoopRows counted;
    counted.noteScreen(screen("GPM: COOP", "Players: 0/32(0)", "[playing]"), 1.0);
    // A pass of this row is not final. Four players with no client started must be bots, so the
    // row turns to Failed, whereas a first screen that counts bots merely leaves it open.
    counted.noteScreen(screen("GPM: COOP", "Players: 4/32(0)", "[playing]"), 2.0);
    EXPECT_EQ(counted.state("status"), State::Failed) << "the bots were counted";
    CoopRows joined;
    joined.noteScreen(screen("GPM: COOP", "Players: 0/32(0)", "[playing]"), 1.0);
    // This has to come before the next screen: it is what lets one counted player be the client
    // and not a bot.
    joined.noteClientStarted();
    joined.noteScreen(screen("GPM: COOP", "Players: 1/32(0)", "[playing]"), 2.0);
    EXPECT_EQ(joined.state("status"), State::Passed);
}

ClientView viewOf(int team, const std::map<std::string, Place>& soldiers) {
    ClientView view;
    view.player = 3;
    view.players[3] = {team, true, "Anna"};
    // Bots 0 to 7 get players 255 down to 248, the first four on team 1, the same numbering as in
    // the event-log cases.
    for (int id = 0; id < 8; ++id)
        view.players[255 - id] = {id < 4 ? 1 : 2, true, "Bot" + std::to_string(id)};
    view.soldiers = soldiers;
    return view;
}

TEST(CoopRowsClient, TheClientOnTeamOneListsTheBotsAndSeesTwoOfTheirSoldiersMove) {
    // Soldiers are keyed by player name plus template name. From kBase1, Bot1 goes about 18 m and
    // Bot2 10 m, both between kClientMoveLeast and kClientMoveMost; the jump to kBase2 is about
    // 911 m and is no walk. The client's own soldier goes about 22 m but is not a bot's.
    const std::map<std::string, Place> before = {{"Bot1demo_soldier", kBase1}, {"Bot2demo_soldier", kBase1},
        {"Annademo_soldier", kBase1}};
    const struct {
        const char* name;
        int team;
        std::map<std::string, Place> after;
        bool dropOneBot;
        State expected;
    } cases[] = {
        {"two bots walk", 1, {{"Bot1demo_soldier", {205, 30, 200}}, {"Bot2demo_soldier", {200, 30, 190}}}, false,
            State::Passed},
        {"on team 2", 2, {{"Bot1demo_soldier", {205, 30, 200}}, {"Bot2demo_soldier", {200, 30, 190}}}, false,
            State::Open},
        {"only one walks, the client's own soldier too", 1,
            {{"Bot1demo_soldier", {205, 30, 200}}, {"Annademo_soldier", {210, 30, 200}}}, false, State::Open},
        {"a respawn's jump", 1, {{"Bot1demo_soldier", {205, 30, 200}}, {"Bot2demo_soldier", kBase2}}, false,
            State::Open},
        {"a bot missing from its list", 1, {{"Bot1demo_soldier", {205, 30, 200}}, {"Bot2demo_soldier", {200, 30, 190}}},
            true, State::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows rows = withSpawns();
        rows.noteSample(eightBots(1.0, kBase1, kBase2));
        rows.noteClientStarted();
        ClientViews views;
        views.views = {viewOf(c.team, before), viewOf(c.team, c.after)};
        // Player 250 is Bot5, which is not one of the walkers, so the two moves still count and
        // the incomplete list alone keeps the row open.
        if (c.dropOneBot)
            for (ClientView& view : views.views)
                view.players.erase(250);
        // The 1 is the team the client asked for; the views say which team it is really on, and in
        // the second case the two differ.
        rows.noteClientViews(views, 1, 5.0);
        EXPECT_EQ(rows.state("client"), c.expected) << rows.unfinished();
    }
}

TEST(CoopRowsExit, SigtermEndsTheServerSoonWithStatusZeroAndTheClientWithoutASanitizerReport) {
    const struct {
        const char* name;
        int status;
        double seconds;
        bool client;
        // This is the client's output, while the status is the server's, so a sanitizer report in
        // the text must fail the row even with status 0. Undefined behaviour is looked for apart
        // from leaks because its message says "runtime error:" and not "ERROR:".
        std::string output;
        State expected;
    } cases[] = {{"clean", 0, 0.2, true, "player 0x1 simulation 1\n", State::Passed},
        {"a failure status", 1, 0.2, true, "", State::Failed}, {"too slow", 0, 9.0, true, "", State::Failed},
        {"no client ran", 0, 0.2, false, "", State::Failed},
        {"a leak", 0, 0.2, true, "==12==ERROR: LeakSanitizer: detected memory leaks\n", State::Failed},
        {"undefined behaviour", 0, 0.2, true, "a.cpp:3:5: runtime error: signed integer overflow\n", State::Failed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoopRows rows;
        // Without a client the row fails even after a quick end with status 0, since nothing was
        // shown about the client's own end.
        if (c.client)
            rows.noteClientStarted();
        rows.noteExit(c.status, c.seconds, c.output, 100.0);
        EXPECT_EQ(rows.state("exit"), c.expected);
    }
}

TEST(CoopRowsEnd, PlayIsDoneWhenEveryRowButExitHasPassedOrFailedAndTheOpenOnesAreListed) {
    CoopRows rows = withSpawns();
    EXPECT_FALSE(rows.playDone());
    // Exit is listed here like the other open rows, although playDone leaves it out of account.
    const std::string open = rows.unfinished();
    for (const char* name : kCoopRowNames)
        EXPECT_NE(open.find(std::string(name) + ": "), std::string::npos) << name;
    rows.noteScreen(screen("GPM: COOP", "Players: 0/32(0)", "[playing]"), 1.0);
    EXPECT_EQ(rows.unfinished().find("status: "), std::string::npos);
}

}  // namespace
}  // namespace tarvos::test
