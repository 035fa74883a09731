/*
 * Builds settings paths from two roots, the game's settings path and a per-user folder, and asks
 * the file manager which file exists. Loading prefers the per-user copy and falls back to the game
 * folder, while saving names the per-user path without looking, so a saved file is found by the
 * next load. Names are appended directly, so the settings path has to end with a slash.
 */
#include "game/rules/SettingsFolders.h"

#include "game/rules/OverlayFolder.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "platform/mac/Paths.h"

#include <vector>

namespace quor::gw {

using namespace quor::tal2;

namespace {

constexpr int kMyDocuments = 5;
const char kProductFolder[] = "/Tarvos/";

}  // namespace

bool gameFileExists(const std::string& path) {
    if (!io::fileManager)
        return false;
    const auto confined = io::GamePath::confine(path);
    return confined && io::fileManager->fileExists(*confined);
}

std::string SettingsFolders::getSettingsPath() const { return mOverlay.folder(mSettingsPath); }

std::string SettingsFolders::getMyDocumentsFolder() {
    char folder[MAX_PATH];
    // The folder's real path is dropped; just the success of the call counts, as the file layer
    // resolves "user:" itself.
    return SHGetSpecialFolderPathA(nullptr, folder, kMyDocuments, FALSE) ? "user:" : std::string();
}

std::string SettingsFolders::perUserSettingsPath() const {
    const std::string documents = getMyDocumentsFolder();
    // The default settings path without an overlay gives "user:/Tarvos//mods/TARVOS/".
    return documents.empty() ? std::string() : documents + kProductFolder + "/" + getSettingsPath();
}

std::string SettingsFolders::getRestrcitedUserPrefix() const {
    const std::string perUser = perUserSettingsPath();
    return perUser.empty() ? getSettingsPath() : perUser + "/";
}

std::string SettingsFolders::getValidLoadSettingsDir(const std::string& name) const {
    const std::string perUser = perUserSettingsPath();
    const std::string candidate = (perUser.empty() ? getSettingsPath() : perUser) + name;
    return gameFileExists(candidate) ? candidate : getSettingsPath() + name;
}

std::string SettingsFolders::getValidSaveSettingsDir(const std::string& name) const {
    const std::string perUser = perUserSettingsPath();
    return (perUser.empty() ? getSettingsPath() : perUser) + name;
}

void SettingsFolders::checkSettingsFiles(const std::string& folder) const {
    // Without a file manager, or for a folder that does not confine, there is nothing to list and
    // the call does nothing.
    const auto confined = io::fileManager ? io::GamePath::confine(folder) : std::nullopt;
    if (!confined)
        return;
    std::vector<io::FileInfo> entries;
    io::fileManager->findFiles(*confined, false, entries);
    for (const io::FileInfo& entry : entries) {
        // The folder and the entry's name are joined as they are, so the caller passes the folder
        // with its trailing slash.
        if (!entry.mIsDirectory)
            removeWriteProtection(folder + entry.mName);
    }
}

void removeWriteProtection(const std::string&) {}

}  // namespace quor::gw
