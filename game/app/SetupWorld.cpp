// World start-up: what a program shows or serves first. A server (or a program that draws nothing) loads its
// settings, runs the map list, takes its first level that loads, opens the event log and hosts (or ends the start
// when no level loads); a game opens the front end, or resumes the
// page or game that a relaunch asked for.
#include "core/Debug.h"
#include "game/api/GwMenu.h"
#include "game/api/IFrontEnd.h"
#include "game/api/IGame.h"
#include "game/api/ISetupContent.h"
#include "game/api/ISetupMapList.h"
#include "game/api/ISetupServerSettings.h"
#include "game/app/Setup.h"
#include "game/app/SetupServerSettings.h"
#include "game/rules/EventLogger.h"

namespace quor::gw {

bool Setup::initWorld() {
    if (!loadProgramFonts())
        return false;
    initSound();
    if (parts().content && !parts().content->loadPreStartUp())
        return false;
    initSoundFormat();
    if (!initTime())
        return false;
    if (parts().content && !parts().content->initMenu())
        return false;
    initProgramRootMenu();
    commandLine().setLevelMod(mod().getModId().empty() ? "tarvos" : mod().getModId());
    if (commandLine().getGenerateMapListForCrcContent() && parts().mapList)
        parts().mapList->generateMapListForCrcContent();
    chooseServingPath();
    if (!game && (mode().getDedicated() || !mode().getRendering()))
        return serveFirstGame();
    if (!worldLoaded())
        requests().openFrontEndPage(frontEnd, parts().mapList,
            {mode().getUseMenu(), mode().getDedicated(), commandLine().getJoinPassword()});
    return true;
}

bool Setup::serveFirstGame() {
    if (parts().serverSettings)
        parts().serverSettings->loadServerSettings();
    EngineStart::runScript(getValidLoadSettingsDir("Settings/maplist.con"));
    // A level that does not load would leave a server hosting nothing: the next one is taken, or none.
    if (parts().mapList && !parts().mapList->chooseLoadableLevel())
        return false;
    if (parts().mapList)
        parts().mapList->storeMaplist(parts().mapList->nextLevelInMaplist(true));
    if (editServerSettings().eventLogging)
        serverLogs().openEventLog(mod().getModPath());
    if (gwMenu && frontEnd) {
        frontEnd->loadCreateGameServerSettings();
        frontEnd->setCurrentLevel(getCurrentLevel());
    }
    if (!parts().mapList || !mOwnServerSettings.hostingAllowed())
        return true;
    parts().mapList->startHostGame(hostGameValues(editServerSettings()));
    return true;
}

}  // namespace quor::gw
