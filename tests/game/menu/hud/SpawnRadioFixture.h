#pragma once
// The spawn screen and the radio over the HUD world, as the HUD manager wires them, with the root menu, its
// map, the HUD manager, the option pages, the setup and a networked game faked into their slots, all writing
// to one call log. Pat (team 1) is the local player; Kim (team 1) and Lee (team 2) are the others, each alive
// in a soldier of his own.
#include "game/api/IGame.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/Radio.h"
#include "game/menu/hud/SpawnInterface.h"
#include "game/menu/hud/ToolTipManager.h"
#include "game/rules/spawn/GWSpawnPointManager.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "world/api/ISpawnPointManager.h"

#include <algorithm>
#include <string>

namespace quor::vyne::test {

// A display that logs being shown and hidden ("weapon.show").
class LoggedDisplay : public gw::menu::IHudElement {
public:
    LoggedDisplay(tarvos::test::CallLog& log, std::string name) : mLog(log), mName(std::move(name)) {}
    void init(System*) override {}
    bool registerMenuData() override { return true; }
    bool registerMenuFunctions() override { return true; }
    void show() override { mLog.push_back(mName + ".show"); }
    void hide() override { mLog.push_back(mName + ".hide"); }
    void update(quor::tal2::world::IObject*) override {}

private:
    tarvos::test::CallLog& mLog;
    std::string mName;
};

class SpawnRadioTest : public HudTest {
protected:
    SpawnRadioTest() {
        root.mapNode = &map;
        setupFake.log = &log;
        fakeGame.isServer = false;
        fakeGame.isClient = true;
        for (gw::menu::IMenuObject* element : std::initializer_list<gw::menu::IMenuObject*>{&toolTips, &spawn, &radio})
            EXPECT_TRUE(publish(*element));
        // A player sits only in an object with a camera.
        world.makeTemplate("Camera", "eye", {});
        world.makeTemplate("GWSoldier", "soldier", {"addTemplate eye"});
        pat = soldierPlayer("Pat", 1);
        kim = soldierPlayer("Kim", 1);
        lee = soldierPlayer("Lee", 2);
        if (tal2::world::playerManager)
            tal2::world::playerManager->setLocalHumanPlayer(pat);
        root.localPlayer = pat;
    }

    // A vehicle template with a camera to sit behind.
    void vehicleTemplate(const std::string& name, std::vector<std::string> lines) {
        lines.push_back("addTemplate eye");
        world.makeTemplate("PlayerControlObject", name, lines);
    }
    // A player of the team alive in a soldier of his own, at the position.
    gw::GWPlayer* soldierPlayer(const std::string& name, int team, const std::string& at = "0/0/0") {
        tal2::world::IObject* body = objectAt("soldier", name + "_soldier", at);
        gw::GWPlayer* player = world.player(name, body);
        if (player)
            player->setTeam(team);
        return player;
    }
    tal2::world::IObject* objectAt(const std::string& templateName, const std::string& name, const std::string& at) {
        tal2::world::IObject* object = world.object(templateName, name);
        if (object) {
            const float x = std::stof(at.substr(0, at.find('/')));
            const std::string rest = at.substr(at.find('/') + 1);
            object->setAbsolutePosition(
                tal2::Pos3(x, std::stof(rest.substr(0, rest.find('/'))), std::stof(rest.substr(rest.find('/') + 1))));
        }
        return object;
    }
    // The log's lines since the last call that begin with one of the prefixes.
    tarvos::test::CallLog taken(std::initializer_list<const char*> prefixes) {
        tarvos::test::CallLog kept;
        for (const std::string& line : log)
            for (const char* prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) {
                    kept.push_back(line);
                    break;
                }
        log.clear();
        return kept;
    }

    tarvos::test::CallLog log;
    tarvos::test::FakeRootMenu root{log};
    tarvos::test::FakeMapNode map;
    tarvos::test::FakeHud hud{log};
    tarvos::test::FakeMenuPages pages{log};
    tarvos::test::FakeSetup setupFake;
    tarvos::test::FakeGame fakeGame{log};
    tarvos::test::ScopedSlot<gw::GwMenu*> rootSlot{gw::gwMenu, &root};
    tarvos::test::ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, &hud};
    tarvos::test::ScopedSlot<gw::IMenuPages*> pagesSlot{gw::menuPages, &pages};
    tarvos::test::ScopedSlot<gw::ISetup*> setupSlot{gw::setup, &setupFake};
    tarvos::test::ScopedSlot<gw::IGame*> fakeGameSlot{gw::game, &fakeGame};
    tal2::SmartPtr<gw::GWSpawnPointManager> spawnPoints{new gw::GWSpawnPointManager()};
    tarvos::test::ScopedSlot<tal2::world::ISpawnPointManager*> spawnPointSlot{tal2::world::spawnPointManager,
        spawnPoints.get()};
    gw::SetupFrontEndHost host{setupFake};
    gw::menu::HudReach reach{&root, &host, &pages};
    LoggedDisplay weapon{log, "weapon"}, vehicle{log, "vehicle"}, soldier{log, "soldier"};
    gw::menu::ToolTipManager toolTips{reach};
    gw::menu::SpawnInterface spawn{reach, hud, &weapon, &vehicle, &soldier, &radio, &toolTips};
    gw::menu::Radio radio{reach, &spawn};
    gw::GWPlayer* pat = nullptr;
    gw::GWPlayer* kim = nullptr;
    gw::GWPlayer* lee = nullptr;
};

}  // namespace quor::vyne::test
