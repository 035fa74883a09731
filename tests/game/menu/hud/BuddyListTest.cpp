// The buddy list of the map node through the console's commands: the profile's "BuddyList.con", newest first,
// read back by the console; names bound again to the players present.
#include "tests/support/DebugCapture.h"
#include "tests/game/menu/hud/MapNodeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quor::vyne::test {
namespace {

// Sends commands through the engine's console or calls the map node directly, then compares three
// views of the list: the file on the in-memory disk, the names in memory and the players' ids
// bound to them.
class BuddyListTest : public MapNodeTest {
protected:
    static constexpr const char* kFile = "Settings/Profiles/Sam/BuddyList.con";

    std::string run(const std::string& line) { return world.engine.run(line); }
    std::string file() { return world.engine.disk().content(kFile); }
    // What the console printed since the last call.
    std::vector<std::string> printed() {
        // Copies before clearing, since the clear empties the engine's own record. A test must
        // call this to drop messages it does not want in the next comparison.
        std::vector<std::string> lines = world.engine.printed();
        world.engine.printed().clear();
        return lines;
    }
    // The player is taken out of the manager before the reference is released, so that no lookup
    // finds him afterwards. The pointer comes by reference and is set to null, which also clears a
    // fixture member such as kim. Ids needed later have to be read before this call.
    void leave(gw::GWPlayer*& player) {
        tal2::world::playerManager->removePlayer(player);
        player->release();
        player = nullptr;
    }
    gw::GWPlayer* makeBot(const std::string& name) {
        gw::GWPlayer* bot = soldierPlayer(name, 1);
        bot->setIsAIPlayer(true);
        return bot;
    }
};

TEST_F(BuddyListTest, TheFileListsTheNewestFirstQuotingOnlyNamesWithBlanks) {
    gw::GWPlayer* two = soldierPlayer("Two Words", 1);
    ASSERT_NE(two, nullptr);
    // Kim goes in by id and Two Words by name. The messages come in the order of adding, while the
    // file and the listing both put the later one first.
    EXPECT_EQ(run("game.addPlayerToBuddyList " + std::to_string(kim->getId())), "1");
    EXPECT_EQ(run("game.addPlayerToBuddyListByName \"Two Words\""), "1");
    EXPECT_EQ(file(), "game.addPlayerToBuddyListByName \"Two Words\"\ngame.addPlayerToBuddyListByName Kim\n");
    EXPECT_EQ(printed(), (std::vector<std::string>{"Adding <Kim> (" + std::to_string(kim->getId()) + ") to buddylist\n",
                             "Adding <Two Words> (" + std::to_string(two->getId()) + ") to buddylist\n"}));
    EXPECT_EQ(run("game.buddyList"), "id: " + std::to_string(two->getId()) + " name: Two Words\nid: " +
                                         std::to_string(kim->getId()) + " name: Kim\n");
}

TEST_F(BuddyListTest, RefusalsAddNothingAndWriteNothing) {
    ASSERT_EQ(run("game.addPlayerToBuddyList " + std::to_string(kim->getId())), "1");
    // The file after one valid entry. Each refusal below must leave it as it is, and the printed()
    // that follows drops that entry's own message.
    const std::string saved = file();
    printed();
    gw::GWPlayer* bot = makeBot("Robo");
    // By id the three refusals answer 0 and print nothing. By name they print an error as well,
    // and the text differs between a name no player has and a player who is a bot.
    EXPECT_EQ(run("game.addPlayerToBuddyList " + std::to_string(kim->getId())), "0") << "twice";
    EXPECT_EQ(run("game.addPlayerToBuddyList " + std::to_string(bot->getId())), "0") << "a bot";
    EXPECT_EQ(run("game.addPlayerToBuddyList 999"), "0") << "no player";
    EXPECT_TRUE(printed().empty());
    EXPECT_EQ(run("game.addPlayerToBuddyListByName Zed"), "0");
    EXPECT_EQ(run("game.addPlayerToBuddyListByName Robo"), "0");
    EXPECT_EQ(printed(),
        (std::vector<std::string>{"Error: failed  to add player <Zed> to buddylist. Couldn't locate player.\n",
            "Error: failed  to add player <Robo> to buddylist\n"}));
    EXPECT_EQ(file(), saved);
    EXPECT_EQ(node->buddies().names(), (std::vector<std::string>{"Kim"}));
}

TEST_F(BuddyListTest, ANameTheConsoleCannotCarryIsWrittenChangedAndKeptInMemory) {
    // A quote or a line feed would break the one-command-per-line file, so each is written as an
    // underscore. The list in memory keeps the real name, which the lookup by name needs.
    for (const char* name : {"Quo\"te", "Line\nFeed"}) {
        SCOPED_TRACE(name);
        gw::GWPlayer* odd = soldierPlayer(name, 1);
        // Started after the player is made, so the records can come only from adding him.
        tarvos::test::DebugCapture debug;
        ASSERT_TRUE(node->addPlayerToBuddyList(odd->getId()));
        EXPECT_FALSE(debug.records().empty()) << "the change is reported";
        EXPECT_TRUE(node->isInBuddyListName(name));
    }
    EXPECT_EQ(file(), "game.addPlayerToBuddyListByName Line_Feed\ngame.addPlayerToBuddyListByName Quo_te\n");
}

TEST_F(BuddyListTest, SavedNamesOfAbsentPlayersSurviveALoadAndTheNextSave) {
    // The file is replayed as console commands. A name with no player present still prints the
    // error, but during a load it is kept, unlike the refused Zed typed by hand.
    world.engine.disk().add(kFile, "game.addPlayerToBuddyListByName Gone\ngame.addPlayerToBuddyListByName Kim\n");
    node->loadBuddyList();
    EXPECT_EQ(printed(),
        (std::vector<std::string>{"Error: failed  to add player <Gone> to buddylist. Couldn't locate player.\n",
            "Adding <Kim> (" + std::to_string(kim->getId()) + ") to buddylist\n"}));
    // The load puts the present Kim before the absent Gone, the reverse of the file. The file
    // takes over this order at the next save, with the new Lee in front of both.
    EXPECT_EQ(node->buddies().names(), (std::vector<std::string>{"Kim", "Gone"}));
    EXPECT_EQ(file(), "game.addPlayerToBuddyListByName Gone\ngame.addPlayerToBuddyListByName Kim\n")
        << "a load writes nothing";
    EXPECT_TRUE(node->isInBuddyList(kim->getId()));
    ASSERT_TRUE(node->addPlayerToBuddyList(lee->getId()));
    EXPECT_EQ(file(), "game.addPlayerToBuddyListByName Lee\ngame.addPlayerToBuddyListByName Kim\n"
                      "game.addPlayerToBuddyListByName Gone\n");
}

TEST_F(BuddyListTest, ABuddyWhoLeavesStaysInTheFileAndIsBoundAgainWhenHeRejoins) {
    ASSERT_TRUE(node->addPlayerToBuddyList(kim->getId()));
    // Read now, because leave() sets kim to null.
    const int oldId = kim->getId();
    // Takes the id out of the list without rewriting the file, so the name is still there to be
    // loaded when a player called Kim comes back.
    node->removePlayerFromBuddyListNoSave(oldId);
    leave(kim);
    EXPECT_FALSE(node->isInBuddyList(oldId));
    EXPECT_EQ(file(), "game.addPlayerToBuddyListByName Kim\n");
    kim = soldierPlayer("Kim", 1);
    // Binds by name: this Kim is a new player object, and the list must now answer to the id he
    // has.
    node->loadBuddyList();
    EXPECT_TRUE(node->isInBuddyList(kim->getId()));
}

TEST_F(BuddyListTest, TheListingDropsStaleIdsInARowAndRemovingWritesTheFile) {
    gw::GWPlayer* ann = soldierPlayer("Ann", 1);
    // Added in this order the list runs Ann, Lee, Kim, Pat. Ann and Lee then leave, so two stale
    // ids stand side by side and a walk that skipped an entry after dropping one would miss Lee.
    for (gw::GWPlayer* player : {pat, kim, lee, ann})
        ASSERT_TRUE(node->addPlayerToBuddyList(player->getId()));
    const int annId = ann->getId(), leeId = lee->getId();
    leave(ann);
    leave(lee);
    // Asking for the listing is what drops the stale ids, so it has to come before the two lookups
    // below.
    EXPECT_EQ(node->buddyList(), "id: " + std::to_string(kim->getId()) + " name: Kim\nid: " +
                                     std::to_string(pat->getId()) + " name: Pat\n");
    EXPECT_FALSE(node->isInBuddyList(annId));
    EXPECT_FALSE(node->isInBuddyList(leeId));
    EXPECT_EQ(run("game.removePlayerFromBuddyList " + std::to_string(kim->getId())), "");
    // Kim, removed by command, is gone from the file. Ann and Lee are still written, since losing
    // their ids did not remove their names.
    EXPECT_EQ(file(), "game.addPlayerToBuddyListByName Ann\ngame.addPlayerToBuddyListByName Lee\n"
                      "game.addPlayerToBuddyListByName Pat\n");
}

TEST_F(BuddyListTest, AProfileNameThatClimbsOutTouchesNoFile) {
    profile = "../../../outside";
    // The buddy is still accepted and bound for this session. The file path comes back empty for
    // such a profile name, so there is nothing to write to.
    EXPECT_TRUE(node->addPlayerToBuddyList(kim->getId()));
    EXPECT_TRUE(node->buddies().filePath(true).empty());
    EXPECT_TRUE(node->isInBuddyList(kim->getId()));
}

}  // namespace
}  // namespace quor::vyne::test
