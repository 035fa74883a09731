#pragma once
// Game: the base of the game server and the game client. It holds the game's shared state (GameState.h: the
// status, mode, limits and tickets and what level scripts write while a level loads: team skins, kits, the
// active combat area, name-tag distances), the teams' soldier names, the local player's scout view, the placed
// scout cameras, the local players' input queues and the map-vote tally, and does what server and client
// share: spawning objects and effects, two steps of the simulation tick, the player and map listings, remote
// administration and the level loader. Networking, players, damage, scoring and chat are the derived classes';
// the base's versions of operations they must replace only report that they were called. Its parts are
// reachable so that the derived classes' parts can be given them.
#include "game/api/GamePlayMode.h"
#include "game/api/IGame.h"
#include "game/rules/GameState.h"
#include "game/rules/LevelLoader.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/rules/ScoutView.h"
#include "game/rules/TeamNames.h"
#include "io/api/Input.h"
#include "world/api/IPlayerObject.h"
#include "world/game/GameObjectTypes.h"

#include <array>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::world {
class ICameraObject;
}

namespace quor::gw {

class Game : public IGame {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // What server and client supply.
    void handleExplosion(const Pos3&, float, int, float, int, quor::tal2::world::IArmor*, int, int, float, IObject*,
        float, bool, bool) override = 0;
    std::string getGameLevelPath() override = 0;
    bool changePlayerName(const std::string&) override = 0;
    void handleChatMessage(const ChatMessage&) override = 0;
    void addTextToChatWindow(const char*) override = 0;
    virtual void setTeam(GWPlayer* player, int team) = 0;

    // Runs the setup's admin settings.
    bool init() override;
    bool load() override { return true; }
    // Every player leaves its vehicle.
    bool unload() override;
    bool close() override { return true; }

    int createPlayer(const std::string&, int, quor::tal2::rend::IRenderView*, const Pos3&, bool) override;
    void removePlayer(int) override {}
    quor::tal2::world::IPlayer* getPlayer(int id) override;
    void update(int, float) override;
    void addPlayerInput(int id, const quor::tal2::io::PlayerInput& input) override;
    void handleCollisionForProjectile(IObject*, IObject*, const Vec3&, const Vec3&, const Vec3&, int, int) override;
    void handleCollision(IObject*, IObject*, const Vec3&, const Vec3&, const Vec3&, int, int) override;
    void handleDropChild(IObject*) override {}
    void enableObject(quor::tal2::world::IPlayerObject* object, bool flag) override {
        quor::gw::enableObject(object, flag);
    }
    void disableObject(quor::tal2::world::IPlayerObject* object, bool flag) override {
        quor::gw::disableObject(object, flag);
    }
    void handlePickup(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
        quor::tal2::world::IPlayerObject* picker, bool) override;
    void handleDrop(quor::tal2::world::IPlayerObject* item, quor::tal2::world::IPlayer* player,
        quor::tal2::world::IPlayerObject* dropper, bool) override;
    bool spawnObject(const std::string& name, const Pos3& position, const Vec3& rotation) override;
    std::vector<unsigned int>& spawnMultipleObjects(const quor::tal2::world::IObjectTemplate*, int) override;
    IObject* spawnObject(const quor::tal2::world::IObjectTemplate* objectTemplate, const Pos3& position,
        const Vec3& rotation) override;
    void destroyObject(IObject*) override;
    void setSpawnGroup(GWPlayer* player, int group) override;
    void setTeamSkin(int team, const std::string& name) override { mState.teamSkins.emplace(team, name); }
    std::string getTeamSkin(int team) override;
    IObject* playEffect(const Pos3& position, const quor::tal2::world::IObjectTemplate* objectTemplate,
        const Vec3& direction) override;
    void handleScore(GWPlayer*, quor::tal2::world::ScoreMsg, GWPlayer*, int, int) override {}
    bool enterVehicle(GWPlayer*, quor::tal2::world::IPlayerObject*, bool, bool) override { return false; }
    bool exitVehicle(GWPlayer*, bool) override { return false; }
    int getGameStatus() override { return mState.status; }
    void setGameStatus(int status) override { mState.status = status; }
    int getGamePlayMode() override { return mState.mode; }
    void setGamePlayMode(int mode) override { mState.mode = static_cast<GamePlayMode>(mode); }
    void placeScoutCamera(IObject* camera) override;
    void removeScoutCamera(IObject* camera) override;
    ScoutCameraList& getScoutCameraList() override { return mScoutCameras; }
    const std::map<unsigned int, std::string>& getKits() override { return mState.kits; }
    std::string listPlayers() override;
    void toggleScoutCamera(unsigned int) override;
    int getCurrentInputIndex() override { return mCurrentInputIndex; }
    void setTimeAllowedOutSideWorld(unsigned char seconds) override { mState.timeAllowedOutsideWorld = seconds; }
    unsigned char getTimeAllowedOutSideWorld() override { return mState.timeAllowedOutsideWorld; }
    void setIsAiLevel(bool on) override { mState.aiLevel = on; }
    bool getIsAiLevel() override { return mState.aiLevel; }
    // Only reports whether the player exists.
    bool killPlayer(int id) override { return getPlayer(id) != nullptr; }
    void setUseActiveCombatArea(bool on) override { mState.useActiveCombatArea = on; }
    bool getUseActiveCombatArea() override { return mState.useActiveCombatArea; }
    void setActiveCombatArea(float x0, float z0, float width, float depth) override;
    void getActiveCombatArea(float* x0, float* z0, float* width, float* depth) override;
    float getMaxNameTagDistance() override { return mState.nameTagDistance; }
    float getMaxNameTagDistanceScoop() override { return mState.nameTagScopeDistance; }
    bool enableRemoteAdmin(const std::string& password) override;
    void disableRemoteAdmin() override;
    std::string getRemoteConsolePassword() override { return mState.remoteConsolePassword; }
    bool getRemoteConsoleActive() override { return mState.remoteConsoleActive; }
    std::string listMaps() override;
    void changeKit(GWPlayer*, unsigned char) override;
    void addFirstNameOnTeam(unsigned int team, const std::string& name) override { mNames.addFirstName(team, name); }
    void addSecondNameOnTeam(unsigned int team, const std::string& name) override { mNames.addSecondName(team, name); }
    std::string getRandomNameForTeam(unsigned int team) override { return mNames.randomNameFor(team); }
    void setRandomNames(bool on) override { mNames.setRandom(on); }
    bool getRandomNames() override { return mNames.random(); }
    int getNumberOfTickets(unsigned int team) override { return mState.ticketsOf(team); }
    int getMinNrOfPlayers() override { return mState.minPlayers; }
    bool getMinNrOfPlayersUsed() override { return mState.minPlayersUsed; }
    void setMaxNrOfPlayers(int count) override { mState.maxPlayers = count; }
    int getMaxNrOfPlayers() override { return mState.maxPlayers; }
    void setTimeLimit(unsigned int seconds) override { mState.timeLimit = seconds; }
    unsigned int getTimeLimit() override { return mState.timeLimit; }
    void setReconnectPassword(const std::string& password) override { mState.reconnectPassword = password; }
    std::string getReconnectPassword() override { return mState.reconnectPassword; }

    // The game's own operations.
    virtual int createAIPlayer(const std::string&, int, KitType, const Pos3&);
    virtual int createUnspawnedAIPlayer(const std::string&, int);
    virtual bool simulateFrame(float);
    virtual bool spawnPlayer(int id);
    // The player's template to spawn as; false when there is no such player.
    virtual bool spawnTemplateName(int id, const std::string& name);
    // Files the kit under team x 256 + kit; the first name given for a key stays.
    virtual void setKit(int team, int kit, const std::string& name);
    virtual bool spawnPlayer(GWPlayer*);
    virtual void killPlayer(GWPlayer*);

    // Tick steps: the tweaking objects and the objects' updates; the object grid and the collision responses,
    // alone or between two resets of the cached collision objects; then (while the AI runs) the portals.
    void updateWorldObjects(float timeStep);
    void updateWorldCollision(float timeStep);
    void updateWorldCollisionUncached(float timeStep);
    void updatePortals(float timeStep);
    // playEffect that also hands the two collision values to an effect bundle.
    IObject* playCollisionEffect(const Pos3& position, const quor::tal2::world::IObjectTemplate* objectTemplate,
        const Vec3& direction, float first, float second);
    // Leaves the artillery view when the local player's scout camera of that id is gone.
    void checkIfLocalPlayersArtCameraIsRemoved(unsigned int objectId);
    // The local human player; and his camera while he mans an artillery position, else null.
    static GWPlayer* localHumanPlayer();
    static quor::tal2::world::ICameraObject* artilleryCamera();
    void setDebugFreeCameraEnter(bool on) { mState.debugFreeCameraEnter = on; }
    bool getDebugFreeCameraEnter() const { return mState.debugFreeCameraEnter; }
    void setSpawnAtCameraPosition(bool on) override { mState.spawnAtCameraPosition = on; }
    bool getSpawnAtCameraPosition() override { return mState.spawnAtCameraPosition; }

    // The level loader's operations.
    bool load(const std::string& levelPath, const std::string& gameModeScript, const std::string& argument);
    LevelLoader& levelLoader() { return mLevelLoader; }

    // The map-vote tally by map-list position.
    static constexpr int kMapVoteCount = 256;
    unsigned char* getMapVotes() { return mMapVotes.get(); }

    static void setEnableConFileCache(bool on) { sEnableConFileCache = on; }
    static bool getEnableConFileCache() { return sEnableConFileCache; }

    static constexpr unsigned int kNoScoutCamera = ScoutView::kNone;
    static constexpr int kScoutViewMode = ScoutView::kViewMode;

    // The game's parts, for the derived classes' parts.
    GameState& state() { return mState; }
    const TeamNames& teamNames() const { return mNames; }
    ScoutView& scoutView() { return mScoutView; }

    using InputQueue = std::list<quor::tal2::io::PlayerInput>;
    using InputQueues = std::map<int, InputQueue>;

protected:
    // The local players' queues; server and client add one per local player.
    InputQueues mInputQueues;
    int mCurrentInputIndex = 0;

private:
    GameState mState;
    TeamNames mNames;
    ScoutView mScoutView;
    ScoutCameraList mScoutCameras;
    std::vector<unsigned int> mSpawnedObjects;
    std::unique_ptr<unsigned char[]> mMapVotes;
    LevelLoader mLevelLoader{*this};

    static bool sEnableConFileCache;
};

}  // namespace quor::gw
