#include "server/ServerShell.h"

#include "game/app/Setup.h"
#include "game/app/SetupLife.h"
#include "platform/mac/CharacterWindow.h"
#include "platform/mac/GameDisplay.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/PSL.h"
#include "platform/mac/WinUser.h"
#include "server/StatusMonitor.h"
#include "server/TARVOSDed.h"

#include <cstdlib>

namespace tarvos::ded {

int ServerShell::messageBox(const std::string& text, const std::string& caption, unsigned int style) {
    // The box's text goes to standard error, over the status screen: the screen is drawn anew afterwards.
    PSL::SuspendCharacterWindow();
    return MessageBoxA(nullptr, text.c_str(), caption.c_str(), style);
}

void ServerShell::setForceWindowMode(bool force) { g_forceWindowMode = force; }

bool ServerShell::getForceWindowMode() { return g_forceWindowMode; }

int ServerShell::getSystemMajorVersion() {
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    return GetVersionExA(&version) ? static_cast<int>(version.dwMajorVersion) : 0;
}

void ServerShell::relaunchSelf(const std::string& commandLine) { TARVOSDed::RelaunchSelf(commandLine.c_str()); }

bool ServerShell::quitRequested() { return TARVOSDed::gQuitDedicatedServer != 0; }

std::string ServerShell::quitRequestReason() { return TARVOSDed::QuitSignalReason(); }

std::unique_ptr<quor::gw::IStatusMonitor> ServerShell::createStatusMonitor() {
    if (!mSetup)
        return nullptr;
    return std::make_unique<quor::gw::StatusMonitor>(mSetup->serverRecord(), mSetup->mode(), mSetup->parts(),
        mSetup->mod(), mSetup->getLoop().frames());
}

void ServerShell::errorDie(const std::string& key, const std::string& value) {
    // An event log that was opened is ended whole, as a stop ends it: the program exits from here.
    if (mSetup)
        mSetup->life().closeWorld();
    PSL::RestoreTerminal();
    PSL::ErrorDie(key.c_str(), value.c_str());
}

void ServerShell::exitProcess(int code) {
    PSL::RestoreTerminal();
    std::exit(code);
}

}  // namespace tarvos::ded
