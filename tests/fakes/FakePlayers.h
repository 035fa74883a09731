#pragma once
// Players (and the game's players of a team) and a player manager that behave as the world services'
// do, as far as the world's commands and objects use them: players write their script lines, the
// manager creates players by class-name prefix with the lowest free id and refuses names in use. Saved
// player files are kept in memory.
#include "core/Flag32Bits.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "game/api/IGWPlayer.h"
#include "world/api/IConsoleSaveable.h"
#include "world/api/IPlayer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

class FakePlayer : public quor::tal2::RefCounted<quor::tal2::world::IPlayer, quor::tal2::world::IConsoleSaveable> {
public:
    using IObject = quor::tal2::world::IObject;
    using PlayerFlags = quor::tal2::Flag32Bits<quor::tal2::world::IPlayer>;

    // consoleObject: the object its script lines are written for ("Player", "GWPlayer").
    explicit FakePlayer(std::string name, std::string className = "Player", int id = 0,
        std::string consoleObject = "Player")
        : name(std::move(name)), className(std::move(className)), id(id), consoleObject(std::move(consoleObject)) {}

    // IConsoleSaveable only while saveable.
    quor::tal2::IBase* queryInterface(unsigned int iid) override;
    const std::string& getName() const override { return name; }
    int getId() const override { return id; }
    bool testFlags(const PlayerFlags& value) const override { return value.test(flags); }
    void setFlags(const PlayerFlags& value) override { flags = value.applyTo(flags); }
    IObject* getVehicle() override { return vehicle; }
    // Enters the entry point with that input id below the object; the root of its tree becomes the
    // vehicle. (Leaving the previous vehicle and its messages are left out.)
    bool setVehicle(IObject* object, int inputId) override;
    quor::tal2::world::ICameraObject* getCamera() override { return camera; }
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
};

// A game player of a team that may be alive or not.
class TeamPlayer : public FakePlayer, public quor::gw::IGWPlayer {
public:
    TeamPlayer(const std::string& name, int id, int team) : FakePlayer(name, "Player", id), team(team) {}
    int getTeam() override { return team; }
    bool getIsAlive() override { return alive; }

    int team;
    bool alive = true;
};

class FakePlayerManager : public quor::tal2::RefCounted<quor::tal2::world::IPlayerManager> {
public:
    quor::tal2::world::IPlayer* createPlayer(const std::string& className, const std::string& name, int id) override;
    quor::tal2::world::IPlayer* getActivePlayer() override { return active; }
    void setActivePlayer(quor::tal2::world::IPlayer* player) override { active = player; }
    quor::tal2::world::PlayerList& getPlayers() override { return players; }
    quor::tal2::world::IPlayer* getPlayerFromName(const std::string& name) override;
    quor::tal2::world::IPlayer* getPlayerFromId(int id) override;
    quor::tal2::world::IPlayer* getLocalHumanPlayer() override { return localHuman; }
    void getPlayerClasses(quor::tal2::world::PlayerClassList& list) override {
        list.insert(list.end(), classes.begin(), classes.end());
    }
    bool saveAllPlayers(const quor::tal2::io::GamePath& fileName) override;

    // Adds a player the test owns and makes it the active one.
    void add(FakePlayer& player) {
        players.push_back(&player);
        active = &player;
    }

    quor::tal2::world::PlayerClassList classes;  // ascending class id
    std::set<unsigned int> failingClasses;       // classes the class registry cannot make
    quor::tal2::world::PlayerList players;
    quor::tal2::world::IPlayer* active = nullptr;
    quor::tal2::world::IPlayer* localHuman = nullptr;
    std::vector<std::string> lookedUp;
    std::map<std::string, std::string> files;  // saved files by name
    std::set<std::string> unwritable;          // names that cannot be opened for writing
    unsigned int fileSizeLimit = 0;            // 0: no limit

private:
    std::vector<quor::tal2::SmartPtr<FakePlayer>> mCreated;
};

}  // namespace tarvos::test
