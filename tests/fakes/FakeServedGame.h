#pragma once
// A served game for programs that run the application object whole, until the game server exists: a game
// server on the game base that the application's hosted start configures and starts, loading its level
// with the level loader; it counts its ticks (saying on the console when the first one runs), answers the
// status screen and notes what it is told (its start, chat lines, its end, its closing) through the report
// it is given. ServedGameClass is the class row that hands one out as the game server class.
// Header only: a program that uses it links the game library.
#include "core/ClassManager.h"
#include "core/RefCounted.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/app/Setup.h"
#include "game/rules/Game.h"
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

    explicit FakeServedGameParts(Report report);
    virtual ~FakeServedGameParts();

    void handleExplosion(const quor::tal2::Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float,
        IObject*, float, bool, bool) override {}
    std::string getGameLevelPath() override { return mLevelPath; }
    bool changePlayerName(const std::string&) override { return false; }
    void handleChatMessage(const quor::gw::ChatMessage&) override {}
    void addTextToChatWindow(const char*) override {}
    void setTeam(quor::gw::GWPlayer*, int) override {}
    void giveDamage(IObject*, float, int, int, int, const quor::tal2::Pos3&, int, bool, bool) override {}
    int getMaterialToGiveDamage() override { return -1; }

    // What the hosted start hands the server before it starts it.
    void setGameLevelPath(const std::string& path) override { mLevelPath = path; }
    void setGameStartup(const std::string& script) override { mStartup = script; }
    void setNrOfRounds(int rounds) override { mRoundsLeft = rounds; }
    // Loads the level with its mode's script, as the game server will; reported with the level's objects.
    bool startServer(const std::string&, int port, const std::string&, int) override {
        if (quor::gw::setup)
            setGamePlayMode(static_cast<quor::gw::Setup*>(quor::gw::setup)->getGamePlayMode());
        if (!load(mLevelPath, "gametypes/" + mStartup, "host"))
            return false;
        setGameStatus(1);
        const std::size_t objects =
            quor::tal2::world::objectManager ? quor::tal2::world::objectManager->getAllRegisteredObjects().size() : 0;
        mReport("hosted port " + std::to_string(port) + " level " + mLevelPath + " " + mStartup + " objects " +
                std::to_string(objects));
        return true;
    }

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
    int getNrOfRounds() override { return mRoundsLeft; }
    // As the game server answers them.
    void getFrameStats(int& first, int& second) const override {
        first = 0;
        second = 0;
    }
    bool say(int playerId, const std::string& text, bool teamOnly, bool flag) override {
        mReport("say " + std::to_string(playerId) + " " + text + (teamOnly ? " 1" : " 0") + (flag ? " 1" : " 0"));
        return !text.empty();
    }

    int endAfterTicks = 0;
    std::string restartArguments;

protected:
    Report mReport;
    std::string mLevelPath;
    std::string mStartup;
    int mRoundsLeft = 1;
    int mTicks = 0;
};

using FakeServedGame = quor::tal2::RefCountedOn<FakeServedGameParts, quor::gw::IGame, quor::gw::IGameServer>;

// The game server class's row: each creation makes a new served game (the creator's reference) with the
// report and the end set here.
class ServedGameClass final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    ~ServedGameClass() override;
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.emplace_back(quor::gw::CID_GameServer, "quor.gw.GameServer", &make);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}

    static inline Report report;
    static inline int endAfterTicks = 0;
    static inline std::string restartArguments;

private:
    static quor::tal2::IBase* make(unsigned int iid, quor::tal2::IBase*) {
        auto* game = new FakeServedGame(report);
        game->endAfterTicks = endAfterTicks;
        game->restartArguments = restartArguments;
        quor::tal2::IBase* answer = game->queryInterface(iid);
        if (!answer)
            game->release();
        return answer;
    }
};

}  // namespace tarvos::test
