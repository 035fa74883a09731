// The bots-coop test's readers of the remote console's answers and the event log, and the server's clock.
#include "tests/server/CoopAnswers.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// Feeds each reader text as the console or the log prints it, with entries mixed in that must be
// left out, so a reader that takes too much fails just as one that drops something.
TEST(CoopAnswers, TheConsolesAnswersAndTheEventLogReadAsTheyPrint) {
    // The last line does not begin with an id and is no bot. "Bot One" shows that a name runs to
    // the end of its line, blanks included.
    const auto bots = readAllBots("0 Bot0\n1 Bot One\nnot a bot\n");
    ASSERT_EQ(bots.size(), 2u);
    EXPECT_EQ(bots[1], std::make_pair(1u, std::string("Bot One")));

    // Two numbers are x and z with a height of 0, so "512/496" gives 512, 0, 496. A trailing slash
    // or text left over after the numbers makes the whole answer no place, not a partial one.
    const struct {
        const char* text;
        std::optional<Place> place;
    } places[] = {{"1.5/30/-2\n", Place{1.5f, 30, -2}}, {"512/496", Place{512, 0, 496}}, {"NoBot", std::nullopt},
        {"1/2/", std::nullopt}, {"1/2 3", std::nullopt}};
    for (const auto& p : places) {
        SCOPED_TRACE(p.text);
        const std::optional<Place> read = readPlace(p.text);
        // Ends the test on a mismatch, because the comparisons below dereference both places once
        // read has a value.
        ASSERT_EQ(read.has_value(), p.place.has_value());
        if (read) {
            EXPECT_EQ(read->x, p.place->x);
            EXPECT_EQ(read->y, p.place->y);
            EXPECT_EQ(read->z, p.place->z);
        }
    }

    // Only the line that says "is an AI bot" counts: the remote player 3 and the local player 254
    // are left out.
    const std::map<int, std::string> ai = readAIPlayers(
        "Id:3 - Anna is remote ip: 127.0.0.1:40001\nId:255 - Bot 0 is remote  is an AI bot.\nId:254 - Host is local.\n");
    EXPECT_EQ(ai, (std::map<int, std::string>{{255, "Bot 0"}}));

    // The last event is still being written.
    const EventLogRead log = readEventLog(R"(<gw:round timestamp="12.25">
<gw:event name="scoreEvent" timestamp="50.5">
    <gw:param type="int" name="player_id">255</gw:param>
    <gw:param type="vec3" name="player_location">512/30/512</gw:param>
    <gw:param type="string" name="score_type">Kill</gw:param>
    <gw:param type="int" name="victim_id">251</gw:param>
</gw:event>
<gw:event name="enterVehicle" timestamp="52">
    <gw:param type="int" name="player_id">3</gw:param>
</gw:event>
<gw:event name="spawnEvent" timestamp="61">
    <gw:param type="int" name="player_id">251</gw:param>
</gw:event>
<gw:event name="createPlayer" timestamp="62">
    <gw:param type="int" name="player_id">250</gw:param>
    <gw:param type="string" name="name">Bot 7</gw:param>
    <gw:param type="int" name="is_ai">1</gw:param>
    <gw:param type="int" name="team">2</gw:param>
</gw:event>
<gw:event name="roundInit" timestamp="63">
    <gw:param type="int" name="tickets_team1">100</gw:param>
    <gw:param type="int" name="tickets_team2">80</gw:param>
</gw:event>
<gw:event name="scoreEvent" timestamp="70">
)");
    // Five events are complete, but enterVehicle is not one the rows read and the cut-off
    // scoreEvent is not kept, which leaves four.
    ASSERT_EQ(log.events.size(), 4u);
    EXPECT_EQ(log.events[2].player, 250);
    EXPECT_EQ(log.events[2].team, 2);
    EXPECT_EQ(log.events[2].isAI, 1);
    EXPECT_EQ(log.events[3].name, "roundInit");
    EXPECT_EQ(log.events[3].tickets1, 100);
    EXPECT_EQ(log.events[3].tickets2, 80);
    // The round's tickets_team1 and tickets_team2 must not be taken for a player's team.
    EXPECT_EQ(log.events[3].team, -1);
    EXPECT_EQ(log.events[0].scoreType, "Kill");
    EXPECT_EQ(log.events[0].player, 255);
    EXPECT_EQ(log.events[0].victim, 251);
    EXPECT_EQ(log.events[1].name, "spawnEvent");
    EXPECT_EQ(log.events[1].victim, -1);
    // The stamp comes from the opening tag of the unfinished event, so the latest time can be
    // ahead of the last event kept.
    EXPECT_EQ(log.latest, 70.0);
}

TEST(CoopAnswers, ASampleReadsEachBotsSevenAnswersAndAShortReplyIsNone) {
    // The first reply holds five answers: the count, the bots, the two strategies and the players.
    const std::vector<std::string> list = {"2", "0 Bot0\n5 Bot5\n", "attackMiddle", "0",
        "Id:255 - Bot0 is remote  is an AI bot.\n"};
    const std::vector<std::pair<unsigned int, std::string>> bots = {{0, "Bot0"}, {5, "Bot5"}};
    // With seven requests a bot, the second bot's begin at index 7, so its vitals are at 8, its
    // senses at 12 and its vehicle at 13. They ask for id 5, not for its place in the list.
    EXPECT_EQ(sampleBotLines(bots)[8], "AI.getBotVitals 5");
    EXPECT_EQ(sampleBotLines(bots)[12], "AI.getBotSenses 5");
    EXPECT_EQ(sampleBotLines(bots)[13], "AI.getBotVehicle 5");
    // Vitals of "0" read as alive and "1" as not alive.
    const std::vector<std::string> answers = {"1", "0", "200/30/200", "512/30/512", "3", "F: 1/10, S: 2(0), H: 3",
        "demo_jeep", "2", "1", "824/30/824", "0/0/0", "0", "NoBot", "NoBot"};
    const std::optional<BotSample> sample = readSample(3.0, list, answers);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->count, 2);
    EXPECT_EQ(sample->strategy1, "attackMiddle");
    ASSERT_EQ(sample->bots.size(), 2u);
    EXPECT_TRUE(sample->bots[0].alive);
    EXPECT_TRUE(sample->bots[0].goal);
    EXPECT_EQ(sample->bots[1].side, 2);
    EXPECT_FALSE(sample->bots[1].alive);
    EXPECT_FALSE(sample->bots[1].goal) << "0/0/0 is no goal";
    EXPECT_EQ(sample->bots[0].behaviour, 3);
    EXPECT_EQ(sample->bots[0].heard, 3);
    EXPECT_EQ(sample->bots[1].behaviour, 0);
    EXPECT_EQ(sample->bots[1].heard, 0) << "a missing bot's senses hear nothing";
    EXPECT_EQ(sample->bots[0].vehicle, "demo_jeep");
    // One answer short, 13 of the 14, gives no sample at all instead of one with a half-read bot.
    EXPECT_FALSE(readSample(3.0, list, std::vector<std::string>(answers.begin(), answers.end() - 1)));
    EXPECT_FALSE(readSample(3.0, {"2", "0 Bot0\n"}, answers));
}

TEST(CoopClock, TheServersClockRunsOnTheWallClockAndFollowsAStampAhead) {
    ServerClock clock(100.0);
    // Before any stamp the server's clock counts from 0 at the wall time given: 130 - 100 = 30.
    EXPECT_EQ(clock.now(130.0), 30.0);
    clock.noteStamp(20.0, 130.0);
    EXPECT_EQ(clock.now(131.0), 31.0) << "a stamp behind changes nothing";
    // The clock stands at 31 here, so the stamp of 40 is ahead and becomes the new anchor; one
    // wall second later it reads 41.
    clock.noteStamp(40.0, 131.0);
    EXPECT_EQ(clock.now(132.0), 41.0);
}

}  // namespace
}  // namespace tarvos::test
