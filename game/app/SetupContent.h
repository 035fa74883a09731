#pragma once
// The application object's content, as the application object owns it: the settings folders and the
// profiles, the program's language, the installed mods and their archives, the pre-start-up step and the
// menus' start, the world's loading and the pause. Every program has it; a test may hand the application
// object another part in its place (SetupParts::content).
#include "game/api/ISetupContent.h"
#include "game/app/Language.h"
#include "game/app/Mods.h"
#include "game/app/Profiles.h"
#include "game/rules/SettingsFolders.h"
#include "game/app/WorldLoading.h"

#include <string>

namespace quor::gw {

class InputProcessing;
class LocalPlayers;
class OverlayFolder;
class SetupCommandLine;
class SetupLoop;
class SetupMode;
class SetupNametags;
class SetupPartsInUse;
class SetupRunningMod;
class SetupStartRequests;

class SetupContent final : public ISetupContent {
public:
    // The parts in use (the machine's class), the server's overlay folder (the settings path), the running mod,
    // the command line and the start-up requests (the menus' start and the player's name), the program's mode,
    // the own loop's input step and frames, the name tags and the local players (the debug operations).
    SetupContent(const SetupPartsInUse& parts, const OverlayFolder& overlay, const SetupRunningMod& mod,
        const SetupCommandLine& commandLine, const SetupMode& mode, const SetupStartRequests& requests, SetupLoop& loop,
        const SetupNametags& nametags, const LocalPlayers& players);

    std::string getValidLoadSettingsDir(const std::string& name) override {
        return mFolders.getValidLoadSettingsDir(name);
    }
    std::string getValidSaveSettingsDir(const std::string& name) override {
        return mFolders.getValidSaveSettingsDir(name);
    }
    std::string getRestrcitedUserPrefix() override { return mFolders.getRestrcitedUserPrefix(); }
    std::string getLanguage() override { return mLanguage.getLanguageStr(); }
    int getLanguageId() override { return mLanguage.getLanguageId(); }
    bool initCustomGames() override { return mMods.initCustomGames(); }
    bool isModInstalled(const std::string& modId) override { return mMods.isInstalledMod(modId); }
    std::string getGameIdFromModId(const std::string& modId) override { return mMods.getGameIdFromModId(modId); }
    bool loadArchives(const std::string& modId) override;
    // The mod of the level manager's current level; empty without one.
    std::string getMapId() override;
    // Once before the menus load: the profiles, the settings scripts, the options and the player's name.
    bool loadPreStartUp() override;
    // Loads the menus (or only their sounds when the menu is not used) and starts the music.
    bool initMenu() override;
    bool loadWorld() override { return mWorld.loadWorld(); }
    bool unloadWorld() override { return mWorld.unloadWorld(); }
    bool getWorldLoaded() override { return mWorld.getWorldLoaded(); }
    void toggleGamePause(bool showMessage) override { mWorld.toggleGamePause(showMessage); }

    // The console's game.settingsPath: ignored while the mods' scripts are read, refused for a path outside
    // the game's folders.
    void setSettingsPath(const std::string& path);
    std::string getSettingsPath() const { return mFolders.getSettingsPath(); }
    // Registers the sound scripts' "Language" folder (the sound options' own voice language in its place
    // when they ask for it); nothing in the server program.
    void addLanguageRunTimeDirectory(const std::string& directory);
    // Shows the blood effect in first-person view (a game server starts, a client joins).
    void updateBloodStatus();
    // The command line's patch checks: the load page reports a failed join; nothing to check for.
    void checkForPatch();
    void checkForAvailablePatch() {}

    // The game application's only: the debug operations on the local players' soldiers.
    void debugShowFullSoldier(bool show);
    void debugAddWeaponToSoldier(const std::string& weaponTemplate);
    void debugShowAllVehicleNameTags(bool show);

    SettingsFolders& folders() { return mFolders; }
    Profiles& profiles() { return mProfiles; }
    Language& language() { return mLanguage; }
    Mods& mods() { return mMods; }
    WorldLoading& world() { return mWorld; }

private:
    // Runs the settings script at the load path of the name, with eight empty arguments.
    void runSettingsScript(const std::string& name);
    // The remembered profile's script, "Settings/Profile.con": the game's; the server program has no profiles
    // and runs none of their lines.
    void runProfileScript();
    // Steps 4 on of the pre-start-up: the game's menu music, options, controls and player name.
    void loadOptions();

    InputProcessing& mInput;
    const SetupRunningMod& mMod;
    const SetupCommandLine& mCommandLine;
    const SetupMode& mMode;
    const SetupStartRequests& mRequests;
    const SetupNametags& mNametags;
    const LocalPlayers& mPlayers;
    SettingsFolders mFolders;
    Profiles mProfiles;
    Language mLanguage;
    Mods mMods;
    WorldLoading mWorld;
};

}  // namespace quor::gw
