/*
 * Builds the level list from the folders below a levels folder and takes in what each level's menu
 * script sets. initLevels sorts the folders and hands them to addNewLevel, which creates the
 * level, makes it current, looks up its files and runs its script. The script's commands come back
 * through the global levelManager into the setters, which write to the current level, so both
 * pointers must be set before a script runs.
 */
#include "game/menu/LevelManager.h"

#include "core/Debug.h"
#include "core/Locale.h"
#include "core/SmartPtr.h"
#include "game/menu/MenuPictureName.h"
#include "game/rules/SettingsFolders.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cwctype>

namespace quor::gw::menu {

using namespace quor::tal2;

LevelManager* levelManager = nullptr;

namespace {

bool equalsIgnoringCase(const std::wstring& a, const std::wstring& b) {
    // The form with both end iterators compares lengths too, so a mere prefix does not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The casts matter: std::tolower is undefined for negative values other than EOF, which a
        // plain char can hold.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Blanks for underscores, then upper case for the characters below 128.
std::string displayName(const std::string& folderName) {
    // For example, "Iron_Ridge" becomes "IRON RIDGE".
    std::string name = folderName;
    for (char& c : name) {
        if (c == '_')
            c = ' ';
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 128)
            c = static_cast<char>(std::toupper(byte));
    }
    return name;
}

std::vector<io::FileInfo> listFolder(const std::string& folder) {
    std::vector<io::FileInfo> entries;
    // Without a file manager, or for a path that confine rejects, the list stays empty, so callers
    // see an empty folder.
    if (const auto confined = io::fileManager ? io::GamePath::confine(folder) : std::nullopt)
        io::fileManager->findFiles(*confined, false, entries);
    return entries;
}

// The files directly in a folder, listed once: asking the file system for each name a level may hold costs a
// look-up per name (and a search of the folder for each missing one).
class LevelFolderFiles {
public:
    explicit LevelFolderFiles(const std::string& folder) {
        for (const io::FileInfo& entry : listFolder(folder))
            if (!entry.mIsDirectory)
                mNames.push_back(entry.mName);
    }
    // The file layer finds a name in any case.
    bool has(const std::string& name) const {
        return std::any_of(mNames.begin(), mNames.end(),
            [&](const std::string& listed) { return equalsIgnoringCase(listed, name); });
    }

private:
    std::vector<std::string> mNames;
};

// The first of the level's menu pictures that exists, as the menus name it.
std::string firstPicture(const LevelFolderFiles& menu, const std::string& levelPath,
    std::initializer_list<const char*> names) {
    // The order of the names is the preference: with both thumbnail.dds and thumbnail.tga present,
    // the .dds wins.
    for (const char* name : names) {
        if (menu.has(name))
            return menuPictureName(levelPath + "/Menu/" + name);
    }
    return {};
}

}  // namespace

LevelManager::LevelManager() = default;

LevelManager::~LevelManager() = default;

void LevelManager::initLevels(const std::string& folder) {
    const std::vector<io::FileInfo> entries = listFolder(folder);
    if (entries.empty())
        debugError() << "No directories found!";
    struct Candidate {
        std::wstring key;
        // Points into entries, which must stay unchanged while the candidates are in use.
        const io::FileInfo* entry;
    };
    std::vector<Candidate> folders;
    for (const io::FileInfo& entry : entries) {
        if (entry.mIsDirectory)
            folders.push_back({locale.getWideLocale(entry.mName), &entry});
    }
    std::vector<std::wstring> keys;
    for (const Candidate& candidate : folders)
        keys.push_back(candidate.key);
    // Sorts by character value, so upper-case ASCII letters come before lower-case ones.
    std::sort(keys.begin(), keys.end());
    std::vector<std::wstring> added;
    for (const std::wstring& key : keys) {
        for (const Candidate& candidate : folders) {
            if (candidate.key != key)
                continue;
            // Drops a key that equals an added one apart from case, exact repeats included. Of the
            // keys "Alpha" and "alpha", "Alpha" sorts first and is kept.
            const bool known = std::any_of(
                added.begin(), added.end(), [&](const std::wstring& seen) { return equalsIgnoringCase(seen, key); });
            if (known)
                continue;
            addNewLevel(folder, candidate.entry->mName);
            added.push_back(key);
        }
    }
}

void LevelManager::addNewLevel(const std::string& folder, const std::string& levelFolderName) {
    const std::string path = folder + levelFolderName;
    const LevelFolderFiles own(path + "/");
    const LevelFolderFiles menu(path + "/Menu/");
    auto level = std::make_unique<Level>(displayName(levelFolderName), levelFolderName, folder,
        firstPicture(menu, path, {"thumbnail.dds", "thumbnail.tga"}));
    // Taken before the move below empties level; the object itself stays where it is on the heap.
    Level* added = level.get();
    mLevels.push_back(std::move(level));
    // Has to come before the script run, whose commands write to mCurrentLevel. Nothing here sets
    // it back afterwards.
    mCurrentLevel = added;
    added->mSinglePlayerAllied = own.has("SinglePlayerAllied.con");
    added->mSinglePlayerAxis = own.has("SinglePlayerAxis.con");
    for (const io::FileInfo& entry : listFolder(path + "/GameTypes/")) {
        const std::string& name = entry.mName;
        // Cuts the last four characters, whatever they are: "Conquest.con" gives "Conquest", while
        // a shorter name such as "abc" is kept whole.
        insertGameType(added, name.size() < 4 ? name : name.substr(0, name.size() - 4));
    }
    added->mBriefingPicture = firstPicture(menu, path, {"briefing.dds", "briefing.tga"});
    // The console opens the script itself and runs nothing when it cannot.
    const std::string script = path + "/Menu/init.con";
    if (menu.has("init.con") && io::mainConsole &&
        io::mainConsole->run(script, "", "", "", "", "", "", "", "", io::Console::ignoredString_)) {
        // Looked at after the script, so a picture the script set wins over Load.tga. A level
        // whose script is missing or fails does not get this fallback.
        if (added->mLoadPicture.empty() && menu.has("Load.tga"))
            added->mLoadPicture = menuPictureName(path + "/Menu/Load.tga");
    }
    // Added last, so findLevel does not see a level while its own script is running.
    mLevelPointers.push_back(added);
}

void LevelManager::insertGameType(Level* level, const std::string& gameType) {
    if (!level)
        return;
    // The level's list keeps repeats, while the manager's takes a type once and puts new ones in
    // front: A, B, A leaves B, A there.
    level->mGameTypes.push_back(gameType);
    if (std::find(mGameTypes.begin(), mGameTypes.end(), gameType) == mGameTypes.end())
        mGameTypes.push_front(gameType);
}

Level* LevelManager::findLevel(const std::string& fileName) const {
    for (Level* level : mLevelPointers) {
        // Compares the folder name, not the display name, so "iron_ridge" finds the level shown as
        // "IRON RIDGE".
        if (equalsIgnoringCase(level->getFilename(), fileName))
            return level;
    }
    return nullptr;
}

void LevelManager::setLocalized(bool on) {
    if (mCurrentLevel)
        mCurrentLevel->mLocalized = on;
}

// The member pointer lets one body serve any string field of Level. The text is moved out only
// when there is a current level; otherwise it is left as it was and nothing is stored.
void LevelManager::set(std::string Level::*field, std::string& text) {
    if (mCurrentLevel)
        mCurrentLevel->*field = std::move(text);
}

}  // namespace quor::gw::menu
