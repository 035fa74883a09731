/*
 * Creates, finds, counts and saves players in memory for tests. The manager picks a class from its
 * table, rejects taken names and classes told to fail, then makes the player through the test's
 * make function or as a FakePlayer. Saving asks each player that offers the saveable interface for
 * its script and keeps the text in a map by file name, so no disk is touched.
 */
#include "tests/fakes/FakePlayers.h"

#include "core/StringHelpers.h"
#include "io/file/MemStream.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IEntryPointObject.h"
#include "world/api/IObjectTemplateManager.h"
#include "world/object/ObjectTree.h"
#include "world/object/ScriptText.h"

#include <algorithm>
#include <sstream>

namespace tarvos::test {

using namespace quor::tal2;
using namespace quor::tal2::world;

IBase* FakePlayer::queryInterface(unsigned int iid) {
    // With saveable off the interface is denied, which makes saveAllPlayers pass over this player
    // without failing.
    if (iid == IID_IConsoleSaveable && !saveable)
        return nullptr;
    return RefCountedOn::queryInterface(iid);
}

bool FakePlayer::setVehicle(IObject* object, int inputId) {
    IObject* found = object && objectTemplateManager
                         ? objectTemplateManager->getObjectOfIIDAndInputId(object, IID_IEntryPointObject, inputId)
                         : nullptr;
    auto* entryPoint = found ? static_cast<IEntryPointObject*>(found->queryInterface(IID_IEntryPointObject)) : nullptr;
    // The order matters: enter runs only once an entry point is found. A refusal leaves the
    // vehicle as it was.
    if (!entryPoint || !entryPoint->enter(this, inputId))
        return false;
    // Stores the root of the object tree, not the part with the entry point: entering a seat on a
    // mounted turret records the whole vehicle.
    vehicle = getRootParent(getCompositeObject(found));
    return true;
}

bool FakePlayer::makeScript(io::IStream* stream) {
    std::ostringstream text;
    text << consoleObject << ".create " << className << " " << name << "\n";
    if (testFlags(PFIsAi))
        text << consoleObject << ".isAi 1\n";
    if (testFlags(PFIsNetwork))
        text << consoleObject << ".isNetwork 1\n";
    return writeScriptText(stream, text.str());
}

IPlayer* FakePlayerManager::createPlayer(const std::string& className, const std::string& name, int id) {
    const auto cls = std::find_if(classes.begin(), classes.end(), [&](const auto& entry) {
        // The given name may be just the start of a class name, in any case: "play" finds
        // "Player". The size check rules out entries shorter than the request.
        return entry.second.size() >= className.size() &&
               equalsIgnoreCase(entry.second, className, static_cast<int>(className.size()));
    });
    return cls == classes.end() ? nullptr : createPlayer(cls->first, name, id);
}

IPlayer* FakePlayerManager::createPlayer(unsigned int classId, const std::string& name, int id) {
    const auto cls =
        std::find_if(classes.begin(), classes.end(), [&](const auto& entry) { return entry.first == classId; });
    if (cls == classes.end())
        return nullptr;
    // -1 asks for the lowest free id: with 0, 1 and 3 taken it gives 2. An id passed explicitly
    // isn't checked for duplicates.
    if (id == -1) {
        id = 0;
        while (std::any_of(players.begin(), players.end(), [&](IPlayer* p) { return p->getId() == id; }))
            ++id;
    }
    if (std::any_of(players.begin(), players.end(), [&](IPlayer* p) { return equalsIgnoreCase(p->getName(), name); }) ||
        failingClasses.count(cls->first)) {
        // A taken name or failing class also clears the active player, while an unknown class,
        // rejected earlier, leaves it alone.
        active = nullptr;
        return nullptr;
    }
    if (make) {
        // Listed by plain pointer, its reference handed to the caller, as the world's manager does.
        IPlayer* made = make(cls->second, name, id).detach();
        if (made) {
            players.push_back(made);
            active = made;
        }
        return made;
    }
    // Without make, mCreated holds the player and the caller gets a plain pointer.
    FakePlayer& player = *mCreated.emplace_back(new FakePlayer(name, cls->second, id));
    add(player);
    return &player;
}

std::string FakePlayerManager::getClassNameFromPlayerClassID(unsigned int classId) {
    for (const auto& [id, className] : classes)
        if (id == classId)
            return className;
    return "UnknownPlayerClass";
}

IPlayer* FakePlayerManager::getPlayerFromName(const std::string& name) {
    lookedUp.push_back(name);
    for (IPlayer* player : players)
        if (equalsIgnoreCase(player->getName(), name))
            return player;
    return nullptr;
}

IPlayer* FakePlayerManager::getPlayerFromId(int id) {
    for (IPlayer* player : players)
        if (player->getId() == id)
            return player;
    return nullptr;
}

int FakePlayerManager::getNrOfPlayerInTeam(int team) {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [team](IPlayer* player) {
        quor::gw::IGWPlayer* gamePlayer = quor::gw::getGWPlayer(player);
        // Players without the game's player interface count towards no team.
        return gamePlayer && gamePlayer->getTeam() == team;
    }));
}

int FakePlayerManager::getTeamToAddPlayer(float team1Ratio, float team2Ratio) {
    const float first = static_cast<float>(getNrOfPlayerInTeam(1));
    const float second = static_cast<float>(getNrOfPlayerInTeam(2));
    // Compares players per ratio by cross-multiplying, so a zero ratio causes no division. With
    // ratios 1 and 2 and teams of 2 and 3, 4 > 3 picks team 2; a tie picks team 1.
    return first * team2Ratio > second * team1Ratio ? 2 : 1;
}

bool FakePlayerManager::saveAllPlayers(const quor::tal2::io::GamePath& fileName) {
    if (unwritable.count(fileName.str()))
        return false;
    io::MemStream file;
    file.setSizeLimit(fileSizeLimit);
    bool written = true;
    for (IPlayer* player : players) {
        auto* saveable = static_cast<IConsoleSaveable*>(player->queryInterface(IID_IConsoleSaveable));
        if (saveable && !saveable->makeScript(static_cast<io::IMemStream*>(&file))) {
            written = false;
            break;
        }
    }
    // Stored even after a failed script, so the entry then holds what the stream had taken up to
    // that point. An unwritable name returns earlier and leaves any previous entry intact.
    files[fileName.str()] = std::string(reinterpret_cast<const char*>(file.getPtr()), file.getSize());
    return written;
}

FakePlayer::FakePlayer(std::string name, std::string className, int id, std::string consoleObject)
    : name(std::move(name)), className(std::move(className)), id(id), consoleObject(std::move(consoleObject)) {}

FakePlayer::~FakePlayer() = default;

TeamPlayer::TeamPlayer(const std::string& name, int id, int team) : FakePlayer(name, "Player", id), team(team) {}
TeamPlayer::~TeamPlayer() = default;

FakePlayerManager::~FakePlayerManager() = default;

FakeCameraObject::~FakeCameraObject() = default;

}  // namespace tarvos::test
