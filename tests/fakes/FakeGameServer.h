/*
 * Lets a test drive the application's start-up with no real server, client or view behind it. The
 * test makes a FakeStartedGame, sets its answers and points the static server and client of
 * StartedGameClasses at it; a factory called through the class rows then returns that object.
 * Start-up calls land on the fake and go as text into one log, so server and client lines of the
 * same game stand in call order. The static pointers hold no reference, so they must be cleared or
 * replaced before the game they point to is destroyed.
 */
#pragma once
// The game server and client as the application's game starts meet them: a game of the test's own that
// writes every start-up call and setting to the call log ("server.startServer 1.2.3.4 15000  0",
// "server.setTicketRatio 0.5", "client.connectToServer host 15000 pw 10"), answers what the test set, and
// creates game players (real GWPlayer objects in the player manager); and the class registry's rows that
// hand out the test's game as the game server and client classes and fake render views as the render view
// class.
#include "core/IModule.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IGame.h"
#include "game/rules/GWPlayer.h"
#include "rend/api/IRenderView.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeRenderView.h"
#include "world/api/IPlayer.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace tarvos::test {

// The answers are public fields read when the call comes, so a test may change them between two
// calls or from inside onInit.
class FakeStartedGame : public FakeGame {
public:
    explicit FakeStartedGame(CallLog& log);
    // Takes the players in made out of the player manager again, if there is one, so that they do
    // not stay registered after the game that made them.
    ~FakeStartedGame() override;

    // The line is logged before onInit runs, so whatever the hook logs follows "game.init". initOk
    // is read last, so the hook can still decide the result.
    bool init() override {
        log.push_back("game.init");
        if (onInit)
            onInit();
        return initOk;
    }
    // A game player registered in the player manager; -1 when the test says creation fails.
    int createPlayer(const std::string& name, int team, quor::tal2::rend::IRenderView* view, const quor::tal2::Pos3&,
        bool) override {
        // Logged before the check below, so a refused creation leaves its line too. The view is
        // written as a word because its address would differ from run to run.
        note("game.createPlayer", name, team, view ? "view" : "no view");
        if (!playerCreation)
            return -1;
        quor::tal2::SmartPtr<quor::gw::GWPlayer> player(new quor::gw::GWPlayer());
        // Id and name are set before the player is registered, so the manager is handed a player
        // that already has both.
        player->setId(nextPlayerId);
        player->setName(name);
        if (quor::tal2::world::playerManager)
            quor::tal2::world::playerManager->addPlayer(player);
        // made and views grow together: views[i] is the view that made[i] was created with, null
        // for none. Both are filled even when there is no player manager.
        made.push_back(player);
        views.push_back(view);
        // The id is counted up only on success: the first player gets 7, a refused one uses up
        // nothing, and the next gets 8.
        return nextPlayerId++;
    }
    // Only logs. The player stays in made, and this call does not take it out of the player
    // manager.
    void removePlayer(int id) override { note("game.removePlayer", id); }
    void setReconnectPassword(const std::string& password) override { note("game.setReconnectPassword", password); }

    bool startServer(const std::string& address, int port, const std::string& password, int mode) override {
        note("server.startServer", address, port, password, mode);
        return startOk;
    }
    void disconnect(int value) override { note("server.disconnect", value); }
    void setGameInfo(unsigned int time, unsigned int score, unsigned int kind, unsigned int players) override {
        note("server.setGameInfo", time, score, kind, players);
    }
    void setGameLevelPath(const std::string& path) override { note("server.setGameLevelPath", path); }
    void setGameStartup(const std::string& script) override { note("server.setGameStartup", script); }
    // These setters store nothing, so a test checks a setting by its log line. Floats take the
    // stream's default form: 0.5 is written "0.5" and 1.0 is written "1".
    void setTicketRatio(float v) override { note("server.setTicketRatio", v); }
    void setAttackerTicketsMod(float v) override { note("server.setAttackerTicketsMod", v); }
    void setTimeToNextWave(float v) override { note("server.setTimeToNextWave", v); }
    void setSpawnDelay(float v) override { note("server.setSpawnDelay", v); }
    void setDelayBeforeStartingGame(float v) override { note("server.setDelayBeforeStartingGame", v); }
    void setSoldierFFRatio(float v) override { note("server.setSoldierFFRatio", v); }
    void setVehicleFFRatio(float v) override { note("server.setVehicleFFRatio", v); }
    void setSoldierFFRatioOnSplash(float v) override { note("server.setSoldierFFRatioOnSplash", v); }
    void setVehicleFFRatioOnSplash(float v) override { note("server.setVehicleFFRatioOnSplash", v); }
    void setKickBack(float v) override { note("server.setKickBack", v); }
    void setKickBackOnSplash(float v) override { note("server.setKickBackOnSplash", v); }
    void setTeamPercentage(float v) override { note("server.setTeamPercentage", v); }
    void setTeamRatio(float a, float b) override { note("server.setTeamRatio", a, b); }
    void setMaxNameTagDistance(float a, float b) override { note("server.setMaxNameTagDistance", a, b); }
    void setTicketLosePerDeath(int v) override { note("server.setTicketLosePerDeath", v); }
    void setNrOfRounds(int v) override { note("server.setNrOfRounds", v); }
    void setBandwidthChokeLimit(int v) override { note("server.setBandwidthChokeLimit", v); }
    void setNumReconnectSlots(int v) override { note("server.setNumReconnectSlots", v); }
    // The cast puts the enum's number in the log.
    void setMaxAllowedConnectionType(quor::gw::ConnectionType v) override {
        note("server.setMaxAllowedConnectionType", static_cast<int>(v));
    }
    // Flags are written as 1 or 0, since the stream is not switched to words.
    void setAllowNoseCam(bool v) override { note("server.setAllowNoseCam", v); }
    void setExternalViews(bool v) override { note("server.setExternalViews", v); }
    void setAutoBalanceTeam(bool v) override { note("server.setAutoBalanceTeam", v); }
    void setTKPunishMode(bool v) override { note("server.setTKPunishMode", v); }
    void setCrossHairCenterPoint(bool v) override { note("server.setCrossHairCenterPoint", v); }
    bool setPassword(const std::string& v) override {
        note("server.setPassword", v);
        return true;
    }
    bool setReservedPassword(const std::string& v, int slots) override {
        note("server.setReservedPassword", v, slots);
        return true;
    }
    std::string getServerAddress() override { return "10.0.0.5"; }
    std::string getIP() override { return "10.0.0.5"; }
    void setCampaignNr(unsigned int v) override { note("server.setCampaignNr", v); }
    void setCampaignScores(int v) override { note("server.setCampaignScores", v); }
    void setMissionNr(unsigned int v) override { note("server.setMissionNr", v); }
    void restartServer() override { note("server.restartServer"); }
    float getRestartCountdown() override { return restartCountdown; }

    // The timeout is logged as a float like the others, so 10.0 ends the line as "10". The result
    // is joinResult, whatever the host or password.
    int connectToServer(const std::string& host, int port, const std::string& password, float timeout) override {
        note("client.connectToServer", host, port, password, timeout);
        return joinResult;
    }

    bool initOk = true;
    std::function<void()> onInit;
    bool startOk = true;
    bool playerCreation = true;
    int joinResult = 1;
    int nextPlayerId = 7;
    float restartCountdown = 0.0f;
    // Holds a reference to each player, so a test can still look at one that has left the player
    // manager.
    std::vector<quor::tal2::SmartPtr<quor::gw::GWPlayer>> made;
    // Plain pointers without a reference; the view must still exist if a test looks into it.
    std::vector<quor::tal2::rend::IRenderView*> views;

private:
    // Puts one space before each value, even an empty one, which is why an empty password shows as
    // two spaces in a row. With no values the line is the call's name alone, as for
    // "server.restartServer".
    template <class... A>
    void note(const char* call, const A&... values) {
        std::ostringstream line;
        line << call;
        ((line << ' ' << values), ...);
        log.push_back(line.str());
    }
};

// The class rows of the game server, the game client and the render view: each creation hands out a new
// reference to the object the test set (none: the class cannot be made).
class StartedGameClasses final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    ~StartedGameClasses() override;
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        classes.emplace_back(quor::gw::CID_GameServer, "quor.gw.GameServer", &makeServer);
        classes.emplace_back(quor::gw::CID_GameClient, "quor.gw.GameClient", &makeClient);
        classes.emplace_back(quor::tal2::rend::CID_RenderView, "quor.tal2.rend.RenderView", &makeView);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}

    // Static because the factories in the class rows are plain functions with no
    // StartedGameClasses object to ask.
    static inline FakeStartedGame* server = nullptr;
    static inline FakeStartedGame* client = nullptr;
    // Views are made while it is set; each is kept here.
    static inline bool viewsMade = true;
    // Grows with each view made and is not emptied here, so a test that counts views should clear
    // it first.
    static inline std::vector<quor::tal2::SmartPtr<FakeRenderView>> views;

private:
    // The reference added here belongs to the caller; the test's own one is untouched, so the same
    // game can be handed out repeatedly, and as both server and client.
    static quor::tal2::IBase* hand(FakeStartedGame* game, unsigned int iid) {
        if (!game)
            return nullptr;
        game->addRef();
        return game->queryInterface(iid);
    }
    static quor::tal2::IBase* makeServer(unsigned int iid, quor::tal2::IBase*) { return hand(server, iid); }
    static quor::tal2::IBase* makeClient(unsigned int iid, quor::tal2::IBase*) { return hand(client, iid); }
    static quor::tal2::IBase* makeView(unsigned int iid, quor::tal2::IBase*) {
        if (!viewsMade)
            return nullptr;
        views.emplace_back(new FakeRenderView());
        // The entry in views keeps its own reference, so the view outlives the caller's release
        // and can be examined afterwards.
        views.back()->addRef();
        return views.back()->queryInterface(iid);
    }
};

}  // namespace tarvos::test
