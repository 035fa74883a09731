// Players saved by Player.saveAll and made again by running the saved file through the world's Player
// commands and the player manager.
#include "tests/world/template/BaseTemplateTest.h"
#include "world/services/PlayerManager.h"
#include "world/api/WorldModules.h"

namespace tarvos::test {
namespace {

// Makes players by running console commands, saves them with Player.saveAll, runs the saved text
// again and expects the same names, ids and flags. The fixture registers the player module and
// puts its own player manager in the global slot, so the commands and describePlayers work on one
// list. Players stay in that list until releaseAllPlayers empties it, which the test does between
// saving and reloading, and the destructor does at the end.
class PlayerScriptTest : public BaseTemplateTest {
protected:
    PlayerScriptTest() {
        SmartPtr<IModule> module(newPlayerModule());
        classManager->registerServer(module);
        module->init();
    }
    ~PlayerScriptTest() override { releaseAllPlayers(); }

    // The players the Player commands made belong to nobody else: the test lets them go.
    void releaseAllPlayers() {
        // The loop ends because removePlayer shortens the list on each pass. The smart pointer
        // lets its reference go after that, at the end of the pass.
        while (!mPlayers->getPlayers().empty()) {
            SmartPtr<IPlayer> player(mPlayers->getPlayers().front());
            mPlayers->removePlayer(player);
        }
    }
    std::string describePlayers() {
        std::string text;
        for (IPlayer* player : mPlayers->getPlayers())
            text += player->getName() + ":" + std::to_string(player->getId()) +
                    (player->testFlags(PFIsAi) ? " ai" : "") + (player->testFlags(PFIsNetwork) ? " network" : "") +
                    "\n";
        return text;
    }

    SmartPtr<IPlayerManager> mPlayers{static_cast<IPlayerManager*>(PlayerManager::create(IID_IPlayerManager, nullptr))};

private:
    // Declared after mPlayers, so the global slot is put back before the fixture lets the manager
    // go.
    ScopedSlot<IPlayerManager*> mPlayersSlot{playerManager, mPlayers};
};

TEST_F(PlayerScriptTest, SavedPlayersAreMadeAgainByRunningTheSavedFile) {
    EXPECT_EQ(runScript("level/make.con",
                  "Player.create Player Anna\n"
                  "Player.create pl \"Bob Two\"\n"
                  "Player.isAi 1\n"
                  "Player.create Player Carl\n"
                  "Player.isNetwork 1\n"
                  "Player.isAi 1\n"),
        "");
    EXPECT_EQ(run("Player.listPlayerClasses"), "Player\n");
    const std::string players = describePlayers();
    EXPECT_EQ(players, "Anna:0\nBob Two:1 ai\nCarl:2 ai network\n");
    EXPECT_EQ(run("Player.saveAll"), "1");
    const std::string saved = mDisk->written("level/players.con");
    // The saved text has one fixed form: Bob's class, asked for as pl, comes back as Player, and
    // Carl's isAi stands before isNetwork although the script set them the other way round.
    EXPECT_EQ(saved,
        "Player.create Player Anna\n"
        "Player.create Player \"Bob Two\"\n"
        "Player.isAi 1\n"
        "Player.create Player Carl\n"
        "Player.isAi 1\n"
        "Player.isNetwork 1\n");
    // The list must be empty before the reload, or the saved file would add three more players to
    // the three already there.
    releaseAllPlayers();
    EXPECT_EQ(runScript("level/players.con", saved), "");
    EXPECT_EQ(describePlayers(), players);
    EXPECT_EQ(run("Player.saveAll level/again.con"), "1");
    EXPECT_EQ(mDisk->written("level/again.con"), saved);
    // A file that cannot be opened.
    ScopedSlot<io::IFileManager*> noFiles(io::fileManager, nullptr);
    EXPECT_EQ(run("Player.saveAll"), "0");
}

}  // namespace
}  // namespace tarvos::test
