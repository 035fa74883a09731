#pragma once
// The application object's server and admin settings, as the application object owns them: the settings
// record's accessors, the server settings file, the admin settings file with the remote console's switch,
// and the ban list file. Every program has it; a test may hand the application object another part in its
// place (SetupParts::serverSettings).
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/app/AdminSettings.h"
#include "game/app/ServerSettingsAccess.h"
#include "game/app/ServerSettingsLoad.h"

namespace quor::gw {

// What a hosted game starts with: the record's values, the percentages as fractions.
HostGameValues hostGameValues(const ServerSettings& s);

class SetupServerSettings final : public ISetupServerSettings {
public:
    // What the record's accessors, the files and the admin settings take (ServerSettingsAccess,
    // ServerSettingsFile, AdminSettings).
    SetupServerSettings(SetupServerRecord& record, SetupMode& mode, const SetupRunningMod& mod, InputProcessing& input,
        const SetupPartsInUse& parts, const SetupCommandLine& commandLine, const SetupProcess& process,
        SetupRemoteConsole& remoteConsole);

    void loadServerSettings() override { mFile.loadServerSettings(); }
    void loadAdminSettings() override { mAdmin.loadAdminSettings(); }
    void saveAdminSettings() override { mAdmin.saveAdminSettings(); }
    bool saveServerSettings(const ServerSettings& settings) override { return mFile.saveServerSettings(settings); }
    void setAdminEnableRemoteAdminPassword(const std::string& password) override {
        mAdmin.setAdminEnableRemoteAdminPassword(password);
    }
    void setAdminEnableRemoteAdmin(bool on) override { mAdmin.setAdminEnableRemoteAdmin(on); }
    int getServerContentCheck() override { return mAccess.getServerContentCheck(); }

    // The record's accessor pairs and the two plain settings.
    ServerSettingsAccess& access() { return mAccess; }
    const ServerSettingsAccess& access() const { return mAccess; }
    // Loading and saving "ServerSettings.con".
    ServerSettingsFile& file() { return mFile; }
    // The admin settings file and the remote console's switch.
    AdminSettings& admin() { return mAdmin; }
    // Writes the ban list file from the game server's bans; false when nothing was written.
    bool storeBanList();
    // False while a refused password or reserved password would leave a hosted game open: the fatal alert
    // "kErrPasswordRefused" names what was refused and where (the program ends unless the shell returns) and
    // nothing is hosted.
    bool hostingAllowed();

private:
    const SetupPartsInUse& mParts;
    ServerSettingsAccess mAccess;
    ServerSettingsFile mFile;
    AdminSettings mAdmin;
};

}  // namespace quor::gw
