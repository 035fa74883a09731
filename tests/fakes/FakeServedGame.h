#pragma once
// A served game for programs that run the application object whole, until the game server and the map
// list exist: a game server on the game base that loads its level with the level loader, counts its ticks
// (saying on the console when the first one runs), answers the status screen and notes what it is told (its
// chat lines, its end); and a map list of one level that writes its file and hosts that game. Each notes
// what happens through the report it is given.
// Header only: a program that uses it links the game library.
#include "core/RefCounted.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupMapList.h"
#include "game/app/Setup.h"
#include "game/app/SettingsFileWriter.h"
#include "game/app/SetupContent.h"
#include "game/rules/Game.h"
#include "game/rules/GameWords.h"
#include "io/api/Console.h"
#include "world/api/IObjectManager.h"

#include <functional>
#include <string>
#include <vector>

namespace tarvos::test {

using Report = std::function<void(const std::string&)>;

class FakeServedGameParts : public quor::gw::Game, public quor::gw::IGameServer {
public:
    using IObject = quor::tal2::world::IObject;

    explicit FakeServedGameParts(Report report) : mReport(std::move(report)) {}

    void handleExplosion(const quor::tal2::Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float,
        IObject*, float, bool, bool) override {}
    std::string getGameLevelPath() override { return levelPath; }
    void changePlayerName(const std::string&) override {}
    void handleChatMessage(const quor::gw::ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}
    void setTeam(quor::gw::GWPlayer*, int) override {}
    void giveDamage(IObject*, float, int, int, int, const quor::tal2::Pos3&, int, bool, bool) override {}
    int getMaterialToGiveDamage() override { return -1; }

    // The round's end once that many ticks ran (0: never): the server starts itself again.
    void update(int ticks, float) override {
        if (mTicks == 0 && ticks > 0 && quor::tal2::io::mainConsole)
            quor::tal2::io::mainConsole->output("The game runs.\n");
        mTicks += ticks;
        if (endAfterTicks > 0 && mTicks >= endAfterTicks && quor::gw::setup) {
            endAfterTicks = 0;
            mReport("end of game");
            // The relaunch releases this game: nothing of it may be used after it.
            const std::string arguments = restartArguments;
            quor::gw::setup->restartTarvosexe(arguments, std::string());
        }
    }
    bool close() override {
        mReport("game closed");
        return true;
    }
    int getNrOfRounds() override { return roundsLeft; }
    void say(int playerId, const std::string& text, bool teamOnly, bool flag) override {
        mReport("say " + std::to_string(playerId) + " " + text + (teamOnly ? " 1" : " 0") + (flag ? " 1" : " 0"));
    }

    std::string levelPath;
    int roundsLeft = 1;
    int endAfterTicks = 0;
    std::string restartArguments;

protected:
    Report mReport;
    int mTicks = 0;
};

using FakeServedGame = quor::tal2::RefCountedOn<FakeServedGameParts, quor::gw::IGame, quor::gw::IGameServer>;

class FakeServingMapList : public quor::gw::ISetupMapList {
public:
    FakeServingMapList(Report report, quor::gw::MapListEntry level) : mReport(std::move(report)) {
        mEntries.push_back(std::move(level));
    }

    const std::vector<quor::gw::MapListEntry>& getMapList() override { return mEntries; }
    std::string getCurrentLevel() override { return mEntries.front().mapName; }
    quor::gw::MapListEntry nextLevelInMaplist(bool) override { return mEntries.front(); }
    void storeMaplist(const quor::gw::MapListEntry& current) override {
        const std::string mode = quor::gw::gpmToString(current.gamePlayMode);
        const std::string text = "game.addLevel " + current.mapName + " " + mode + " " + current.modName +
                                 "\ngame.setCurrentLevel " + current.mapName + " " + mode + " " + current.modName + "\n";
        quor::gw::writeSettingsFile(quor::gw::setup->getValidSaveSettingsDir("Settings/maplist.con"), text,
            quor::gw::SettingsSecrecy::Plain);
    }
    bool startSinglePlayerGame(int, int, int, int, int, float) override { return false; }
    // Loads the world, makes the game the current one and loads its level.
    bool startHostGame(const quor::gw::HostGameValues& values) override {
        auto& app = *static_cast<quor::gw::Setup*>(quor::gw::setup);
        app.getContent().loadWorld();
        auto* server = new FakeServedGame(mReport);
        server->levelPath = "tarvos/levels/" + mEntries.front().mapName + "/";
        server->roundsLeft = values.numberOfRounds;
        server->endAfterTicks = endAfterTicks;
        server->restartArguments = restartArguments;
        quor::gw::game = server;
        server->setGamePlayMode(mEntries.front().gamePlayMode);
        server->init();
        server->load(server->levelPath, "gametypes/conquest.con", "host");
        server->setGameStatus(1);
        mHosted = true;
        const std::size_t objects =
            quor::tal2::world::objectManager ? quor::tal2::world::objectManager->getAllRegisteredObjects().size() : 0;
        mReport("hosted " + values.serverName + " level " + mEntries.front().mapName + " objects " +
                std::to_string(objects));
        return true;
    }
    bool getServerHosted() override { return mHosted; }
    // No content checksums are kept.
    std::vector<unsigned int> getCurrentContentCrc32() override { return {}; }
    void writeToContentCrc32File(unsigned int) override {}
    bool generateMapListForCrcContent() override { return false; }

    int endAfterTicks = 0;
    std::string restartArguments;

private:
    Report mReport;
    std::vector<quor::gw::MapListEntry> mEntries;
    bool mHosted = false;
};

}  // namespace tarvos::test
