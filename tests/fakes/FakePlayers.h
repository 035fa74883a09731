#pragma once
// Players (and the game's players of a team) and a player manager that behave as the world services'
// do, as far as the world's commands and objects use them: players write their script lines, the
// manager creates players by class-name prefix with the lowest free id and refuses names in use. Saved
// player files are kept in memory.
#include "core/Flag32Bits.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IGWPlayer.h"
#include "world/api/ICameraObject.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/IPlayer.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

class FakePlayer : public quor::tal2::RefCounted<quor::tal2::world::IPlayer, quor::tal2::world::IConsoleSaveable> {
public:
    using IObject = quor::tal2::world::IObject;
    using PlayerFlags = quor::tal2::Flag32Bits<quor::tal2::world::IPlayer>;
    ~FakePlayer() override;

    // consoleObject: the object its script lines are written for ("Player", "GWPlayer").
    explicit FakePlayer(std::string name, std::string className = "Player", int id = 0,
        std::string consoleObject = "Player");

    // IConsoleSaveable only while saveable.
    quor::tal2::IBase* queryInterface(unsigned int iid) override;
    unsigned int getClassID() const override { return quor::tal2::world::CID_Player; }
    void setName(const std::string& value) override { name = value; }
    const std::string& getName() const override { return name; }
    int getId() const override { return id; }
    void setId(int value) override { id = value; }
    bool testFlags(const PlayerFlags& value) const override { return value.test(flags); }
    void setFlags(const PlayerFlags& value) override { flags = value.applyTo(flags); }
    void handleUpdate(float, unsigned int) override { ++updates; }
    quor::tal2::world::UpdateFreqencyType getUpdateFrequencyType() const override { return updateType; }
    void setUpdateFrequencyType(quor::tal2::world::UpdateFreqencyType type) override { updateType = type; }
    void handleInput(const quor::tal2::io::PlayerInput&, float) override {}
    IObject* getVehicle() override { return vehicle; }
    // Enters the entry point with that input id below the object; the root of its tree becomes the
    // vehicle. (Leaving the previous vehicle and its messages are left out.)
    bool setVehicle(IObject* object, int inputId) override;
    quor::tal2::world::ICameraObject* getCamera() override { return camera; }
    int getInputId() const override { return inputId; }
    bool getIsRemote() override { return remote; }
    bool getIsAIPlayer() override { return ai; }
    bool makeScript(quor::tal2::io::IStream* stream) override;

    std::string name, className;
    int id;
    std::string consoleObject;
    unsigned int flags = 0;
    IObject* vehicle = nullptr;
    quor::tal2::world::ICameraObject* camera = nullptr;
    bool saveable = true;  // answers IConsoleSaveable
    bool remote = false;
    bool ai = false;
    int inputId = -1;
    int updates = 0;  // handleUpdate calls
    quor::tal2::world::UpdateFreqencyType updateType{};
};

// A game player of a team that may be alive or not, with its statistics and connection.
class TeamPlayer : public FakePlayer, public quor::gw::IGWPlayer {
public:
    TeamPlayer(const std::string& name, int id, int team);
    ~TeamPlayer() override;
    int getTeam() override { return team; }
    bool getIsAlive() override { return alive; }
    int getScore() override { return score; }
    int getKills() override { return kills; }
    int getDeaths() override { return deaths; }
    bool getIsConnected() override { return connected; }
    double getConnectionTime() override { return connectionTime; }
    void addVehicleDestroyed(unsigned int templateId) override { vehiclesDestroyed.push_back(templateId); }
    void addBulletsFired(unsigned int templateId) override { bulletsFired.push_back(templateId); }
    void setVehicleLeft(int objectId, double time) override { vehicleLeft = {objectId, time}; }
    int getReturnObjectId() override { return returnObjectId; }
    void setCamera(quor::tal2::world::ICameraObject* value) override { camera = value; }
    quor::gw::GWPlayer* asGWPlayer() override { return nullptr; }
    quor::gw::IGWPlayer* getGamePlayer() override { return this; }
    IObject* getDefaultVehicle() override { return defaultVehicle; }
    bool getCarriesFlag() override { return carriesFlag; }
    void setCarriesFlag(bool carries) override { carriesFlag = carries; }
    int getPing() override { return ping; }
    quor::tal2::rend::IRenderView* getRenderView() override { return renderView; }
    bool getCallForMedic() override { return callsForMedic; }
    bool getCallForEngineer() override { return callsForEngineer; }
    float getNameTagVisibility() override { return nameTagVisibility; }
    void setNameTagVisibility(float value) override { nameTagVisibility = value; }
    float getNameTagAimTime() override { return nameTagAimTime; }
    void setNameTagAimTime(float value) override { nameTagAimTime = value; }

    int team;
    bool alive = true;
    int score = 0, kills = 0, deaths = 0;
    bool connected = false;
    double connectionTime = 0.0;
    std::vector<unsigned int> vehiclesDestroyed;
    std::vector<unsigned int> bulletsFired;
    std::pair<int, double> vehicleLeft{-1, -1.0};
    int returnObjectId = -1;
    IObject* defaultVehicle = nullptr;  // its soldier
    bool carriesFlag = false;
    int ping = 0;  // milliseconds
    quor::tal2::rend::IRenderView* renderView = nullptr;
    bool callsForMedic = false;
    bool callsForEngineer = false;
    float nameTagVisibility = 0.0f;
    float nameTagAimTime = 0.0f;
};

// The rest of the manager's operations (human counts, score order, deactivation, renaming) answer as with no
// game players: nothing found, nothing counted.
class FakePlayerManager : public quor::tal2::RefCounted<quor::tal2::world::IPlayerManager> {
public:
    using IPlayer = quor::tal2::world::IPlayer;
    ~FakePlayerManager() override;

    void addPlayer(IPlayer* player) override {
        players.push_back(player);
        active = player;
    }
    // Noted as "players.removePlayer <name>" in the log, when there is one.
    void removePlayer(IPlayer* player) override {
        if (log && player)
            log->push_back("players.removePlayer " + player->getName());
        players.remove(player);
        active = nullptr;
    }
    IPlayer* createPlayer(unsigned int classId, const std::string& name, int id) override;
    IPlayer* createPlayer(const std::string& className, const std::string& name, int id) override;
    IPlayer* getActivePlayer() override { return active; }
    void setActivePlayer(IPlayer* player) override { active = player; }
    quor::tal2::world::PlayerList& getPlayers() override { return players; }
    int getNumberOfPlayers() override { return static_cast<int>(players.size()); }
    IPlayer* getPlayerFromName(const std::string& name) override;
    IPlayer* getPlayerFromId(int id) override;
    IPlayer* getNextPlayerFromId(int) override { return nullptr; }
    IPlayer* getLocalHumanPlayer() override { return localHuman; }
    void setLocalHumanPlayer(IPlayer* player) override { localHuman = player; }
    void setLocalHumanPlayer(int id) override { localHuman = getPlayerFromId(id); }
    const quor::tal2::world::PlayerVector& getPlayersSortedByScore() override { return sorted; }
    void updatePlayers(float, quor::tal2::world::UpdateFreqencyType, unsigned int) override {}
    void registerPlayerClass(unsigned int classId, const std::string& className) override {
        classes.emplace_back(classId, className);
    }
    void getPlayerClasses(quor::tal2::world::PlayerClassList& list) override {
        list.insert(list.end(), classes.begin(), classes.end());
    }
    std::string getClassNameFromPlayerClassID(unsigned int classId) override;
    bool saveAllPlayers(const quor::tal2::io::GamePath& fileName) override;
    // The game players of the team.
    int getNrOfPlayerInTeam(int team) override;
    // The team below its share of the ratios; team 1 on a tie, and so with no game players.
    int getTeamToAddPlayer(float team1Ratio, float team2Ratio) override;
    bool deactivatePlayer(int) override { return false; }
    bool reactivatePlayer(int) override { return false; }
    bool renamePlayer(IPlayer*, const std::string&) override { return false; }
    int getNumberOfHumanPlayers() override { return 0; }
    int getNrOfHumanPlayerInTeam(int) override { return 0; }
    int getNumberOfConnectedHumanPlayers() override { return connectedHumans; }
    int getNrOfConnectedHumanPlayerInTeam(int team) override {
        auto found = connectedHumansInTeam.find(team);
        return found == connectedHumansInTeam.end() ? 0 : found->second;
    }
    // The connected human players the test says there are, in all and by team.
    int connectedHumans = 0;
    std::map<int, int> connectedHumansInTeam;

    // Adds a player the test owns and makes it the active one.
    void add(FakePlayer& player) {
        players.push_back(&player);
        active = &player;
    }

    std::vector<std::string>* log = nullptr;
    // Makes the players of a registered class in place of FakePlayers when set (the game's players, for the
    // game server); the player made is listed by plain pointer and its reference goes to the caller.
    std::function<quor::tal2::SmartPtr<IPlayer>(const std::string& className, const std::string& name, int id)> make;
    quor::tal2::world::PlayerClassList classes;  // ascending class id
    std::set<unsigned int> failingClasses;       // classes the class registry cannot make
    quor::tal2::world::PlayerList players;
    quor::tal2::world::IPlayer* active = nullptr;
    quor::tal2::world::IPlayer* localHuman = nullptr;
    quor::tal2::world::PlayerVector sorted;
    std::vector<std::string> lookedUp;
    std::map<std::string, std::string> files;  // saved files by name
    std::set<std::string> unwritable;          // names that cannot be opened for writing
    unsigned int fileSizeLimit = 0;            // 0: no limit

private:
    std::vector<quor::tal2::SmartPtr<FakePlayer>> mCreated;
};

// A camera whose transformation and mouse-look toggle are the test's; view modes are all allowed.
// Base is what answers ICameraObject: the camera alone, or an object that is a camera too.
template <class Base>
class FakeCameraOf : public Base {
public:
    using Base::Base;
    using Mat4 = quor::tal2::Mat4;
    bool getTransformation(float, Mat4& out) override {
        out = transformation;
        return true;
    }
    bool setViewMode(quor::tal2::world::CameraViewMode value, quor::tal2::world::IObject*, bool) override {
        if (refusesModes)
            return false;
        mode = value;
        return true;
    }
    quor::tal2::world::CameraViewMode getViewMode() override { return mode; }
    bool getUseOutsideHudOffset() override { return false; }
    void setUseOutsideHudOffset(bool) override {}
    bool isActive() override { return true; }
    void setIsActive(bool) override {}
    int getCameraId() override { return 0; }
    bool prevViewMode() override { return true; }
    void setTraceObjectId(unsigned int) override {}
    unsigned int getTraceObjectId() override { return 0; }
    void setExternCameraTrans(Mat4 value) override { externTransformation = value; }
    Mat4* getExternCameraTrans() override { return &externTransformation; }
    bool getToggleMouseLook() override { return toggleMouseLook; }
    void applyShakeAnimation(int) override {}
    void setVehicleFOV(quor::tal2::rend::IRenderView*) override { ++fieldOfViewSets; }
    void setTemporaryTransformation(const Mat4& value, float time) override { temporary.push_back({value, time}); }

    struct Temporary {
        Mat4 transformation;
        float time;
    };
    std::vector<Temporary> temporary;
    bool refusesModes = false;
    Mat4 transformation;
    Mat4 externTransformation;
    quor::tal2::world::CameraViewMode mode = quor::tal2::world::CVMInside;
    bool toggleMouseLook = true;
    int fieldOfViewSets = 0;
};

class FakeCameraObject : public FakeCameraOf<quor::tal2::RefCounted<quor::tal2::world::ICameraObject>> {
public:
    ~FakeCameraObject() override;
};

}  // namespace tarvos::test
