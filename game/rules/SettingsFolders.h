#pragma once
// Where the application reads and writes its settings scripts. The game folder holds the shipped defaults
// below the running mod's settings path ("mods/TARVOS/" + "Settings/" + name); everything the user changes
// goes to a per-user copy of the same tree below the documents folder, which is read once it exists.
// Without a documents folder every settings file stays in the game folder.
//
// The documents folder is named "user:" (the file layer maps "user:/" onto it), so per-user paths are
// "user:/Tarvos/" + settings path + name and stay inside the folders a GamePath admits.
#include <string>

namespace quor::gw {

class OverlayFolder;

class SettingsFolders {
public:
    // The server program's overlay folder replaces the settings path while it is in use.
    explicit SettingsFolders(const OverlayFolder& overlay) : mOverlay(overlay) {}

    void setSettingsPath(const std::string& path) { mSettingsPath = path; }
    // The server program's overlay path in its place when one was given.
    std::string getSettingsPath() const;

    // "user:" when the user has a documents folder, else empty.
    static std::string getMyDocumentsFolder();
    // Settings are always kept per user here.
    static bool isRestrictedUser() { return true; }
    // The per-user settings folder with a trailing "/"; the settings path without a documents folder.
    std::string getRestrcitedUserPrefix() const;
    // The per-user copy when it exists, else the shipped file.
    std::string getValidLoadSettingsDir(const std::string& name) const;
    // Always the per-user copy (the shipped file without a documents folder).
    std::string getValidSaveSettingsDir(const std::string& name) const;
    // Lifts the write protection of every file in the folder (not below it).
    void checkSettingsFiles(const std::string& folder) const;

private:
    // The documents folder, "/Tarvos/", "/" and the settings path; empty without a documents folder.
    std::string perUserSettingsPath() const;

    const OverlayFolder& mOverlay;
    std::string mSettingsPath = "mods/TARVOS/";
};

// Files keep no write protection on this platform: nothing to lift.
void removeWriteProtection(const std::string& path);

// Whether the file manager finds the file (in the archives or on disk); false for a path outside the game's
// folders.
bool gameFileExists(const std::string& path);

}  // namespace quor::gw
