// The server program's form of the application object's life: it always serves, keeps start-up requests,
// runs no start-up script, shows its status screen, relaunches serving, after it stopped advertising its
// game, and logs why it stops.
#include "core/Debug.h"
#include "game/api/IMenuFrame.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IShell.h"
#include "game/app/SetupLife.h"
#include "game/app/SetupMode.h"
#include "game/app/SetupServerLogs.h"
#include "game/app/SetupStatusScreen.h"

#include <cstdio>

namespace quor::gw {

void SetupLife::initProgramState() {
    mMode.setDedicated(true);
    mStatusScreen.switchOn();
}

void SetupLife::applyProgramOption(int option, const std::string& value) {
    if (option == OptStatusMonitor) {
        if (isOn(value))
            mStatusScreen.switchOn();
    } else if (option == OptOverlayPath) {
        mLogs.overlay().set(value);
    }
}

void SetupLife::afterOptions() { mMode.setDedicated(true); }

void SetupLife::beforeMainLoop() {
    if (menuFrame() && frontEnd)
        frontEnd->setMusicAllowed(true);
    mStatusScreen.show();
}

void SetupLife::afterFrame() {}

bool SetupLife::loadProgramFonts() { return true; }

void SetupLife::initProgramRootMenu() {}

void SetupLife::chooseServingPath() { mMode.setDedicated(true); }

void SetupLife::prepareRelaunch() {}

void SetupLife::stopRelaunchHosting() {
    if (frontEnd) {
        frontEnd->stopHostMatchmaking("matchnet");
        frontEnd->stopHostMatchmaking("lan");
    }
}

int SetupLife::traceShadows(const std::string&, int) {
    std::fprintf(stderr, "tarvos-ded: the server traces no lightmaps: run the lighting options with tarvos\n");
    return 0;
}

void SetupLife::reportStop(const std::string& reason) {
    quor::tal2::Debug(quor::tal2::DebugType::Log) << "Server stopping: " << reason;
}

}  // namespace quor::gw
