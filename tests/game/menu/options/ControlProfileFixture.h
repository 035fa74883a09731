#pragma once
// The controls page with its group pages as a running game has them: the menu manager with a profile page of
// the test's own (profile "Player", no profile panel shown) and the real controls page, the engine's console
// and control maps, and an in-memory disk that holds the profiles' control scripts.
#include "game/api/ISetup.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/KeyTexts.h"
#include "game/menu/options/OptionsPages.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {

// The real controls page beside the fake profile page.
class ProfileAndControlsFactory : public FakeOptionsPageFactory {
public:
    using FakeOptionsPageFactory::FakeOptionsPageFactory;
    std::unique_ptr<quor::gw::IControlsPage> makeControls(quor::gw::menu::MenuManager& menus) override {
        return quor::gw::menu::OptionsPages().makeControls(menus);
    }
    std::unique_ptr<quor::gw::IGeneralOptionsPage> makeGeneralOptions(quor::gw::menu::MenuManager&) override {
        return nullptr;
    }
    std::unique_ptr<quor::gw::ISoundOptionsPage> makeSoundOptions(quor::gw::menu::MenuManager&) override {
        return nullptr;
    }
    std::unique_ptr<quor::gw::IVideoOptionsPage> makeVideoOptions(quor::gw::menu::MenuManager&) override {
        return nullptr;
    }
};

class ControlProfileFixture : public quor::vyne::test::WidgetTest {
protected:
    ControlProfileFixture() {
        engine.console().setUseRelativePaths(true);
        quor::gw::menu::MenuPublisher(system).data<quor::vyne::IntRefData>("Options", "ShowConfirmText", &confirmText);
        options.profile->profile = "Player";
        options.profile->showProfile = false;
        options.profile->showMainProfile = 0;
        manager.init(&system);
        manager.registerMenuData();
        manager.registerMenuFunctions();
    }

    quor::gw::menu::Controls& controls() { return *static_cast<quor::gw::menu::Controls*>(manager.getControls()); }
    std::string& profile() { return options.profile->profile; }
    const std::string& file(const std::string& path) { return engine.disk().content(path); }
    bool has(const std::string& path) { return engine.disk().has(path); }
    // The profile's script of a group ("Air.con").
    std::string script(const std::string& name, const std::string& of = "Player") {
        return "Settings/Profiles/" + of + "/Controls/" + name;
    }
    void put(int slot, const std::string& keyText, bool alternate = false) {
        controls().setActiveKey(slot);
        controls().setAlternate(alternate);
        controls().setKey(quor::gw::menu::getKeyString(quor::gw::menu::keyWordOf(keyText), 0), keyText, true);
    }
    const std::string& key(int slot, bool alternate = false) { return controls().column(slot, alternate).key; }

    RunningEngine engine;
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    CallLog log;
    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, &hud};
    ProfileAndControlsFactory options{log};
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &options};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::IClipboard*> clipboardSlot{quor::gw::clipboard, nullptr};
    quor::gw::SetupFrontEndHost setupHost{setup};
    // Its pages given the application's host and the HUD as the root menu gives them.
    quor::gw::menu::MenuManager manager{{}, quor::gw::menu::PageParts{&setupHost, nullptr, &hud}};
    // What the root menu puts in the slots of its menu manager.
    quor::gw::menu::MenuManagerSlots managerSlots{manager};
    int confirmText = -1;
};

}  // namespace tarvos::test
