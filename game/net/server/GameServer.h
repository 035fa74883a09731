#pragma once
// GameServer: the authoritative side of a network game, in the game application (a listen server, the host
// playing on the same machine) and in the server program. The setup creates it, calls init, hands it the level,
// the game-mode script and the rules, calls startServer, and then update once per frame: it takes the local
// players' input, reads every datagram, runs the due ticks and sends each connection its packet at its rate.
//
// It owns its parts (GameServerParts.h), orchestrates the frame, the tick and the start in their order
// (GameServer.cpp, GameServerFrame.cpp) and answers its interfaces with one-line forwards to the part of each
// concern; its plain settings are rows (GameServerSettingRows.h).
#include "core/RefCounted.h"
#include "game/api/IGame.h"
#include "game/api/IGameServer.h"
#include "game/api/InfoBuffer.h"
#include "game/net/server/GameServerCommunityRows.h"
#include "game/net/server/GameServerNetworkRows.h"
#include "game/net/server/GameServerParts.h"
#include "game/net/server/GameServerSettingRows.h"
#include "game/net/server/ServerAdmin.h"
#include "game/net/server/ServerBans.h"
#include "game/rules/Game.h"

namespace quor::gw {

class GameServerBases : public Game, public IGameServer {
protected:
    ~GameServerBases() = default;
};

class GameServer final : public quor::tal2::RefCountedOn<GameServerBases, IGame, IGameServer> {
    using IPlayerObject = quor::tal2::world::IPlayerObject;
    using IObjectTemplate = quor::tal2::world::IObjectTemplate;
    using IPlayer = quor::tal2::world::IPlayer;
    using Text = const std::string&;

public:
    static constexpr unsigned int kProtocolVersion = 1610;
    static constexpr int kMaxTicksPerFrame = 9;

    // The class factory's steps: null with an outer object; otherwise a new server seen as iid, or null (the
    // server released) when it does not answer iid.
    static quor::tal2::IBase* create(unsigned int iid, quor::tal2::IBase* outer);

    // Registers the event makers and the ghost stream's pools.
    GameServer();
    // Disconnects, then the players it made go before their connections.
    ~GameServer() override;

    // The parts, for the tests and the benches.
    GameServerParts& parts() { return mParts; }

#define GAME_SERVER_FORWARD(Result, name, parameters, call) \
    Result name parameters override { return call; }

    // The game's life: init sets the server's defaults, load (false without a level path) loads the level and
    // registers what every client gets; the frame (GameServerFrame.cpp).
    bool init() override;
    bool load() override;
    void update(int ticks, float tickLength) override;
    bool simulateFrame(float tickLength) override;
    bool startServer(Text address, int port, Text password, int botMode) override;
    void disconnect(int reason) override;

    // The session.
    std::string getGameLevelPath() override { return mParts.session.levelPath(); }
    void setGameLevelPath(Text path) override { mParts.session.setLevelPath(path); }
    std::string getGameStartup() override { return mParts.session.startupScript(); }
    void setGameStartup(Text script) override { mParts.session.setStartupScript(script); }
    void setUniqueSessionString(Text text) override { mParts.session.setSessionString(text); }
    std::string getUniqueSessionString() override { return mParts.session.sessionString(); }

    // The network and the connections.
    ConnectionType getConnectionType() override { return CTLanT1; }
    InfoBuffer* getInfoBuffer() override { return &mInfoBuffer; }
    void getFrameStats(int& first, int& second) const override { first = second = 0; }
    GAME_SERVER_NETWORK_ROWS(GAME_SERVER_FORWARD)

    // The rules and the round.
    void setGameStatus(int status) override { mParts.status.set(status); }
    void setTimeLimit(unsigned int seconds) override { mParts.ruleSettings.setTimeLimit(seconds); }
    void setExternalViews(bool on) override { mParts.ruleSettings.setExternalViews(on); }
    void setAllowNoseCam(bool on) override { mParts.ruleSettings.setAllowNoseCam(on); }
    void setCrossHairCenterPoint(bool on) override { mParts.ruleSettings.setCrossHairCenterPoint(on); }
    void setGameInfo(unsigned int time, unsigned int score, unsigned int, unsigned int players) override {
        mParts.ruleSettings.setGameInfo(time, score, players);
    }
    void setMaxNrOfPlayers(int count) override { mParts.ruleSettings.setMaxPlayers(count); }
    void setTeamPercentage(float percentage) override { mParts.ruleSettings.setTeamPercentage(percentage); }
    void setMinNrOfPlayers(unsigned int count) override { mParts.ruleSettings.setMinPlayers(count); }
    void setMaxNameTagDistance(float d, float scope) override { mParts.ruleSettings.setNameTagDistance(d, scope); }
    void setTagPlayerId(int id) override { mParts.ruleSettings.setTagPlayer(id); }
    void setTimeBeforeRestartMap(float seconds) override { mParts.ruleSettings.setTimeBeforeRestart(seconds); }
    void setNumberOfTickets(unsigned int team, int tickets) override { mParts.ruleSettings.setTickets(team, tickets); }
    void setNumberOfTicketPerPlayer(unsigned int team, float n) override {
        mParts.ruleSettings.setTicketsPerPlayer(team, n);
    }
    void setCurrentNumberOfTickets(unsigned int team, int n) override { ServerRound::setCurrentTickets(team, n); }
    void setTicketLostPerMin(unsigned int team, float n) override { mParts.serverRound.setTicketLostPerMin(team, n); }
    void setTicketLostAtEndPerMin(float n) override { mParts.serverRound.setTicketLostAtEndPerMin(n); }
    void restartMap() override { mParts.restart.restartMap(); }
    void resetTimers() override { mParts.restart.resetTimers(); }
    void restartServer() override { mParts.restart.restartServer(); }
    void handleScore(GWPlayer* scorer, quor::tal2::world::ScoreMsg kind, GWPlayer* victim, int weapon,
        int detail) override {
        mParts.score.handleScore(scorer, kind, victim, weapon, detail);
    }
    bool saveCampaign(Text profile) override { return mParts.display.writeCampaign(profile, mParts.settings); }

    // The settings stored plainly, and those stored with a bound or in two fields.
#define GAME_SERVER_BOTH(Type, Name, field)                       \
    void set##Name(Type value) override { mParts.field = value; } \
    Type get##Name() override { return mParts.field; }
#define GAME_SERVER_GET(Type, Name, field) \
    Type get##Name() override { return mParts.field; }
#define GAME_SERVER_SET(Type, Name, field) \
    void set##Name(Type value) override { mParts.field = value; }
    GAME_SERVER_SETTING_ROWS(GAME_SERVER_BOTH, GAME_SERVER_GET, GAME_SERVER_SET)
#undef GAME_SERVER_BOTH
#undef GAME_SERVER_GET
#undef GAME_SERVER_SET
    void setSpawnWaveTime(float s) override { mParts.round.spawnWaveTime = mParts.round.spawnWaveWindow = s; }
    void setDelayBeforeStartingGame(float s) override {
        mParts.round.delayBeforeStartingGame = mParts.round.roundDelayBeforeStartingGame = s;
    }
    void setTeamRatio(float a, float b) override { mParts.settings.teamRatio[0] = a, mParts.settings.teamRatio[1] = b; }
    void setNrOfRounds(int rounds) override { mParts.settings.roundsLeft = mParts.settings.rounds = rounds; }
    void setMissionNr(unsigned int number) override { mParts.settings.missionNr = static_cast<int>(number); }
    void setNrOfTKToKick(float count) override { mParts.settings.nrOfTKToKick = count < 0.0f ? 0.0f : count; }
    void setAssultTeam(unsigned char t) override { mParts.settings.assaultTeam = t == 1 || t == 2 ? t : 0; }
    void setSoldierFFRatio(float r) override { mParts.settings.soldierFFRatio = friendlyFire(r); }
    void setVehicleFFRatio(float r) override { mParts.settings.vehicleFFRatio = friendlyFire(r); }
    void setSoldierFFRatioOnSplash(float r) override { mParts.settings.soldierFFRatioOnSplash = friendlyFire(r); }
    void setVehicleFFRatioOnSplash(float r) override { mParts.settings.vehicleFFRatioOnSplash = friendlyFire(r); }

    // The community: chat, votes, kicks, bans, passwords, the admin's map changes, the debug lines.
    GAME_SERVER_COMMUNITY_ROWS(GAME_SERVER_FORWARD)

    // The players: making them, their teams, names, services, spawns and deaths.
    int createPlayer(Text name, int team, quor::tal2::rend::IRenderView* view, const Pos3& at, bool ai) override {
        return mParts.players.createLocal(name, team, view, at, ai);
    }
    int createAIPlayer(Text name, int team, KitType kit, const Pos3& at) override {
        return mParts.players.createBot(name, team, kit, at);
    }
    int createUnspawnedAIPlayer(Text name, int team) override { return mParts.players.createUnspawnedBot(name, team); }
    bool destroyPlayer(GWPlayer* player) override { return mParts.players.destroy(player); }
    using IGameServer::destroyPlayer;
    void setTeam(GWPlayer* player, int team) override { mParts.players.setTeam(player, team); }
    void setTeam(int team) override { mParts.players.setTeam(team); }
    bool changePlayerName(Text name) override { return mParts.players.renameHost(name); }
    int getCurrentInputIndex() override { return mParts.ticks.inputIndex(); }
    void toggleScoutCamera(unsigned int objectId) override { mParts.services.toggleScoutCamera(objectId); }
    void triggerSpecialGameEvent(GWPlayer* player, int type) override {
        mParts.services.triggerSpecialGameEvent(player, type);
    }
    void changeKit(GWPlayer* player, unsigned char kit) override { mParts.services.changeKit(player, kit); }
    void TKForgive() override { mParts.services.forgiveTeamKill(); }
    void TKPunish() override { mParts.services.punishTeamKill(); }
    using Game::spawnPlayer;
    bool spawnPlayer(int id) override { return Game::spawnPlayer(id); }
    bool spawnPlayer(GWPlayer* player) override { return mParts.spawns.spawn(player); }
    bool reSpawnPlayer(GWPlayer* player) override { return mParts.spawns.reSpawn(player); }
    using Game::killPlayer;
    bool killPlayer(int id) override { return mParts.deaths.killIfThere(asGWPlayer(getPlayer(id))); }
    bool suicide(int id) override { return mParts.deaths.suicide(id); }

    // The battle: vehicles, items, objects, damage, contacts and explosions.
    bool enterVehicle(GWPlayer* player, IPlayerObject* object, bool asDefault, bool fake) override {
        return mParts.vehicles.enter(player, object, asDefault, fake);
    }
    bool exitVehicle(GWPlayer* player, bool fake) override { return mParts.vehicles.exit(player, fake); }
    void handlePickup(IPlayerObject* item, IPlayer* player, IPlayerObject* holder, bool) override {
        mParts.triggers.handlePickup(item, player, holder);
    }
    void handleDrop(IPlayerObject* item, IPlayer* player, IPlayerObject* holder, bool) override {
        mParts.triggers.handleDrop(item, player, holder);
    }
    void triggerObjectSpawner(unsigned int spawnerId) override { mParts.objects.triggerSpawner(spawnerId); }
    using Game::spawnObject;
    IObject* spawnObject(const IObjectTemplate* kind, const Pos3& at, const Vec3& rotation) override {
        return mParts.objects.createObjectOnAllClients(kind, at, rotation, true, 0);
    }
    // At the camera of the first player that is not remote; false without one.
    bool spawnObject(Text templateName) override;
    std::vector<unsigned int>& spawnMultipleObjects(const IObjectTemplate* kind, int count) override;
    void destroyObject(IObject* object) override { mParts.objects.destroy(object); }
    void giveDamage(IObject* target, float damage, int attacker, int attackerTeam, int weapon, const Pos3& at,
        int killDetail, bool kickBack, bool canTeamKill) override {
        mParts.combat.giveDamage(target, damage, attacker, attackerTeam, weapon, at, killDetail, kickBack, canTeamKill);
    }
    void handleCollisionForProjectile(IObject* projectile, IObject* target, const Vec3& velocity, const Vec3& normal,
        const Vec3& offset, int materialA, int materialB) override {
        mParts.contacts.handleCollisionForProjectile(projectile, target, velocity, normal, offset, materialA,
            materialB);
    }
    void handleCollision(IObject* first, IObject* second, const Vec3& velocity, const Vec3& normal, const Vec3& offset,
        int materialA, int materialB) override {
        mParts.contacts.handleCollision(first, second, velocity, normal, offset, materialA, materialB);
    }
    void handleExplosion(const Pos3& at, float radius, int material, float damage, int shooter,
        quor::tal2::world::IArmor* hit, int shooterTeam, int weapon, float force, IObject* projectile, float yMod, bool,
        bool directHitCounted) override {
        mParts.explosions.handleExplosion(at, radius, material, damage, shooter, hit, shooterTeam, weapon, force,
            projectile, yMod, directHitCounted);
    }
#undef GAME_SERVER_FORWARD

private:
    static float friendlyFire(float ratio) { return ratio > 2.0f ? 2.0f : (ratio < 0.0f ? 0.0f : ratio); }
    quor::tal2::io::INetServer* net() const { return mParts.network.netServer(); }

    GameServerParts mParts{state(), teamNames(), scoutView(), mInputQueues, getMapVotes()};
    InfoBuffer mInfoBuffer;
};

}  // namespace quor::gw
