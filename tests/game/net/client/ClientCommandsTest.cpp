// The local player's requests on the game client: each goes to the server as its event with the fields the
// server reads, requests the server could not act on send nothing, chat lines go to the chat stream with
// their echo, and nothing goes without a connection.
#include "tests/game/net/client/ClientFixture.h"

#include "game/net/events/ChatEvents.h"
#include "game/net/events/EventFields.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/rules/GWPlayer.h"

#include <functional>

namespace tarvos::test::client_commands {
namespace {

using namespace quor::gw;

// Connected, with the own player Anna (7, team 1, kit 2) and the remote Bert (9, team 2).
class ClientCommandsTest : public ClientFixture {
protected:
    // A fatal failure inside the join ends SetUp here instead of going on with a missing player.
    // The queue is emptied last, so that what joining sent is not counted as a request; kit 2 is
    // the value the spawn request must carry.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(joinWithAnnaAndBert(9));
        local()->setKit(2);
        events().added.clear();
    }
    GWPlayer* local() { return client->getLocalPlayer(); }
    // The newest string manager is the one of the current connection, so this needs a connection
    // to have been made first.
    FakeStringManager& chat() { return *streams.strings.back(); }
    // Requires at least one line in the info buffer; the tests call it after the join or after a
    // chat line.
    const std::string& lastInfoLine() { return client->getInfoBuffer()->mLines.back(); }
};

TEST_F(ClientCommandsTest, EachRequestGoesAsItsEventWithTheFieldsTheServerReads) {
    struct Case {
        const char* name;
        std::function<void()> request;
        std::function<void(const GameEvent*)> check;
    };
    // Builds the checker for a ballot. Kind is 0 for a map, 1 for a kick and 2 for a team kick,
    // and the choice is the map index or the target's id. Captures are by value, because the
    // checker runs long after this call has returned.
    const auto vote = [](unsigned char choice, unsigned int kind) {
        return [=](const GameEvent* sent) {
            const auto* ballot = dynamic_cast<const VoteEvent*>(sent);
            // A failed ASSERT leaves the checker lambda and not the whole test, so the null
            // pointer is not followed and the loop still runs the other rows.
            ASSERT_NE(ballot, nullptr);
            EXPECT_EQ(ballot->mChoice, choice);
            EXPECT_EQ(ballot->mState, 3u);
            EXPECT_EQ(ballot->mKind, kind);
        };
    };
    const auto special = [](SpecialGameEventType kind) {
        return [=](const GameEvent* sent) {
            const auto* event = dynamic_cast<const SpecialGameEvent*>(sent);
            ASSERT_NE(event, nullptr);
            EXPECT_EQ(event->kind(), kind);
        };
    };
    // radioMessage() and localMessage() send the same event type and differ just in the team flag.
    // The sender's id, 7, is in the event although the caller passes none.
    const auto radio = [](bool team) {
        return [=](const GameEvent* sent) {
            const auto* event = dynamic_cast<const RadioMessageEvent*>(sent);
            ASSERT_NE(event, nullptr);
            EXPECT_EQ(event->messageId(), 300);
            EXPECT_EQ(event->teamRadio(), team);
            EXPECT_EQ(event->playerId(), 7);
        };
    };
    // The lookups by name must end in the same ballot as those by id: "Bert" becomes 9 before
    // sending. changeKit() gets a null player and still sends, and the vote calls and suicide()
    // answer true once their event is queued.
    const Case cases[] = {
        {"suicide", [&] { EXPECT_TRUE(client->suicide(0)); },
            [](const GameEvent* sent) { EXPECT_NE(dynamic_cast<const SuicideEvent*>(sent), nullptr); }},
        {"setTeam", [&] { client->setTeam(2); },
            [](const GameEvent* sent) {
                const auto* event = dynamic_cast<const SetTeamEvent*>(sent);
                ASSERT_NE(event, nullptr);
                EXPECT_EQ(event->team(), 2);
            }},
        {"setSpawnGroup", [&] { client->setSpawnGroup(local(), 3); },
            [](const GameEvent* sent) {
                const auto* event = dynamic_cast<const SpawnRequestEvent*>(sent);
                ASSERT_NE(event, nullptr);
                // The group comes from the call but the kit from the player, where SetUp stored 2.
                EXPECT_EQ(event->spawnGroup(), 3);
                EXPECT_EQ(event->kit(), 2) << "the player's kit goes along";
            }},
        {"changeKit", [&] { client->changeKit(nullptr, 4); },
            [](const GameEvent* sent) {
                const auto* event = dynamic_cast<const ChangeKitEvent*>(sent);
                ASSERT_NE(event, nullptr);
                EXPECT_EQ(event->kit(), 4);
            }},
        {"TKForgive", [&] { client->TKForgive(); }, special(SpecialGameEventType::TeamKillForgive)},
        {"TKPunish", [&] { client->TKPunish(); }, special(SpecialGameEventType::TeamKillPunish)},
        {"radioMessage", [&] { client->radioMessage(300); }, radio(true)},
        {"localMessage", [&] { client->localMessage(300); }, radio(false)},
        {"voteMap", [&] { EXPECT_TRUE(client->voteMap(5)); }, vote(5, 0)},
        {"voteKickPlayer", [&] { EXPECT_TRUE(client->voteKickPlayer(9)); }, vote(9, 1)},
        {"voteKickPlayer by name", [&] { EXPECT_TRUE(client->voteKickPlayer("Bert")); }, vote(9, 1)},
        {"voteKickTeamPlayer", [&] { EXPECT_TRUE(client->voteKickTeamPlayer(9)); }, vote(9, 2)},
        {"voteKickTeamPlayer by name", [&] { EXPECT_TRUE(client->voteKickTeamPlayer("Bert")); }, vote(9, 2)},
        {"changePlayerName", [&] { EXPECT_TRUE(client->changePlayerName("Annabel")); },
            [](const GameEvent* sent) {
                const auto* event = dynamic_cast<const SetPlayerNameEvent*>(sent);
                ASSERT_NE(event, nullptr);
                EXPECT_EQ(fields::textOf(event->mName), "Annabel");
                // The rename request leaves the player id at 0, so it does not say whose name it
                // is.
                EXPECT_EQ(event->mPlayerId, 0);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is emptied for each row so that the size check catches both a request that
        // sends nothing and one that sends two events.
        events().added.clear();
        c.request();
        ASSERT_EQ(events().added.size(), 1u);
        c.check(static_cast<const GameEvent*>(events().added.back().get()));
    }
    // Rows above asked for team 2 and for the name Annabel. The local player must show neither
    // yet, since a request alone does not change the client's state.
    EXPECT_EQ(local()->getTeam(), 1) << "the team changes when the server answers";
    EXPECT_EQ(local()->getName(), "Anna") << "and so does the name";
}

TEST_F(ClientCommandsTest, RequestsTheServerCouldNotActOnSendNothing) {
    // Bert is a remote player, and requests made in his name are dropped on the client.
    GWPlayer* bert = client->findPlayer(9);
    struct Case {
        const char* name;
        std::function<void()> request;
    } cases[] = {
        {"team -1", [&] { client->setTeam(-1); }},
        {"another player's team", [&] { client->setTeam(bert, 1); }},
        {"spawn group 0", [&] { client->setSpawnGroup(local(), 0); }},
        {"another player's spawn", [&] { client->setSpawnGroup(bert, 1); }},
        {"a kick vote for nobody", [&] { EXPECT_FALSE(client->voteKickPlayer("Nobody")); }},
        {"a team kick vote for nobody", [&] { EXPECT_FALSE(client->voteKickTeamPlayer("Nobody")); }},
        {"the current name", [&] { EXPECT_FALSE(client->changePlayerName("Anna")); }},
    };
    // The queue is not cleared between rows: it starts empty and has to stay so. One stray event
    // therefore fails its own row and those after it, and the first failing trace names the
    // culprit.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.request();
        EXPECT_TRUE(events().added.empty());
    }
}

TEST_F(ClientCommandsTest, ChatGoesToTheChatStreamAndIsEchoedOnlyWhenTaken) {
    struct Case {
        int team;
        bool toAll;
        std::string echo;
    } cases[] = {
        {1, false, "Anna [axis]: hello"},
        {2, false, "Anna [allied]: hello"},
        {0, false, "Anna"},
        {2, true, "Anna: hello"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.echo);
        // The echo's tag follows the player's team at the moment of sending: 1 gives [axis], 2
        // gives [allied]. The last row is in team 2 as well, but a line to all carries no tag.
        local()->setTeam(c.team);
        chat().queued.clear();
        // Both calls queue the bare text; the name and the tag exist in the local echo alone, and
        // the target tells a team line from one to all.
        c.toAll ? client->sayAll("hello") : client->sayTeam("hello");
        ASSERT_EQ(chat().queued.size(), 1u);
        EXPECT_EQ(chat().queued[0].text, "hello");
        EXPECT_EQ(chat().queued[0].target, c.toAll ? STAll : STTeam);
        EXPECT_EQ(lastInfoLine(), c.echo);
    }
    EXPECT_TRUE(events().added.empty()) << "chat lines are no game events";

    // A full stream refuses the line. The last info line is then still the echo of the fourth row,
    // so "lost" appears nowhere.
    chat().full = true;
    client->sayAll("lost");
    EXPECT_EQ(lastInfoLine(), "Anna: hello") << "a refused line is not echoed";
}

TEST_F(ClientCommandsTest, WithoutAConnectionNothingGoesAndTheVotesAnswerFalse) {
    client->disconnect(1);
    // Stops the test if a connection is left, because the answers below would then say nothing
    // about the missing one.
    ASSERT_EQ(client->getConnection(), nullptr);
    EXPECT_FALSE(client->suicide(0));
    EXPECT_FALSE(client->voteMap(1));
    EXPECT_FALSE(client->voteKickPlayer(9));
    EXPECT_FALSE(client->voteKickTeamPlayer("Bert"));
    EXPECT_FALSE(client->changePlayerName("Annabel")) << "no engine client";
    // These requests return nothing, so the empty event queue at the end is their check.
    client->setTeam(2);
    client->setSpawnGroup(local(), 1);
    client->TKPunish();
    client->radioMessage(1);
    // The line is compared with its earlier self and not with a fixed text, as disconnecting may
    // have written lines of its own.
    const std::string before = lastInfoLine();
    client->sayAll("anyone?");
    EXPECT_EQ(lastInfoLine(), before);
    EXPECT_TRUE(events().added.empty());
}

}  // namespace
}  // namespace tarvos::test::client_commands
