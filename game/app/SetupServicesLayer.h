#pragma once
// The application object's services: the server program's status screen and logs, the remote console and the
// name tags. It owns those parts and answers their share of the application's interfaces as one-line
// forwards.
#include "game/app/SetupNametags.h"
#include "game/app/SetupRemoteConsole.h"
#include "game/app/SetupRunLayer.h"
#include "game/app/SetupServerLogs.h"
#include "game/app/SetupStatusScreen.h"

#include <string>

namespace quor::gw {

class SetupServicesLayer : public SetupRunLayer {
public:
    // The server program's status screen and its message box (which the screen would hide).
    SetupStatusScreen& statusScreen() { return mStatusScreen; }
    // The server program's overlay folder and event log.
    SetupServerLogs& serverLogs() { return mServerLogs; }
    // The remote console's server and its "ConsoleInfo" service.
    SetupRemoteConsole& remoteConsole() { return mRemoteConsole; }
    // The name tags' distances, each held to the current game's maximum (stored as given without a game).
    SetupNametags& nametags() { return mNametags; }

    void addConsoleInfoLine(const std::string& line) override { mRemoteConsole.addInfoLine(line); }
    bool endServices() override {
        mRemoteConsole.stop();
        return true;
    }
    bool useOverlayPath() override { return mServerLogs.useOverlayPath(); }
    std::string getOverlayPath() override { return mServerLogs.getOverlayPath(); }
    IEventLogger* getEventLogger() override;
    INametags* getNametags() const override { return mNametags.get(); }
    // The tags' own distances again, after the maxima changed.
    void setNameTagDistance() override { mNametags.reapplyDistance(); }
    // A chat line from the server to every player of the game it serves; nothing without a game server.
    void sayAll(const std::string& text);

protected:
    ~SetupServicesLayer() = default;

private:
    SetupStatusScreen mStatusScreen;
    SetupServerLogs mServerLogs;
    SetupRemoteConsole mRemoteConsole;
    SetupNametags mNametags;
};

}  // namespace quor::gw
