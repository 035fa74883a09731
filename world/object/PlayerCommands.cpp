// The Player and Physics commands of the world module: players of the player manager and its active
// player, and the global settings of the physics system.
#include "core/VectorConsole.h"
#include "io/api/GamePathConsole.h"
#include "world/api/IObject.h"
#include "world/api/IPhysicsSystem.h"
#include "world/api/IPlayer.h"
#include "world/object/WorldCommands.h"
#include "world/object/WorldConsoleTypes.h"

namespace quor::tal2::world {

namespace {

using namespace console;

IPlayer* activePlayer() { return playerManager ? playerManager->getActivePlayer() : nullptr; }
bool hasActivePlayer() { return activePlayer() != nullptr; }
ConsoleRow onActivePlayer(const ConsoleRow& row) { return row.dynamic().activeWhen(hasActivePlayer); }

IPlayer* createPlayer(const std::string& className, const std::string& name) {
    return playerManager ? playerManager->createPlayer(className, name, -1) : nullptr;
}
void setActivePlayer(IPlayer* const& player) {
    if (playerManager)
        playerManager->setActivePlayer(player);
}

// The names of the registered player classes, each on a line of its own.
std::string getPlayerClassesAsString() {
    std::string text;
    if (!playerManager)
        return text;
    PlayerClassList classes;
    playerManager->getPlayerClasses(classes);
    for (const auto& entry : classes)
        text += entry.second + "\n";
    return text;
}

// The names of the players in the manager's order, each on a line of its own.
std::string getPlayersAsString() {
    std::string text;
    if (!playerManager)
        return text;
    for (IPlayer* player : playerManager->getPlayers())
        text += player->getName() + "\n";
    return text;
}

// The file name is confined to the game's folders as it is read.
bool saveAllPlayers(const io::GamePath& fileName) { return playerManager && playerManager->saveAllPlayers(fileName); }

// A player flag as a property of the active player: 1 sets its bit, 0 clears it.
template <unsigned int Mask>
bool playerFlag() {
    return activePlayer()->testFlags(Flag32Bits<IPlayer>(Mask, 0));
}
template <unsigned int Mask>
void setPlayerFlag(bool value) {
    activePlayer()->setFlags(value ? Flag32Bits<IPlayer>(Mask, 0) : Flag32Bits<IPlayer>(0, Mask));
}

IObject* activeVehicle() { return activePlayer()->getVehicle(); }
void setActiveVehicle(IObject* const& vehicle) { activePlayer()->setVehicle(vehicle, -1); }
bool setActiveVehicleWithInputId(IObject* vehicle, int inputId) { return activePlayer()->setVehicle(vehicle, inputId); }
std::string activePlayerName() { return activePlayer()->getName(); }

}  // namespace

const ConsoleTable& playerCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Player", 2),
        method("create", createPlayer),
        property("active", activePlayer, setActivePlayer),
        method("listPlayerClasses", getPlayerClassesAsString),
        method("list", getPlayersAsString),
        method("saveAll", saveAllPlayers, *io::GamePath::confine("level/players.con")),
        onActivePlayer(property("isAi", playerFlag<1>, setPlayerFlag<1>)),
        onActivePlayer(property("isNetwork", playerFlag<2>, setPlayerFlag<2>)),
        onActivePlayer(readProperty("name", activePlayerName)),
        onActivePlayer(property("vehicle", activeVehicle, setActiveVehicle)),
        onActivePlayer(method("setVehicleWithInputId", setActiveVehicleWithInputId)),
    };
    return table;
}

const ConsoleTable& physicsCommands() {
    static const ConsoleTable table{
        SetConsoleClassDefaults("Physics", 2),
        property("gravity", on(&basicPhysicsSystem, &IPhysicsSystem::getGravity),
                 on(&basicPhysicsSystem, &IPhysicsSystem::setGravity))
            .dynamic(),
        property("wind", on(&basicPhysicsSystem, &IPhysicsSystem::getWind),
                 on(&basicPhysicsSystem, &IPhysicsSystem::setWind))
            .dynamic(),
        property("airDensityZeroAtHeight", on(&basicPhysicsSystem, &IPhysicsSystem::getAirDensityZeroAtHeight),
                 on(&basicPhysicsSystem, &IPhysicsSystem::setAirDensityZeroAtHeight))
            .dynamic(),
        method("listProperties", on(&basicPhysicsSystem, &IPhysicsSystem::listProperties)).dynamic(),
    };
    return table;
}

}  // namespace quor::tal2::world
