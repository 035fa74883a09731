#pragma once
// Players and the player manager, as far as the world's console commands and its objects use them.
#include "core/Flag32Bits.h"
#include "core/IBase.h"
#include "io/api/GamePath.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::world {

class ICameraObject;
class IObject;

inline constexpr unsigned int IID_IPlayer = 50150;
inline constexpr unsigned int IID_IPlayerManager = 50035;
inline constexpr unsigned int CID_PlayerManager = 50036;

class IPlayer : public IBase {
public:
    static constexpr unsigned int IID = IID_IPlayer;

    virtual const std::string& getName() const = 0;
    virtual int getId() const = 0;
    // True when every bit of the set mask is set and every bit of the clear mask is clear.
    virtual bool testFlags(const Flag32Bits<IPlayer>& flags) const = 0;
    virtual void setFlags(const Flag32Bits<IPlayer>& flags) = 0;
    // The root of the object tree the player is in, or null.
    virtual IObject* getVehicle() = 0;
    // Enters the entry point with that input id below the object; null and -1 leave the vehicle.
    virtual bool setVehicle(IObject* object, int inputId) = 0;
    virtual ICameraObject* getCamera() = 0;
    // Driven over the network.
    virtual bool getIsRemote() { return false; }
    virtual void setIsRemote(bool) {}
    // A computer player.
    virtual bool getIsAIPlayer() { return false; }
    virtual void setIsAIPlayer(bool) {}

protected:
    ~IPlayer() = default;
};

using PlayerList = std::list<IPlayer*>;
using PlayerClassList = std::vector<std::pair<unsigned int, std::string>>;

class IPlayerManager : public IBase {
public:
    static constexpr unsigned int IID = IID_IPlayerManager;

    // A player of the first registered class (lowest class id first) whose name begins with
    // className, ignoring case; id -1 takes the lowest free id. A player name already in use clears the
    // active player and gives null; a new player becomes the active one.
    virtual IPlayer* createPlayer(const std::string& className, const std::string& name, int id) = 0;
    // A plain pointer; the manager holds no reference for it.
    virtual IPlayer* getActivePlayer() = 0;
    virtual void setActivePlayer(IPlayer* player) = 0;
    // In the order in which they were added.
    virtual PlayerList& getPlayers() = 0;
    // The player of that name, compared without regard to case, or null.
    virtual IPlayer* getPlayerFromName(const std::string& name) = 0;
    // The player with that id, or null.
    virtual IPlayer* getPlayerFromId(int id) = 0;
    virtual IPlayer* getLocalHumanPlayer() = 0;
    // Appends one (class id, class name) pair per registered player class, lowest id first.
    virtual void getPlayerClasses(PlayerClassList& classes) = 0;
    // Writes every player's script lines to the file; false when it cannot be written.
    virtual bool saveAllPlayers(const io::GamePath& fileName) = 0;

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
