#pragma once
// A small game folder the server program serves: the base mod with its settings (the server settings file
// from the settings writer, with the event log on; a map list naming the level "demo"), the world's and
// the level loader's scripts, and the level "demo" with a few objects. Until the game's own commands
// exist, the settings file switches the event log on through the served-game probe's command too.
#include "game/app/ServerSettingsWriter.h"
#include "tests/support/GameRootWriter.h"
#include "tests/support/TempDir.h"

#include <string>

namespace tarvos::test {

inline constexpr const char* kOriginalMapList =
    "rem written by the test\ngame.addLevel demo GPM_CQ TARVOS\ngame.setCurrentLevel demo GPM_CQ TARVOS\n";

inline void writeServerRoot(const TempDir& root) {
    writeModFolder(root, "TARVOS", {"rem the served mod"});
    quor::gw::ServerSettings settings;
    settings.serverName = "Tarvos demo";
    settings.serverPort = 14567;
    settings.internet = false;
    settings.eventLogging = true;
    root.write("mods/TARVOS/Settings/ServerSettings.con",
        quor::gw::serverSettingsScript(settings) + "Probe.serverEventLogging 1\n");
    root.write("mods/TARVOS/Settings/maplist.con", kOriginalMapList);
    for (const char* script : {"Tarvos/Game/Init.con", "tarvos/Game/GlobalSpawnGroups.con",
             "Animations/AnimationStates.con", "Tarvos/Game/MaterialManagerSettings.con",
             "Tarvos/Game/ScoreManagerSettings.con", "tarvos/levels/demo/Init.con",
             "tarvos/levels/demo/gametypes/conquest.con"})
        root.write(script, std::string("rem ") + script + "\n");
    root.write("tarvos/levels/demo/StaticObjects.con",
        "ObjectTemplate.create SimpleObject crate\nObject.create crate\nObject.create crate\n");
}

}  // namespace tarvos::test
