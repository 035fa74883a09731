#pragma once
// Game: the base of the game server and the game client. It holds the game-wide settings that level
// scripts write while a level loads (team skins, kits, soldier names, the active combat area, name-tag
// distances, limits), the placed scout cameras, the local players' input queues and the map-vote tally,
// and does what server and client share: spawning objects and effects, two steps of the simulation tick,
// the player and map listings, remote administration and the level loader. Networking, players, damage,
// scoring and chat are the derived classes'; the base's versions of operations they must replace only
// report that they were called.
#include "game/api/GamePlayMode.h"
#include "game/api/IGame.h"
#include "game/rules/ObjectTreeUpdates.h"
#include "game/rules/LevelLoader.h"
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
    void setTeamSkin(int team, const std::string& name) override { mTeamSkins.emplace(team, name); }
    std::string getTeamSkin(int team) override;
    IObject* playEffect(const Pos3& position, const quor::tal2::world::IObjectTemplate* objectTemplate,
        const Vec3& direction) override;
    void handleScore(GWPlayer*, quor::tal2::world::ScoreMsg, GWPlayer*, int, int) override {}
    bool enterVehicle(GWPlayer*, quor::tal2::world::IPlayerObject*, bool, bool) override { return false; }
    bool exitVehicle(GWPlayer*, bool) override { return false; }
    int getGameStatus() override { return mGameStatus; }
    void setGameStatus(int status) override { mGameStatus = status; }
    int getGamePlayMode() override { return mGamePlayMode; }
    void setGamePlayMode(int mode) override { mGamePlayMode = static_cast<GamePlayMode>(mode); }
    void placeScoutCamera(IObject* camera) override;
    void removeScoutCamera(IObject* camera) override;
    ScoutCameraList& getScoutCameraList() override { return mScoutCameras; }
    const std::map<unsigned int, std::string>& getKits() override { return mKits; }
    std::string listPlayers() override;
    void toggleScoutCamera(unsigned int) override;
    int getCurrentInputIndex() override { return mCurrentInputIndex; }
    void setTimeAllowedOutSideWorld(unsigned char seconds) override { mTimeAllowedOutSideWorld = seconds; }
    unsigned char getTimeAllowedOutSideWorld() override { return mTimeAllowedOutSideWorld; }
    void setIsAiLevel(bool on) override { mIsAiLevel = on; }
    bool getIsAiLevel() override { return mIsAiLevel; }
    // Only reports whether the player exists.
    bool killPlayer(int id) override { return getPlayer(id) != nullptr; }
    void setUseActiveCombatArea(bool on) override { mUseActiveCombatArea = on; }
    bool getUseActiveCombatArea() override { return mUseActiveCombatArea; }
    void setActiveCombatArea(float x0, float z0, float width, float depth) override;
    void getActiveCombatArea(float* x0, float* z0, float* width, float* depth) override;
    float getMaxNameTagDistance() override { return mMaxNameTagDistance; }
    float getMaxNameTagDistanceScoop() override { return mMaxNameTagDistanceScope; }
    bool enableRemoteAdmin(const std::string& password) override;
    void disableRemoteAdmin() override;
    std::string getRemoteConsolePassword() override { return mRemoteConsolePassword; }
    bool getRemoteConsoleActive() override { return mRemoteConsoleActive; }
    std::string listMaps() override;
    void changeKit(GWPlayer*, unsigned char) override;
    void addFirstNameOnTeam(unsigned int team, const std::string& name) override;
    void addSecondNameOnTeam(unsigned int team, const std::string& name) override;
    std::string getRandomNameForTeam(unsigned int team) override;
    void setRandomNames(bool on) override { mRandomNames = on; }
    bool getRandomNames() override { return mRandomNames; }
    int getNumberOfTickets(unsigned int team) override;
    int getMinNrOfPlayers() override { return mMinNrOfPlayers; }
    bool getMinNrOfPlayersUsed() override { return mMinNrOfPlayersUsed; }
    void setMaxNrOfPlayers(int count) override { mMaxNrOfPlayers = count; }
    int getMaxNrOfPlayers() override { return mMaxNrOfPlayers; }
    void setTimeLimit(unsigned int seconds) override { mTimeLimit = seconds; }
    unsigned int getTimeLimit() override { return mTimeLimit; }
    void setReconnectPassword(const std::string& password) override { mReconnectPassword = password; }
    std::string getReconnectPassword() override { return mReconnectPassword; }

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
    // The camera looks from the scout object in the scout view. The normal view is saved only when the camera
    // is not in the scout view already, so that a second scout camera keeps the first one's saved view. True
    // when the camera took the scout view.
    bool lookThroughScout(quor::tal2::world::ICameraObject* camera, IObject* scout);
    // The saved view and field of view back, and the camera's outside place cleared.
    void restoreSavedView(quor::tal2::world::ICameraObject* camera);
    void setDebugFreeCameraEnter(bool on) { mDebugFreeCameraEnter = on; }
    bool getDebugFreeCameraEnter() const { return mDebugFreeCameraEnter; }
    void setSpawnAtCameraPosition(bool on) override { mSpawnAtCameraPosition = on; }
    bool getSpawnAtCameraPosition() override { return mSpawnAtCameraPosition; }

    // The level loader's operations.
    bool load(const std::string& levelPath, const std::string& gameModeScript, const std::string& argument);
    LevelLoader& levelLoader() { return mLevelLoader; }

    // The map-vote tally by map-list position.
    static constexpr int kMapVoteCount = 256;
    unsigned char* getMapVotes() { return mMapVotes.get(); }

    static void setEnableConFileCache(bool on) { sEnableConFileCache = on; }
    static bool getEnableConFileCache() { return sEnableConFileCache; }

    // The local player's artillery camera (all ones: none).
    unsigned int mLocalArtScoutCameraId = 0xFFFFFFFFu;
    static constexpr unsigned int kNoScoutCamera = 0xFFFFFFFFu;
    static constexpr int kScoutViewMode = 17;

protected:
    using InputQueue = std::list<quor::tal2::io::PlayerInput>;

    // The local players' queues; server and client add one per local player.
    std::map<int, InputQueue> mInputQueues;
    int mGameStatus = 0;
    int mCurrentInputIndex = 0;
    unsigned char mTimeAllowedOutSideWorld = 0;
    float mMaxNameTagDistance = 50.0f;
    float mMaxNameTagDistanceScope = 300.0f;
    std::array<int, 2> mTickets{};
    unsigned int mTimeLimit = 0;
    int mMinNrOfPlayers = 2;
    // The view the local human player had before his first scout camera.
    int mSavedViewMode = 0;
    float mSavedFieldOfView = 0.0f;

private:
    // The name of the first name list's entry and the second's: "first second".
    std::string namePair(unsigned int team, std::size_t first, std::size_t second) const;
    static bool nameTaken(const std::string& name);
    // Makes, turns and starts an effect; an effect bundle gets the collision values when there are any.
    IObject* startEffect(const Pos3& position, const quor::tal2::world::IObjectTemplate* objectTemplate,
        const Vec3& direction, const std::array<float, 2>* collisionValues);

    GamePlayMode mGamePlayMode = GPM_CTF;
    int mMaxNrOfPlayers = 0;
    std::map<int, std::string> mTeamSkins;
    std::map<unsigned int, std::string> mKits;
    ScoutCameraList mScoutCameras;
    bool mIsAiLevel = false;
    bool mSpawnAtCameraPosition = false;
    bool mDebugFreeCameraEnter = false;
    bool mUseActiveCombatArea = false;
    std::array<float, 4> mActiveCombatArea{};
    std::string mRemoteConsolePassword;
    bool mRemoteConsoleActive = false;
    std::array<std::vector<std::string>, 2> mFirstNames;
    std::array<std::vector<std::string>, 2> mSecondNames;
    bool mRandomNames = false;
    bool mMinNrOfPlayersUsed = false;
    std::vector<unsigned int> mSpawnedObjects;
    std::string mReconnectPassword;
    std::unique_ptr<unsigned char[]> mMapVotes;
    LevelLoader mLevelLoader{*this};

    static bool sEnableConFileCache;
};

}  // namespace quor::gw
