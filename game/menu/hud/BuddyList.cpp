/*
 * Keeps two lists in step: ids for buddies in the running game, and names, which outlive the
 * players and are the only part written to disk. Adding or removing a buddy changes both lists and
 * then rewrites the profile's file. Loading runs that file as a console script, whose lines come
 * back through addPlayerToBuddyListByName. The flag mBuddyNoSave ties the two directions together:
 * while it is set, saveBuddyList returns at once.
 */
#include "game/menu/hud/BuddyList.h"

#include "core/ScriptArg.h"
#include "core/SmartPtr.h"
#include "core/StringHelpers.h"
#include "game/menu/api/FrontEndHost.h"
#include "game/menu/hud/MessageLines.h"
#include "io/api/Console.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "world/api/IPlayer.h"

#include <algorithm>
#include <optional>

namespace quor::gw {

namespace {

// Null when there is no player manager, so callers need a single test for both cases.
tal2::world::IPlayer* buddyPlayerFromId(int id) {
    return tal2::world::playerManager ? tal2::world::playerManager->getPlayerFromId(id) : nullptr;
}

// Does nothing when the value is absent. One erase is enough for these lists, because the add
// methods refuse duplicates.
template <class T>
void eraseFirst(std::vector<T>& list, const T& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end())
        list.erase(found);
}

}  // namespace

bool BuddyList::isInBuddyList(int id) const {
    return std::find(mBuddyIds.begin(), mBuddyIds.end(), id) != mBuddyIds.end();
}

// Compares the exact text, upper and lower case included.
bool BuddyList::isInBuddyListName(const std::string& name) const {
    return std::find(mBuddyNames.begin(), mBuddyNames.end(), name) != mBuddyNames.end();
}

void BuddyList::addNameToList(const std::string& name) {
    if (!isInBuddyListName(name))
        mBuddyNames.insert(mBuddyNames.begin(), name);
}

// False for an id already listed, for an id without a player and for an AI player; in those cases
// neither list changes and nothing is written.
bool BuddyList::addPlayerToBuddyList(int id) {
    if (isInBuddyList(id))
        return false;
    tal2::world::IPlayer* player = buddyPlayerFromId(id);
    if (!player || player->getIsAIPlayer())
        return false;
    MessageLines::outputToConsole(tal2::formatString("Adding <%s> (%d) to buddylist", player->getName().c_str(), id));
    mBuddyIds.insert(mBuddyIds.begin(), id);
    addNameToList(player->getName());
    // Comes after both inserts, since the file is built from mBuddyNames. While the file is being
    // loaded this call writes nothing.
    saveBuddyList();
    return true;
}

bool BuddyList::addPlayerToBuddyListByName(const std::string& name) {
    // During a load the name is kept before the player is looked up, so a buddy who is not in the
    // game stays in the list and in the next save. Outside a load, an unknown name is only
    // reported.
    if (mBuddyNoSave)
        addNameToList(name);
    tal2::world::IPlayer* player =
        tal2::world::playerManager ? tal2::world::playerManager->getPlayerFromName(name) : nullptr;
    if (!player) {
        MessageLines::outputToConsole(tal2::formatString(
            "Error: failed  to add player <%s> to buddylist. Couldn't locate player.", name.c_str()));
        return false;
    }
    if (addPlayerToBuddyList(player->getId())) {
        addNameToList(name);
        return true;
    }
    // Reached when the player exists but was refused: already listed by id, or an AI player.
    MessageLines::outputToConsole(
        tal2::formatString("Error: failed  to add player <%s> to buddylist", player->getName().c_str()));
    return false;
}

void BuddyList::removePlayerFromBuddyList(int id) {
    eraseFirst(mBuddyIds, id);
    // The name can only be found through the player. If he has left, his id goes but his name
    // stays, and a later load can bind it again.
    if (tal2::world::IPlayer* player = buddyPlayerFromId(id))
        eraseFirst(mBuddyNames, player->getName());
    saveBuddyList();
}

void BuddyList::removePlayerFromBuddyListNoSave(int id) {
    // The old value is put back instead of false, so a call made during a load does not switch
    // saving on again.
    const bool wasNoSave = mBuddyNoSave;
    mBuddyNoSave = true;
    removePlayerFromBuddyList(id);
    mBuddyNoSave = wasNoSave;
}

// Lists the buddies present and drops the ids whose players are gone. With ids 7, 3, 9 and player
// 3 gone, i stays at 1 after the removal and the next pass reads 9 there.
std::string BuddyList::buddyList() {
    std::string text;
    for (std::size_t i = 0; i < mBuddyIds.size();) {
        const int id = mBuddyIds[i];
        if (tal2::world::IPlayer* player = buddyPlayerFromId(id)) {
            text += tal2::formatString("id: %d name: %s\n", id, player->getName().c_str());
            ++i;
        } else {
            // Removes the first entry of the id, which is this one: the next entry moves into its place.
            removePlayerFromBuddyListNoSave(id);
        }
    }
    return text;
}

std::string BuddyList::fileText() const {
    std::string text;
    // A name the console could not read back (a double quote, a line end) is written changed and reported;
    // the list keeps it as it is.
    for (const std::string& name : mBuddyNames)
        text += "game.addPlayerToBuddyListByName " + tal2::scriptText(name) + "\n";
    return text;
}

// For a profile named "Default" the path starts as "Settings/Profiles/Default/BuddyList.con". The
// host may then place it differently for reading and for writing, so both callers must pass the
// right flag.
std::string BuddyList::filePath(bool forWriting) const {
    const std::string profile = mProfile ? mProfile() : std::string();
    std::string path = tal2::formatString("%s/%s/%s", "Settings/Profiles", profile.c_str(), "BuddyList.con");
    if (mHost)
        path = forWriting ? mHost->getValidSaveSettingsDir(path) : mHost->getValidLoadSettingsDir(path);
    const std::optional<tal2::io::GamePath> confined = tal2::io::GamePath::confine(path);
    return confined ? confined->str() : std::string();
}

// Writes the complete list each time, not just the change.
void BuddyList::saveBuddyList() {
    if (mBuddyNoSave || !tal2::io::fileManager)
        return;
    const std::optional<tal2::io::GamePath> path = tal2::io::GamePath::confineQuietly(filePath(true));
    if (!path)
        return;
    // A file that cannot be opened is left as it is, without a word.
    tal2::SmartPtr<tal2::io::IStream> stream(
        tal2::io::fileManager->open(*path, tal2::io::FM_CREATE, tal2::io::FA_READ_WRITE, 0));
    if (!stream)
        return;
    const std::string text = fileText();
    stream->write(text.data(), static_cast<unsigned int>(text.size()));
}

void BuddyList::loadBuddyList() {
    const std::string path = filePath(false);
    if (path.empty() || !tal2::io::mainConsole)
        return;
    // Each line of the script can add a buddy and so ask for a save. Without the flag, the first
    // line run on an empty list would replace the file with that one name.
    mBuddyNoSave = true;
    std::string result;
    const std::string none;
    tal2::io::mainConsole->run(path, none, none, none, none, none, none, none, none, result);
    mBuddyNoSave = false;
}

// Empties memory only; the saved file stays, and loadBuddyList can fill the lists from it again.
void BuddyList::clear() {
    mBuddyIds.clear();
    mBuddyNames.clear();
}

}  // namespace quor::gw
