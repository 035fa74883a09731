#pragma once
// The application object's content: where settings files are read and written, the program's language, the
// installed mods and their archives, the pre-start-up step, the menus' start, the world's loading and the
// game's pause. The application object calls them through this part: its own (game/app/SetupContent.h), or
// one a test hands it.
#include <string>

namespace quor::gw {

class ISetupContent {
public:
    // The path to read, or to write, a settings file such as "Settings/maplist.con".
    virtual std::string getValidLoadSettingsDir(const std::string& name) = 0;
    virtual std::string getValidSaveSettingsDir(const std::string& name) = 0;
    // The per-user settings tree's root ("" for a content without one).
    virtual std::string getRestrcitedUserPrefix() { return std::string(); }
    // The language setting ("English", "French", ...) and its locale id (core/Locale.h's LocaleId).
    virtual std::string getLanguage() = 0;
    virtual int getLanguageId() = 0;

    // Builds the list of installed mods; false when the mods folder lists none.
    virtual bool initCustomGames() = 0;
    // Whether a mod of that id (compared ignoring case) is installed.
    virtual bool isModInstalled(const std::string& modId) = 0;
    // The game a mod belongs to: "TARVOS" or one of the expansions.
    virtual std::string getGameIdFromModId(const std::string& modId) = 0;
    // Mounts the archives of the mod's paths; false when none could be mounted.
    virtual bool loadArchives(const std::string& modId) = 0;
    // The map (mod) the server program runs.
    virtual std::string getMapId() = 0;

    virtual bool loadPreStartUp() = 0;
    virtual bool initMenu() = 0;
    virtual bool loadWorld() = 0;
    // False when no world is loaded.
    virtual bool unloadWorld() = 0;
    virtual bool getWorldLoaded() = 0;
    // Asks the game to pause or resume (with or without the pause message); the main loop applies a
    // pending request between frames.
    virtual void toggleGamePause(bool showMessage) = 0;

protected:
    ~ISetupContent() = default;
};

}  // namespace quor::gw
