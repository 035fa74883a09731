#pragma once
// A front-end page given fakes of the root menu and the application (as the menus' host), over fakes of the game,
// the sound groups and the input devices (one keyboard), with the running engine's in-memory disk holding a levels
// folder whose level list the page reads. The fakes write their calls to one log.
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/FrontEndReach.h"
#include "game/menu/widgets/IMenuObject.h"
#include "menu/Data.h"
#include "menu/Function.h"
#include "menu/api/IMenuManager.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/LevelTree.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include <string>

namespace tarvos::test {

class FrontEndPageTest : public quor::vyne::test::WidgetTest {
protected:
    FrontEndPageTest() {
        setupFake.log = &log;
        menu.log = &log;
        devices.devices[quor::tal2::io::IDFKeyboard] = &keyboard;
    }
    void publish(quor::gw::menu::IMenuObject& page) {
        page.init(&system);
        EXPECT_TRUE(page.registerMenuData());
        EXPECT_TRUE(page.registerMenuFunctions());
    }
    quor::vyne::Data* entry(const std::string& path) {
        return quor::vyne::classCast<quor::vyne::Data>(system.findNamedObject(path.c_str()));
    }
    float value(const std::string& path) {
        quor::vyne::Data* data = entry(path);
        EXPECT_NE(data, nullptr) << path;
        return data ? data->value(system) : -12345.0f;
    }
    bool call(const std::string& path) {
        auto* function = quor::vyne::classCast<quor::vyne::Function>(system.findNamedObject(path.c_str()));
        EXPECT_NE(function, nullptr) << path;
        return function && function->call(system);
    }
    // The log from the first line that starts with the prefix on.
    CallLog linesStarting(const std::string& prefix) const {
        CallLog lines;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }
    void readLevels() { levels.initLevels(tree.root()); }
    // What the page is given: the fake application as the host and the fake root menu; no HUD, no menu manager.
    quor::gw::menu::PageParts parts() { return {&host, &menu, nullptr}; }
    quor::gw::menu::PageReach around() { return quor::gw::menu::PageReach{parts()}; }

    CallLog log;
    RunningEngine engine;
    LevelTree tree{engine.disk()};
    quor::gw::menu::LevelManager levels;
    ScopedSlot<quor::gw::menu::LevelManager*> levelsSlot{quor::gw::menu::levelManager, &levels};
    FakeSetup setupFake;
    quor::gw::SetupFrontEndHost host{setupFake};
    FakeGwMenu menu;
    quor::tal2::SmartPtr<FakeGame> game{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    FakeGroupVolumes volumes{log};
    ScopedSlot<quor::gw::IGroupVolumeManager*> volumesSlot{quor::gw::groupVolumeManager, &volumes};
    FakeInputDeviceManager devices;
    FakeKeyboard keyboard;
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> devicesSlot{quor::tal2::io::inputDeviceManager, &devices};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
};

}  // namespace tarvos::test
