#pragma once
// A menu manager whose pages are fakes but for the ones a test makes real, registered on an in-memory menu
// system, over the started engine's console and in-memory disk, with a fake setup, root menu and HUD writing to
// one log; the setup (as the menus' host), the root menu and the HUD are the parts the manager gives its pages.
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/HeldLevels.h"
#include "game/menu/LevelManager.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tarvos::test {

class PagesFixture : public quor::vyne::test::WidgetTest {
protected:
    // The fakes' makers, changed by real: an emptied maker makes the real page. The pages' host is the fake
    // setup's unless the test gives its own (only reached once the test's fixture is made).
    explicit PagesFixture(const std::function<void(quor::gw::menu::MenuManager::PageMakers&)>& real,
        quor::gw::menu::FrontEndHost* pageHost = nullptr) {
        root.log = &log;
        setup.log = &log;
        auto makers = pages.makers();
        real(makers);
        manager = std::make_unique<quor::gw::menu::MenuManager>(makers,
            quor::gw::menu::PageParts{pageHost ? pageHost : &host, &root, &hud});
        managerSlots.emplace(*manager);
        manager->init(&system);
        manager->registerMenuData();
        manager->registerMenuFunctions();
        log.clear();
    }
    quor::gw::menu::LevelManager& readLevels() {
        levels.make("Tarvos/Levels/");
        return *levels.get();
    }
    // Only the lines starting with the prefix.
    CallLog logged(const std::string& prefix) const {
        CallLog found;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0)
                found.push_back(line);
        return found;
    }

    RunningEngine engine;
    CallLog log;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    // The setup as the menus' host the manager gives its pages.
    quor::gw::SetupFrontEndHost host{setup};
    FakeGwMenu root;
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, &hud};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
    FakeOptionsPageFactory options{log};
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &options};
    FakeFrontEndPages pages{log};
    quor::gw::menu::HeldLevels levels;
    std::unique_ptr<quor::gw::menu::MenuManager> manager;
    // What the root menu puts in the slots of its menu manager.
    std::optional<quor::gw::menu::MenuManagerSlots> managerSlots;
};

}  // namespace tarvos::test
