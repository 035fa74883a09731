// The game client's handling of the server's events: its own player and the others, the level, the mod
// check with its relaunch, the score and statistics events, votes, and a hostile server's names, ids and
// streams.
#include "tests/game/net/client/ClientFixture.h"

#include "game/api/ContentCheck.h"
#include "game/net/events/ChatEvents.h"
#include "game/net/events/ObjectEvents.h"
#include "game/net/events/PlayerEvents.h"
#include "game/net/events/RuleEvents.h"
#include "game/net/events/SessionEvents.h"
#include "game/net/events/StatsEvents.h"
#include "game/rules/GWPlayer.h"
#include "game/net/streams/DownloadManager.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/support/DebugCapture.h"

namespace tarvos::test {
namespace {

using namespace quor::gw;
using quor::tal2::SmartPtr;

// remote false makes the client's own player, true another one. The id is one byte in the event,
// so callers stay within 0 to 255.
CreatePlayerEvent* playerEvent(const std::string& name, int id, bool remote, int team = 1) {
    auto* event = new CreatePlayerEvent(name, team);
    event->mPlayerId = static_cast<unsigned char>(id);
    event->mRemote = remote;
    return event;
}

// The mod travels in the field mStartupScript. Tickets and game mode get recognisable values,
// which the level test reads back from the client and the setup.
SetLevelEvent* levelEvent(const std::string& path, const std::string& mod = "tarvos") {
    auto* event = new SetLevelEvent();
    fields::setText(event->mLevelPath, path);
    fields::setText(event->mStartupScript, mod);
    event->mTicketsTeam1 = 100;
    event->mGamePlayMode = GPM_TDM;
    return event;
}

class ClientEventsTest : public ClientFixture {
protected:
    // The client is connected but has no player yet; tests that need one deliver its event
    // themselves.
    void SetUp() override { connect(); }
};

TEST_F(ClientEventsTest, TheOwnPlayerIsAcknowledgedAndCreatePlayerAnswersItsId) {
    ASSERT_TRUE(client->init());
    EXPECT_TRUE(logged("setup.clearMapList"));
    setup.viewDistance = 800.0f;
    SmartPtr<FakeRenderView> view(new FakeRenderView());
    // The server's answer is put in before the question, because createPlayer() does not return
    // until it has read the answer or given up.
    receive({playerEvent("Anna", 7, false)});
    EXPECT_EQ(client->createPlayer("Anna", 1, view.get(), Pos3(0, 0, 0), false), 7);
    EXPECT_EQ(client->getLocalPlayer()->getRenderView(), view.get());
    // The view handed to createPlayer() takes its distance from the setup, so that has to be set
    // beforehand.
    EXPECT_EQ(view->getViewDistance(), 800.0f);
    ASSERT_NE(events().lastAdded<CreatePlayerAckEvent>(), nullptr);
    EXPECT_EQ(events().lastAdded<CreatePlayerAckEvent>()->playerId(), 7);
    EXPECT_EQ(players.getLocalHumanPlayer(), client->getLocalPlayer());
    EXPECT_EQ(client->getConnection()->getPlayer(), client->getLocalPlayer());
}

TEST_F(ClientEventsTest, CreatePlayerGivesUpOnASilentServer) {
    ASSERT_TRUE(client->init());
    // The wait is measured by this clock. If it stood still, the silence would never grow and the
    // call would not come back.
    clock.step = 1.0;  // every read of the clock is a second later
    EXPECT_EQ(client->createPlayer("Anna", 1, nullptr, Pos3(0, 0, 0), false), -1);
}

// At 29.9 seconds the wait goes on, at 30.0 it ends, hence exactly two polls.
TEST_F(ClientEventsTest, CreatePlayerWaitsThirtySilentSecondsAndNoLonger) {
    ASSERT_TRUE(client->init());
    // Each turn of the wait reads the server once; the clock stands at the turn's time meanwhile.
    const double turns[] = {29.9, 30.0};
    int polls = 0;
    net->onReceive = [&] {
        // After the two planned turns the clock jumps far ahead, so a wait that runs too long ends
        // with a wrong poll count instead of hanging the test.
        clock.now = polls < 2 ? turns[polls] : 1000.0;
        ++polls;
    };
    EXPECT_EQ(client->createPlayer("Anna", 1, nullptr, Pos3(0, 0, 0), false), -1);
    EXPECT_EQ(polls, 2);
    // Giving up on the player does not drop the connection.
    EXPECT_NE(client->getConnection(), nullptr);
}

TEST_F(ClientEventsTest, RemotePlayersComeAndGoAndADuplicateIdIsRefused) {
    // The capture has to exist before the events are delivered, as the refusals are reported while
    // they are handled.
    DebugCapture records;
    // Carl reuses the id of the remote Bert, Dora that of the own player, and Emil is a second own
    // player under a new id. All three are refused, so two players are made, and the first holder
    // of an id keeps it.
    deliver({playerEvent("Anna", 7, false), playerEvent("Bert", 3, true, 2), playerEvent("Carl", 3, true),
        playerEvent("Dora", 7, true), playerEvent("Emil", 8, false)});
    const std::vector<std::string> errors = records.errors();
    for (const char* refusal : {"Player id 3 created twice; refused", "Player id 7 created twice; refused",
             "Player id 8 created twice; refused"})
        EXPECT_EQ(std::count(errors.begin(), errors.end(), refusal), 1) << refusal;
    ASSERT_EQ(client->getRemotePlayers().size(), 1u);
    EXPECT_EQ(client->findPlayer(3)->getName(), "Bert");
    EXPECT_EQ(client->findPlayer(7), client->getLocalPlayer());
    EXPECT_EQ(players.made.size(), 2u);
    deliver({new DestroyPlayerEvent(3)});
    EXPECT_EQ(client->findPlayer(3), nullptr);
    EXPECT_EQ(players.made.size(), 1u);
    EXPECT_NE(client->getConnection(), nullptr);
}

TEST_F(ClientEventsTest, DestroyingTheOwnPlayerClearsEveryReferenceAndDisconnects) {
    deliver({playerEvent("Anna", 7, false)});
    // The second event follows in the same delivery, so the client has to handle the rest of a
    // packet after its own player and connection are gone.
    deliver({new DestroyPlayerEvent(7), new SessionIdEvent("x")});
    EXPECT_EQ(client->getLocalPlayer(), nullptr);
    EXPECT_EQ(players.getLocalHumanPlayer(), nullptr);
    EXPECT_TRUE(players.made.empty());
    EXPECT_EQ(client->getConnection(), nullptr);
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 1 "}));
    frame();  // nothing refers to the player any more
}

TEST_F(ClientEventsTest, AKillWithAnUnknownWeaponShowsTheDefaultText) {
    // The second and third arguments are the killer and the victim, so Anna (7) kills Bert (3).
    // 999 matches no weapon, and the text falls back to the default while the victim still dies.
    deliver({playerEvent("Anna", 7, false), playerEvent("Bert", 3, true, 2), new ScoreMsgEvent(3, 7, 3, 999)});
    EXPECT_EQ(client->getInfoBuffer()->mLines.back(), "Anna [DEFAULT_KILL_TEXT] Bert");
    EXPECT_FALSE(client->findPlayer(3)->getIsAlive());
}

TEST_F(ClientEventsTest, StatisticsApplyAtMostTenPairs) {
    deliver({playerEvent("Anna", 7, false)});
    auto* stats = new StatsEvent<GameEventType::StatsKillsEvent>();
    stats->mPlayerId = 7;
    // The index says twelve pairs while the event has room for ten, so the handler has to bound
    // the count itself or it would read past the entries. The ten keys differ, which makes the
    // size of the result the number of pairs applied.
    stats->mLastEntryIndex = 11;  // a count of 12
    for (int i = 0; i < 10; ++i)
        stats->mEntries[i] = {static_cast<unsigned int>(100 + i), 1};
    deliver({stats});
    EXPECT_EQ(client->getLocalPlayer()->getVehicleDestroyed().size(), 10u);
}

TEST_F(ClientEventsTest, AMapVoteOfANewVoteClearsTheTable) {
    auto vote = [](int voter, int map, unsigned int state) {
        auto* event = new VoteEvent();
        event->mVoterId = static_cast<unsigned char>(voter);
        event->mChoice = static_cast<unsigned char>(map);
        event->mState = state;
        return event;
    };
    // State 0 opens a new vote and wipes the table before its own ballot goes in; the other state
    // adds to it. That is why voter 1 is back at 0 after the third event, while voter 3 has 6.
    deliver({vote(1, 4, 0), vote(2, 5, 1)});
    EXPECT_EQ(client->getMapVotes()[1], 4);
    EXPECT_EQ(client->getMapVotes()[2], 5);
    deliver({vote(3, 6, 0)});
    EXPECT_EQ(client->getMapVotes()[1], 0);
    EXPECT_EQ(client->getMapVotes()[3], 6);
}

TEST_F(ClientEventsTest, EachLevelEventLoadsItsLevelAndAMissingArchiveEndsTheGame) {
    // An empty file is enough: the loading is faked, and the client needs to find just the archive
    // for the level's path.
    folder.write("mods/tarvos/Archives/levels/isle.tpa", "");
    // The same level twice in one delivery has to load twice; the client may not skip it as
    // already loaded.
    deliver({new ChallengeEvent("abcdefghij"), levelEvent("levels/isle/"), levelEvent("levels/isle/")});
    EXPECT_EQ(std::count(log.begin(), log.end(), "load levels/isle/"), 2);
    EXPECT_EQ(setup.clientLevelPath, "levels/isle/");
    EXPECT_EQ(client->getNumberOfTickets(1), 100);
    EXPECT_EQ(menus.loadText, L"Loading levels/isle/");
    EXPECT_EQ(setup.gamePlayMode, GPM_TDM);
    EXPECT_EQ(std::count(log.begin(), log.end(), "setup.setNameTagDistance"), 2);
    // Of the ten characters of the challenge, the first four make the word that is combined with
    // the key.
    EXPECT_EQ(events().lastAdded<AckEvent>()->answer(), quor::gw::challengeWord("abcd") ^ quor::gw::kContentCheckKey);
    // No archive was written for this level, so the client leaves with cancel code 11 instead of
    // loading.
    deliver({levelEvent("levels/other/")});
    EXPECT_EQ(client->getConnection(), nullptr);
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 11 "}));
}

TEST_F(ClientEventsTest, HostileLevelPathsAndModsEndTheGameWithNothingOpened) {
    // A level event's path and mod, or (no path) the mod a restart status names as the next one.
    const struct {
        const char* path;
        const char* mod;
    } cases[] = {{"../x/", "tarvos"}, {"/etc/", "tarvos"}, {"C:\\x/", "tarvos"}, {"levels/a\x01/", "tarvos"},
        {"levels/isle/", "a/b"}, {"levels/isle/", ".."}, {nullptr, "a/b"}, {nullptr, "a\\b"}, {nullptr, ".."},
        {nullptr, "/etc"}, {nullptr, "C:x"}, {nullptr, "De\x01sert"}};
    // The archive for levels/isle/ exists, so the rows that pair this path with a bad mod fail for
    // the mod and not for a missing file.
    folder.write("mods/tarvos/Archives/levels/isle.tpa", "");
    for (const auto& c : cases) {
        SCOPED_TRACE((c.path ? c.path : "restart") + std::string(" ") + c.mod);
        cancels().clear();
        log.clear();
        // Each row ends without a connection, so the next one has to connect again.
        if (!client->getConnection())
            connect();
        if (c.path)
            deliver({levelEvent(c.path, c.mod)});
        else
            deliver({new GameStatusEvent(5, "1234", c.mod)});
        EXPECT_EQ(client->getConnection(), nullptr);
        EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 11 "}));
        // Checks that no load was begun at all, not merely that it failed.
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("load"); }), 0);
        EXPECT_TRUE(setup.clientLevelPath.empty());
        // No wait for the server to come back into the named folder.
        EXPECT_FALSE(client->getReconnect());
        EXPECT_TRUE(setup.nextMod.empty());
    }
}

TEST_F(ClientEventsTest, TheModCheckRelaunchesIntoAListedModAndRefusesOthers) {
    // The comparison ignores case: "TARVOS" is the running mod and changes nothing, while "desert"
    // is found in the list and relaunched under the listed spelling, "Desert". An unlisted name
    // and one with a slash both end the connection.
    const struct {
        const char* mod;
        bool relaunch, connected;
    } cases[] = {{"TARVOS", false, true}, {"desert", true, true}, {"Nowhere", false, false}, {"a/b", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mod);
        log.clear();
        cancels().clear();
        if (!client->getConnection())
            connect();
        deliver({new ServerInfoEvent("tarvos", c.mod, "map")});
        EXPECT_EQ(logged("setup.restartTarvosexe +joinServer 10.0.0.5:14567 +isInternet 1 | Desert"), c.relaunch);
        EXPECT_EQ(client->getConnection() != nullptr, c.connected);
        if (!c.connected) {
            EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 11 "}));
        }
    }
    // A running expansion plays the base game's servers as they are.
    setup.modId = "RIrez1";
    setup.customGames = {"RIrez1", "TARVOS"};
    log.clear();
    if (!client->getConnection())
        connect();
    deliver({new ServerInfoEvent("tarvos", "tarvos", "map")});
    EXPECT_FALSE(
        std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("setup.restart"); }));
    EXPECT_NE(client->getConnection(), nullptr);
}

TEST_F(ClientEventsTest, TheRelaunchKeepsThePasswordOutOfTheCommandLine) {
    client->disconnect(1);
    // The password holds a quote, a space and a plus sign, which would break up a command line. It
    // has to arrive unchanged in setup.joinPassword, with the restart line free of it.
    ASSERT_EQ(client->connectToServer("10.0.0.5", 14567, "a' +b c", 10.0f), 1);
    deliver({new ServerInfoEvent("tarvos", "Desert", "map")});
    EXPECT_TRUE(logged("setup.restartTarvosexe +joinServer 10.0.0.5:14567 +isInternet 1 | Desert"));
    EXPECT_EQ(setup.joinPassword, "a' +b c");

    log.clear();
    client->disconnect(1);
    // Here the address itself contains a quote and an extra argument. As it would have to go on
    // the command line, no relaunch takes place, and the client disconnects with code 1 instead of
    // 11.
    ASSERT_EQ(client->connectToServer("10.0.0.5' +x", 14567, "pw", 10.0f), 1);
    cancels().clear();
    deliver({new ServerInfoEvent("tarvos", "Desert", "map")});
    EXPECT_FALSE(std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("setup.restart"); }));
    EXPECT_EQ(client->getConnection(), nullptr);
    EXPECT_EQ(cancels(), (std::vector<std::string>{"cancel 1 "}));
}

TEST_F(ClientEventsTest, APacketWithAStreamTheServerMayNotWriteIsDropped) {
    // Events travel under bit 0x2. The last mask, 0xA, has that bit together with 0x8, and the
    // packet is dropped whole: a valid event does not get through beside a stream that is not
    // allowed.
    for (unsigned int mask : {0x1u, 0x8u, 0x10u, 0x20u, 0xAu}) {
        SCOPED_TRACE(mask);
        net->script.push_back({quor::tal2::io::PROk, eventPacket({new SessionIdEvent("bad")}, mask)});
        frame(0);
        EXPECT_EQ(client->getUniqueSessionString(), "");
    }
    // The same kind of event in an ordinary packet is taken, so the connection has survived the
    // dropped ones.
    receive({new SessionIdEvent("good")});
    frame(0);
    EXPECT_EQ(client->getUniqueSessionString(), "good");
}

// One file as the server's download stream would write it into a packet after the stream mask.
void writeDownloadBlock(quor::tal2::io::BitStream& stream, const std::string& name, const std::string& bytes) {
    DownloadManager::UploadQueueItem item;
    item.mKind = 1;
    std::copy(name.begin(), name.end(), item.mName.begin());
    item.mSize = static_cast<unsigned int>(bytes.size());
    item.mData.reset(new unsigned char[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), item.mData.get());
    SmartPtr<DownloadManager> sender(new DownloadManager());
    // ASSERT returns from this function alone, so a caller carries on after a failure here,
    // although the test is still marked as failed.
    ASSERT_TRUE(sender->queueUpload(&item));
    PacketStatus status;
    // The stream has to have room for the block; a result above 0 shows that something was
    // written.
    ASSERT_GT(sender->transmit(&stream, status, 0), 0);
}

TEST_F(ClientEventsTest, ADownloadBlockFromTheServerWritesNoFile) {
    const std::filesystem::path documents = folder.path() / "Documents";
    disk->setUserPath(documents.string());
    // The connection made in SetUp already has its stream managers. Reconnecting after the maker
    // is replaced gives the new connection a real download manager, one able to write files.
    client->disconnect(1);
    streamManagerMakers.downloads = []() -> IDownloadManager* { return new DownloadManager(); };
    connect();
    for (unsigned int mask : {0x8u, 0xAu}) {
        SCOPED_TRACE(mask);
        quor::tal2::io::BitStream stream(2048);
        stream.setByteSizeLimit(1400);
        // Builds the packet by hand in the order the client reads it: six bits of stream mask,
        // then, if the event bit is set, an event count in eight bits and the event, and last the
        // download block.
        stream.writeUnsigned(mask, 6);
        if (mask & 0x2) {
            stream.writeUnsigned(1, 8);
            SessionIdEvent("bad").serialize(&stream);
        }
        writeDownloadBlock(stream, "autoexec.con", "quit\n");
        net->script.push_back({quor::tal2::io::PROk,
            std::vector<unsigned char>(stream.getBuffer(), stream.getBuffer() + stream.getByteSize())});
        DebugCapture records;
        frame(0);
        EXPECT_EQ(client->getUniqueSessionString(), "");
        // Not even the folder may appear, which shows that the block never reached the download
        // manager.
        EXPECT_FALSE(std::filesystem::exists(documents));
        const std::string dropped = mask == 0x8 ? "Game packet with streams 0x8 from the server dropped"
                                                : "Game packet with streams 0xa from the server dropped";
        EXPECT_EQ(records.errors(), std::vector<std::string>{dropped});
    }
    EXPECT_NE(client->getConnection(), nullptr);

    // The same block read by a download stream would have written the file.
    quor::tal2::io::BitStream block(2048);
    // The counter-check: without it, a malformed block would also leave no file, and the test
    // above would prove nothing.
    block.setByteSizeLimit(1400);
    writeDownloadBlock(block, "autoexec.con", "quit\n");
    // The stream stands at its end after writing, so it is rewound before being read.
    block.seekBits(quor::tal2::io::SEEK_ORIGIN_BEGIN);
    block.setMode(quor::tal2::io::BS_READ);
    SmartPtr<DownloadManager> reader(new DownloadManager());
    EXPECT_TRUE(reader->processReceivedPacket(&block));
    EXPECT_EQ(folder.read("Documents/Downloads/autoexec.con"), "quit\n");
}

TEST_F(ClientEventsTest, ARestartStatusArmsTheReconnectWithTheNextMod) {
    // The restart status brings the password and the mod for the time after the restart; the
    // client keeps both, one for the reconnect and one as the setup's next mod.
    deliver({new GameStatusEvent(5, "1234", "Desert")});
    EXPECT_TRUE(client->getReconnect());
    EXPECT_EQ(client->getReconnectPassword(), "1234");
    EXPECT_EQ(setup.nextMod, "Desert");
    EXPECT_EQ(client->getGameStatus(), 5);
}

TEST_F(ClientEventsTest, NamesWidenFromWindows1252) {
    // Byte 0xE9 is an accented e in Windows-1252. It has to come back as the same single byte,
    // both in the player's name and in the kill line put together from it.
    deliver({playerEvent("Ren\xE9", 7, false), playerEvent("Bert", 3, true, 2), new ScoreMsgEvent(3, 3, 7, 999)});
    EXPECT_EQ(client->getLocalPlayer()->getName(), "Ren\xE9");
    EXPECT_EQ(client->getInfoBuffer()->mLines.back(), "Bert [DEFAULT_KILL_TEXT] Ren\xE9");
}

}  // namespace
}  // namespace tarvos::test
