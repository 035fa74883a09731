// The server program's form of the application object's life: it always serves, keeps start-up requests,
// runs no start-up script, shows its status screen, relaunches serving, after it stopped advertising its
// game, and logs why it stops.
#include "core/Debug.h"
#include "game/api/GwMenu.h"
#include "game/api/IFrontEnd.h"
#include "game/api/ISetupLoop.h"
#include "game/api/IShell.h"
#include "game/app/Setup.h"

namespace quor::gw {

void Setup::initProgramState() {
    mode().setDedicated(true);
    statusScreen().switchOn();
}

void Setup::applyProgramOption(int option, const std::string& value) {
    if (option == OptStatusMonitor) {
        if (isOn(value))
            statusScreen().switchOn();
    } else if (option == OptOverlayPath) {
        serverLogs().setOverlayPath(value);
    }
}

void Setup::afterOptions() { mode().setDedicated(true); }

void Setup::beforeMainLoop() {
    if (gwMenu && frontEnd)
        frontEnd->setMusicAllowed(true);
    statusScreen().show();
}

void Setup::afterFrame() {}

bool Setup::loadProgramFonts() { return true; }

void Setup::initProgramRootMenu() {}

void Setup::chooseServingPath() { mode().setDedicated(true); }

void Setup::prepareRelaunch() {}

void Setup::stopRelaunchHosting() {
    if (frontEnd) {
        frontEnd->stopHostMatchmaking("matchnet");
        frontEnd->stopHostMatchmaking("lan");
    }
}

int Setup::traceShadows(const std::string&, int) { return 0; }

void Setup::reportStop(const std::string& reason) {
    quor::tal2::Debug(quor::tal2::DebugType::Log) << "Server stopping: " << reason;
}

}  // namespace quor::gw
