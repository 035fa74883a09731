#pragma once
// The controls page as the game has it: made by the options factory inside the menu manager, published to an
// in-memory menu system, with fake devices in the device manager's slot and the root menu's dialogs noted.
// The menu's side (the slot and column chosen, the wait, the tab) is written through the page's menu data.
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/options/Controls.h"
#include "game/menu/options/OptionsPages.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Data.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeInputDevices.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::test {

class ControlsFixture : public quor::vyne::test::WidgetTest {
protected:
    ControlsFixture() {
        devices.devices[quor::tal2::io::IDFKeyboard] = &keyboard;
        devices.devices[quor::tal2::io::IDFMouse] = &mouse;
        devices.devices[quor::tal2::io::IDFGameController_0] = &pad;
        manager.init(&system);
        manager.registerMenuData();
        manager.registerMenuFunctions();
    }

    quor::gw::menu::Controls& controls() { return *static_cast<quor::gw::menu::Controls*>(manager.getControls()); }
    quor::vyne::Data* data(const std::string& path) {
        return dynamic_cast<quor::vyne::Data*>(system.findNamedObject(path.c_str()));
    }
    void setData(const std::string& path, float value) {
        ASSERT_NE(data(path), nullptr) << path;
        data(path)->set(system, value);
    }
    // The menu chooses the slot and column and waits, and the page's first poll of the wait follows, with the
    // keys held that started it (none: they were released before it).
    void waitFor(int slot, bool alternate = false, std::set<int> heldAtStart = {}) {
        setData("Options/Controls/Key/ActiveKey", static_cast<float>(slot));
        setData("Options/Controls/Alternate", alternate ? 1.0f : 0.0f);
        setData("Options/Controls/WaitForKey", 1.0f);
        EXPECT_FALSE(capture(std::move(heldAtStart))) << "the wait's first poll binds what started it";
    }
    void tab(int shown) { setData("Options/Controls/Tab", static_cast<float>(shown)); }
    // One capture call with the keys and buttons held, released again after.
    bool capture(std::set<int> keys = {}, unsigned int padButtons = 0) {
        keyboard.keys = std::move(keys);
        pad.buttons = padButtons;
        const bool captured = controls().handleControlsInput();
        keyboard.keys.clear();
        pad.buttons = 0;
        return captured;
    }
    bool bindKey(int slot, int scanCode, bool alternate = false) {
        waitFor(slot, alternate);
        return capture({scanCode});
    }
    const quor::gw::menu::Controls::Column& column(int slot, bool alternate = false) {
        return controls().column(slot, alternate);
    }
    std::wstring shown(const std::string& path) {
        return quor::gw::menu::stringToWideString(quor::gw::menu::get(system, data(path)));
    }

    FakeInputDeviceManager devices;
    FakeKeyboard keyboard;
    FakeAxisDevice mouse;
    FakeAxisDevice pad{quor::tal2::io::IDTGameController};
    ScopedSlot<quor::tal2::io::IInputDeviceManager*> devicesSlot{quor::tal2::io::inputDeviceManager, &devices};
    CallLog log;
    FakeRootMenu root{log};
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    quor::gw::menu::OptionsPages factory;
    ScopedSlot<quor::gw::IOptionsPageFactory*> factorySlot{quor::gw::optionsPageFactory, &factory};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::IClipboard*> clipboardSlot{quor::gw::clipboard, nullptr};
    // Its pages given the root as the root menu gives itself.
    quor::gw::menu::MenuManager manager{{}, quor::gw::menu::PageParts{nullptr, &root, nullptr}};
    // What the root menu puts in the slots of its menu manager.
    quor::gw::menu::MenuManagerSlots managerSlots{manager};
};

}  // namespace tarvos::test
