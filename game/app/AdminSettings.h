#pragma once
// The administration a server keeps across restarts: whether remote administration and the remote console
// are on, with their credentials, in "Settings/AdminSettings.con" (with the game server's voting rules).
// The file is a console script of `admin` commands: loading runs it, saving writes it from the current
// state and the running game server's votes. It holds passwords: it is readable by its owner only.
//
// The remote console's lines run with end-user access unless the file grants it more: only a full-access
// line (a settings script, never the remote console at end-user access) changes the grant, and loading a
// file without the grant takes it back.
//
// A user name or password goes into the script as one argument (quoted when it holds a blank). One that a
// script cannot carry (ScriptSafeText.h: a double quote, a control character, a "c_" or "v_" at its start,
// or "->") could not be read back, so it is refused where it comes in:
// the remote console is not switched on with it, and a refused remote administration password is not
// stored and keeps remote administration out of the file until a valid one is given.
#include <string>

namespace quor::gw {

class SetupPartsInUse;
class SetupRemoteConsole;

class AdminSettings {
public:
    // The settings folders in use and the remote console whose services the switch starts and stops.
    AdminSettings(const SetupPartsInUse& parts, SetupRemoteConsole& remoteConsole)
        : mParts(parts), mRemoteConsole(remoteConsole) {}

    // Clears both switches; the credentials and the port stay.
    AdminSettings& initAdminSettings();
    void loadAdminSettings();
    // False, writing nothing, without a game server (no game, or a client) or when the file cannot be made.
    bool saveAdminSettings();

    void setAdminEnableRemoteAdminPassword(const std::string& password);
    void setAdminEnableRemoteAdmin(bool on);
    bool getRemoteAdminEnabled() const { return mRemoteAdminEnabled; }

    // Stores the credentials and the port, switches the remote console on and starts its services; their
    // result. Refused (false, error record, nothing stored) for a user name or password the script cannot
    // carry.
    bool enableRemoteConsole(const std::string& userName, const std::string& password, int port);
    // Switches the remote console off and stops its services; true.
    bool disableRemoteConsole();
    // A hosted game starts the services with the stored credentials while the switch is on; false only when
    // they did not start.
    bool startEnabledRemoteConsole();
    // Whether the remote console's services run now; the stored switch, which the file keeps, may differ.
    bool getRemoteConsoleEnabled() const;
    bool getRemoteConsoleSwitch() const { return mRemoteConsoleEnabled; }
    const std::string& getRemoteConsoleUserName() const { return mUserName; }
    // The access of the remote console's lines: end user (1), full (2) or total (7); another value is
    // refused (false, error record, the grant unchanged).
    bool setRemoteConsoleAccess(int access);
    int getRemoteConsoleAccess() const { return mRemoteConsoleAccess; }
    int getRemoteConsolePort() const { return mPort; }

private:
    std::string script() const;

    const SetupPartsInUse& mParts;
    SetupRemoteConsole& mRemoteConsole;
    bool mRemoteConsoleEnabled = false;
    std::string mUserName;
    std::string mPassword;
    int mPort = 0;
    int mRemoteConsoleAccess = 1;
    bool mRemoteAdminEnabled = false;
    std::string mRemoteAdminPassword;
    bool mRemoteAdminPasswordRefused = false;
};

}  // namespace quor::gw
