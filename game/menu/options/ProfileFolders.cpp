/*
 * Lists, copies, deletes and reads profile folders through the global file manager. Path strings
 * pass through confined() first, and one that yields no GamePath is skipped silently. Both
 * copyProfile and deleteProfile walk what list() returns, so dot-names are neither copied nor
 * deleted, and both go one folder level down. Copied files are written to the host's save path and
 * settings text is read from its load path, while listing, creating folders and deleting use the
 * path as given.
 */
#include "game/menu/options/ProfileFolders.h"

#include "core/SmartPtr.h"
#include "game/menu/api/FrontEndHost.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "io/file/File.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace quor::gw::menu {

namespace profile_folders {

using tal2::io::GamePath;

std::optional<GamePath> confined(const std::string& path) { return GamePath::confine(path); }

bool isControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// A new empty file at the save path, then the source copied over it.
void copyFile(FrontEndHost* host, const std::string& source, const std::string& targetName) {
    // The source is used as it stands; only the target name goes through the host's save mapping.
    // If either path is refused, nothing is created.
    const auto from = confined(source);
    const auto to = confined(host ? host->getValidSaveSettingsDir(targetName) : targetName);
    if (!from || !to)
        return;
    tal2::SmartPtr<tal2::io::IStream> made(
        tal2::io::fileManager->open(*to, tal2::io::FM_CREATE, tal2::io::FA_WRITE, 0));
    // Lets go of the new file before the copy, so this function does not hold the target open
    // while copyFile writes it.
    made.reset();
    tal2::io::fileManager->copyFile(*from, *to, false);
}

// Needs an existing file manager: copyProfile and deleteProfile test for it before they get here.
void deletePath(const std::string& path) {
    if (const auto at = confined(path))
        tal2::io::fileManager->deleteFile(*at);
}

// Deletes the files of the folder; its folders are left.
void deleteFiles(const std::string& folder) {
    for (const tal2::io::FileInfo& entry : ProfileFolders::list(folder))
        if (!entry.mIsDirectory)
            deletePath(folder + "/" + entry.mName);
}

}  // namespace profile_folders

using namespace profile_folders;

std::string ProfileFolders::documentsRoot() const {
    return mHost ? mHost->getRestrcitedUserPrefix() : std::string();
}

std::vector<tal2::io::FileInfo> ProfileFolders::list(const std::string& folder) {
    std::vector<tal2::io::FileInfo> entries;
    const auto at = confined(folder);
    if (!at || !tal2::io::fileManager)
        return entries;
    tal2::io::fileManager->findFiles(*at, false, entries);
    // This also drops "." and "..", should the listing hold them; otherwise deleteProfile would
    // empty the parent folder.
    std::erase_if(entries, [](const tal2::io::FileInfo& entry) { return entry.mName.empty() || entry.mName[0] == '.'; });
    // The names "bob", "Carl", "alice" come out as alice, bob, Carl. The casts keep characters
    // above 0x7f from reaching tolower as negative values, which is undefined.
    std::stable_sort(entries.begin(), entries.end(), [](const tal2::io::FileInfo& a, const tal2::io::FileInfo& b) {
        return std::lexicographical_compare(a.mName.begin(), a.mName.end(), b.mName.begin(), b.mName.end(),
            [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y)); });
    });
    return entries;
}

// False also stands for a refused path or an absent file manager, not only for a missing file.
bool ProfileFolders::exists(const std::string& path) {
    const auto at = confined(path);
    return at && tal2::io::fileManager && tal2::io::fileManager->fileExists(*at);
}

// The target is the path used to make and list folders, targetName the settings name the host maps
// for each file; both must lead to the same folder.
void ProfileFolders::copyProfile(
    const std::string& source, const std::string& target, const std::string& targetName) const {
    if (!tal2::io::fileManager)
        return;
    // Listed before the target is made, so a target below the source does not turn up among its
    // own entries.
    const std::vector<tal2::io::FileInfo> entries = list(source);
    if (const auto made = confined(target))
        tal2::io::fileManager->createDirectory(*made);
    for (const tal2::io::FileInfo& entry : entries) {
        if (!entry.mIsDirectory) {
            profile_folders::copyFile(mHost, source + "/" + entry.mName, targetName + "/" + entry.mName);
            continue;
        }
        const std::string folder = target + "/" + entry.mName;
        // A plain file that already has the folder's name would stand in the way of
        // createDirectory, so it goes first.
        for (const tal2::io::FileInfo& there : list(target))
            if (!there.mIsDirectory && there.mName == entry.mName)
                deletePath(folder);
        if (const auto made = confined(folder))
            tal2::io::fileManager->createDirectory(*made);
        for (const tal2::io::FileInfo& inner : list(source + "/" + entry.mName))
            if (!inner.mIsDirectory)
                profile_folders::copyFile(mHost, source + "/" + entry.mName + "/" + inner.mName,
                    targetName + "/" + entry.mName + "/" + inner.mName);
    }
}

void ProfileFolders::deleteProfile(const std::string& folder) {
    if (!tal2::io::fileManager)
        return;
    for (const tal2::io::FileInfo& entry : list(folder)) {
        const std::string path = folder + "/" + entry.mName;
        if (!entry.mIsDirectory)
            deletePath(path);
        else {
            // Files first, then the folder that held them, because a folder that still has content
            // is not removed.
            deleteFiles(path);
            deletePath(path);
        }
    }
    // A folder something is left in stays.
    deletePath(folder);
}

bool ProfileFolders::readSettingsText(const std::string& name, std::string& text) const {
    const auto at = confined(mHost ? mHost->getValidLoadSettingsDir(name) : name);
    tal2::io::File file;
    if (!at || !file.open(*at, tal2::io::FM_OPEN_EXISTING, tal2::io::FA_READ))
        return false;
    text.assign(file.getSize(), '\0');
    // Cut to the count actually read: a size of 100 with 80 bytes read leaves 80 characters, not
    // 20 trailing zeros. An empty file skips the read and still returns true with empty text.
    text.resize(text.empty() ? 0 : file.read(text.data(), static_cast<unsigned int>(text.size())));
    return true;
}

// Looser than hasRefusedCharacter: "Bob.Smith" passes here but is refused there for its dot.
// Blanks pass both.
bool ProfileFolders::isSafeName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    return std::none_of(name.begin(), name.end(),
        [](char c) { return c == '/' || c == '\\' || c == ':' || c == '"' || isControl(c); });
}

// An empty name gives false, so the caller has to test for that separately.
bool ProfileFolders::hasRefusedCharacter(const std::string& name) {
    return std::any_of(name.begin(), name.end(),
        [](char c) { return std::strchr("/\\.*?\":<>|';!", c) != nullptr || isControl(c); });
}

}  // namespace quor::gw::menu
