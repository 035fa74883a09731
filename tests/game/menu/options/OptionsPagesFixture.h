#pragma once
// The general, sound and video options pages as the game has them: made by the options factory inside the menu
// manager (a fake profile page, current profile "Player", no profile panel shown; a fake controls page whose
// tool-tip key is "T"), published to an in-memory menu system, with the engine's console running their scripts
// from an in-memory disk. The root menu, the HUD and the game are fakes that note what reaches them.
#include "game/api/IGame.h"
#include "game/api/ISetup.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/options/OptionsPages.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/Data.h"
#include "menu/RefData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {

// The real general, sound and video pages beside a fake profile and controls page.
class OptionsPagesUnderTest : public FakeOptionsPageFactory {
public:
    using FakeOptionsPageFactory::FakeOptionsPageFactory;
    std::unique_ptr<quor::gw::IGeneralOptionsPage> makeGeneralOptions(quor::gw::menu::MenuManager& menus) override {
        return real.makeGeneralOptions(menus);
    }
    std::unique_ptr<quor::gw::ISoundOptionsPage> makeSoundOptions(quor::gw::menu::MenuManager& menus) override {
        return real.makeSoundOptions(menus);
    }
    std::unique_ptr<quor::gw::IVideoOptionsPage> makeVideoOptions(quor::gw::menu::MenuManager& menus) override {
        return real.makeVideoOptions(menus);
    }

    quor::gw::menu::OptionsPages real;
};

class OptionsPagesFixture : public quor::vyne::test::WidgetTest {
protected:
    OptionsPagesFixture() {
        // As the game runs its scripts: a run line is read from its script's folder.
        engine.console().setUseRelativePaths(true);
        quor::gw::menu::MenuPublisher(system).data<quor::vyne::IntRefData>("Options", "ShowConfirmText", &confirmText);
        manager.init(&system);
        manager.registerMenuData();
        manager.registerMenuFunctions();
        options.profile->profile = "Player";
        options.profile->showProfile = false;
        options.profile->showMainProfile = 0;
    }

    const std::string& file(const std::string& path) { return engine.disk().content(path); }
    quor::vyne::Data* data(const std::string& path) {
        return dynamic_cast<quor::vyne::Data*>(system.findNamedObject(path.c_str()));
    }
    float value(const std::string& path) {
        quor::vyne::Data* found = data(path);
        return found ? found->value(system) : -1.0f;
    }
    // A menu function as the menu file calls it.
    bool call(const std::string& path) {
        auto* function = dynamic_cast<quor::vyne::Function*>(system.findNamedObject(path.c_str()));
        return function && function->call(system);
    }
    // The game of the kind given, in the game slot until the next call.
    FakeGame& playing(bool server, bool client) {
        currentGame = quor::tal2::SmartPtr<FakeGame>(new FakeGame(log));
        currentGame->isServer = server;
        currentGame->isClient = client;
        gameSlot.emplace(quor::gw::game, currentGame.get());
        return *currentGame;
    }

    RunningEngine engine;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    CallLog log;
    FakeRootMenu root{log};
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, &hud};
    OptionsPagesUnderTest options{log};
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &options};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::IClipboard*> clipboardSlot{quor::gw::clipboard, nullptr};
    int confirmText = -1;
    quor::gw::SetupFrontEndHost setupHost{setup};
    // Its pages given the root's parts as the root menu gives them.
    quor::gw::menu::MenuManager manager{{}, quor::gw::menu::PageParts{&setupHost, &root, &hud}};
    // What the root menu puts in the slots of its menu manager.
    quor::gw::menu::MenuManagerSlots managerSlots{manager};
    quor::tal2::SmartPtr<FakeGame> currentGame;
    std::optional<ScopedSlot<quor::gw::IGame*>> gameSlot;
};

}  // namespace tarvos::test
