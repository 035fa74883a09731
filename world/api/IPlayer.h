#pragma once
// Players and the player manager: the world's record of each participant (human or computer, local or
// remote), the object it controls and the camera it looks through, and the registry of players that game
// objects and rules ask.
#include "core/Flag32Bits.h"
#include "core/IBase.h"
#include "io/api/GamePath.h"
#include "io/api/InputFwd.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace quor::gw {
class IGWPlayer;
}

namespace quor::tal2::world {

class ICameraObject;
class IObject;
enum UpdateFreqencyType : int;

inline constexpr unsigned int IID_IPlayer = 50150;
inline constexpr unsigned int IID_IPlayerManager = 50035;
inline constexpr unsigned int CID_PlayerManager = 50036;
inline constexpr unsigned int CID_Player = 50151;

class IPlayer : public IBase {
public:
    static constexpr unsigned int IID = IID_IPlayer;

    virtual unsigned int getClassID() const = 0;
    // Changes the name only: the player manager's name index keeps the old one (renamePlayer moves it).
    virtual void setName(const std::string& name) = 0;
    virtual const std::string& getName() const = 0;
    virtual int getId() const = 0;
    // Takes the id only while the player has none (-1): an id once given never changes.
    virtual void setId(int id) = 0;
    // True when every bit of the set mask is set and every bit of the clear mask is clear.
    virtual bool testFlags(const Flag32Bits<IPlayer>& flags) const = 0;
    virtual void setFlags(const Flag32Bits<IPlayer>& flags) = 0;
    // Called by the player manager's updatePlayers for the players of the update class.
    virtual void handleUpdate(float timeStep, unsigned int flags) = 0;
    virtual UpdateFreqencyType getUpdateFrequencyType() const = 0;
    virtual void setUpdateFrequencyType(UpdateFreqencyType type) = 0;
    // Hands the input to the vehicle; ignored without one.
    virtual void handleInput(const io::PlayerInput& input, float timeStep) = 0;
    // The root of the object tree the player is in, or null.
    virtual IObject* getVehicle() = 0;
    // Enters the entry point with that input id below the object (leaving the old one first).
    virtual bool setVehicle(IObject* object, int inputId) = 0;
    virtual ICameraObject* getCamera() = 0;
    // The input slot of the occupied object the player drives; -1 outside.
    virtual int getInputId() const = 0;
    // Driven over the network. The engine's player is always local and human: its setters ignore the value.
    virtual bool getIsRemote() { return false; }
    virtual void setIsRemote(bool) {}
    // A computer player.
    virtual bool getIsAIPlayer() { return false; }
    virtual void setIsAIPlayer(bool) {}
    // The game's side of the player, or null for the engine's own players: the rules that scan every player
    // each frame reach it without a cast.
    virtual quor::gw::IGWPlayer* getGamePlayer() { return nullptr; }

protected:
    ~IPlayer() = default;
};

using PlayerList = std::list<IPlayer*>;
using PlayerVector = std::vector<IPlayer*>;
using PlayerClassList = std::vector<std::pair<unsigned int, std::string>>;

// The registry holds plain pointers: whoever creates a player owns it and removes it before releasing it.
class IPlayerManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IPlayerManager;

    // Appends the player, indexes its id and name (each unless taken) and makes it the active player.
    virtual void addPlayer(IPlayer* player) = 0;
    // Takes the player out of the lists, the indexes and the deactivated players; clears the active player,
    // and the local human player when it is this one or no player is left.
    virtual void removePlayer(IPlayer* player) = 0;
    // A player of the class with the name and id (-1: the lowest free id), registered and made the active
    // player; the caller gets the reference. Null for a taken id; null, and no active player, for a name in
    // use (without regard to case) or a class that cannot be made.
    virtual IPlayer* createPlayer(unsigned int classId, const std::string& name, int id) = 0;
    // The same with the first registered class (lowest class id first) whose name begins with className,
    // ignoring case.
    virtual IPlayer* createPlayer(const std::string& className, const std::string& name, int id) = 0;
    // A plain pointer; the manager holds no reference for it.
    virtual IPlayer* getActivePlayer() = 0;
    virtual void setActivePlayer(IPlayer* player) = 0;
    // In the order in which they were added.
    virtual PlayerList& getPlayers() = 0;
    virtual int getNumberOfPlayers() = 0;
    // The player indexed under that name, compared without regard to case, or null.
    virtual IPlayer* getPlayerFromName(const std::string& name) = 0;
    // The registered player with that id, or null (deactivated players are not found).
    virtual IPlayer* getPlayerFromId(int id) = 0;
    // The player with the next higher id, after the highest the lowest; null when no player has the id.
    virtual IPlayer* getNextPlayerFromId(int id) = 0;
    virtual IPlayer* getLocalHumanPlayer() = 0;
    virtual void setLocalHumanPlayer(IPlayer* player) = 0;
    // The player with that id, or null.
    virtual void setLocalHumanPlayer(int id) = 0;
    // The game players by score (then kills, fewer deaths, the later connection); rebuilt by each call.
    // Engine players that are no game players are left out.
    virtual const PlayerVector& getPlayersSortedByScore() = 0;
    // handleUpdate of every player of the update class, in list order.
    virtual void updatePlayers(float timeStep, UpdateFreqencyType type, unsigned int flags) = 0;
    // Names a player class; a second registration replaces the name.
    virtual void registerPlayerClass(unsigned int classId, const std::string& className) = 0;
    // Appends one (class id, class name) pair per registered player class, lowest id first.
    virtual void getPlayerClasses(PlayerClassList& classes) = 0;
    // The registered name, or "UnknownPlayerClass".
    virtual std::string getClassNameFromPlayerClassID(unsigned int classId) = 0;
    // Writes every player's script lines to the file; false when it cannot be opened or written.
    virtual bool saveAllPlayers(const io::GamePath& fileName) = 0;
    // Game players of the team.
    virtual int getNrOfPlayerInTeam(int team) = 0;
    // Team 1 or 2 for a new player, given the wanted shares of the two teams.
    virtual int getTeamToAddPlayer(float team1Ratio, float team2Ratio) = 0;
    // Takes the player of the id out (keeping its name taken and its id kept from new players) until
    // reactivatePlayer brings it back.
    virtual bool deactivatePlayer(int id) = 0;
    virtual bool reactivatePlayer(int id) = 0;
    // Moves the player to the new name; false when the name is taken or the player is not indexed.
    virtual bool renamePlayer(IPlayer* player, const std::string& newName) = 0;
    virtual int getNumberOfHumanPlayers() = 0;
    virtual int getNrOfHumanPlayerInTeam(int team) = 0;
    // Human players that are local or whose game player is connected.
    virtual int getNumberOfConnectedHumanPlayers() = 0;
    virtual int getNrOfConnectedHumanPlayerInTeam(int team) = 0;

protected:
    ~IPlayerManager() = default;
};

// The world's player manager singleton; null while there is none.
extern IPlayerManager* playerManager;

// The flags of a player.
extern const Flag32Bits<IPlayer> PFIsAi;
extern const Flag32Bits<IPlayer> PFIsNetwork;
extern const Flag32Bits<IPlayer> PFHasUpdate;

}  // namespace quor::tal2::world
