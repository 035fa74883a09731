/*
 * Turns words into level entries, vets their names and picks the level to play next. add stores an
 * entry as given, so names have to pass checkNames before that. nextLevel consults the pending
 * choice, then the list around the current level, and changes none of them.
 */
#include "game/app/MapList.h"

#include "core/Debug.h"
#include "game/app/ScriptSafeText.h"
#include "game/rules/GameWords.h"

#include <algorithm>

namespace quor::gw {

MapListEntry MapList::makeEntry(const std::string& level, const std::string& modeWord, const std::string& mod) {
    return MapListEntry{level, stringToGPM(modeWord), mod};
}

bool MapList::isPlainName(const std::string& name) {
    return !name.empty() && carriesUnquoted(name) && name.find_first_of("/\\") == std::string::npos &&
           name.find("..") == std::string::npos;
}

namespace {

// The name as a log line can show it: control characters become '?'.
std::string shownName(std::string name) {
    // Where char is signed, bytes from 128 up would be negative and so below 32 without the cast,
    // and accented letters would show as '?'.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; }, '?');
    return name;
}

}  // namespace

bool MapList::checkNames(const std::string& level, const std::string& mod) {
    for (const std::string* name : {&level, &mod}) {
        if (!isPlainName(*name)) {
            quor::tal2::debugError() << "refused the " << (name == &level ? "level" : "mod") << " name '"
                                     << shownName(*name)
                                     << "': a level or mod name is one word without quotes, control "
                                        "characters, path separators or \"..\", not beginning with c_ or v_ "
                                        "and not ->";
            return false;
        }
    }
    return true;
}

void MapList::add(const MapListEntry& entry) {
    mEntries.push_back(entry);
    mActiveMods.insert(entry.modName);
}

// The reference points into this object or at the static empty entry: copy it before add, clear or
// setPending runs.
const MapListEntry& MapList::nextLevel(bool wrap) const {
    static const MapListEntry empty{std::string(), GamePlayMode(0), std::string()};
    if (!mPending.mapName.empty())
        return mPending;
    const auto current = std::find(mEntries.begin(), mEntries.end(), mCurrent);
    // With levels A, B, C and current C there is no successor: wrap gives A, no wrap gives the
    // empty entry.
    if (current != mEntries.end() && current + 1 != mEntries.end())
        return *(current + 1);
    if (wrap && !mEntries.empty())
        return mEntries.front();
    return empty;
}

}  // namespace quor::gw
