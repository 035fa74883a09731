#pragma once
// The application object with its own server settings part (the settings folder is the fake content's
// "mods/TARVOS/", on the test's own folder through a file manager over the real disk), the commands that
// the settings files run, a fake game server and a capture of the log records.
#include "game/app/SetupServerSettings.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/app/SetupFixture.h"
#include "tests/game/app/GameModuleRows.h"
#include "tests/support/DebugCapture.h"

#include <filesystem>
#include <string>

namespace tarvos::test {

class ServerSettingsFixture : public SetupFixture {
protected:
    ServerSettingsFixture() {
        mFiles->setBaseSystem(mDisk);
        quor::gw::SetupParts with = parts();
        with.serverSettings = nullptr;
        setup(with);
    }
    GameModuleCommands mGameModuleCommands;

    quor::gw::SetupServerSettings& part() { return setup().getServerSettingsPart(); }
    quor::gw::ServerSettingsAccess& access() { return part().access(); }
    const quor::gw::ServerSettings& record() { return setup().getServerSettings(); }

    // A settings file below the settings folder ("ServerSettings.con", "AdminSettings.con", "banlist.con").
    static std::string settingsPath(const std::string& name) { return "mods/TARVOS/Settings/" + name; }
    void writeSettings(const std::string& name, const std::string& text) { mFolder.write(settingsPath(name), text); }
    std::string readSettings(const std::string& name) const { return mFolder.read(settingsPath(name)); }
    bool settingsExist(const std::string& name) const {
        return std::filesystem::exists(mFolder.path() / settingsPath(name));
    }
    std::filesystem::perms settingsPermissions(const std::string& name) const {
        return std::filesystem::status(mFolder.path() / settingsPath(name)).permissions();
    }
    // One console line with full access: its result, or the console's refusal.
    std::string run(const std::string& line) {
        std::string result;
        console.handleCommand(line, result, quor::tal2::io::TotalAccess);
        return result;
    }
    // Runs the text as the server settings file.
    const quor::gw::ServerSettings& load(const std::string& text) {
        writeSettings("ServerSettings.con", text);
        part().file().loadServerSettings();
        return record();
    }

    quor::tal2::SmartPtr<quor::tal2::io::FileManager> mFiles{new quor::tal2::io::FileManager()};
    quor::tal2::SmartPtr<quor::tal2::io::Win32FileSystem> mDisk{new quor::tal2::io::Win32FileSystem()};
    ScopedSlot<quor::tal2::io::IFileManager*> mFileSlot{quor::tal2::io::fileManager, mFiles.get()};
    FakeGame game{log};
    // The admin commands the files run act on the current game.
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, &game};
    DebugCapture capture;
};

}  // namespace tarvos::test
