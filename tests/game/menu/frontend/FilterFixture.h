#pragma once
// The filter page on an in-memory menu system, registered as the menu manager does it, with the internet browser,
// the root menu's error dialog and the setup's mods as fakes; the panel typed into through its menu data.
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "menu/Function.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

#include <string>

namespace tarvos::test {

class FilterFixture : public quor::vyne::test::WidgetTest {
protected:
    FilterFixture() {
        root.log = &log;
        log.clear();
        setupFake.customGameList = {mod("Desert_War", "icons/desert.tga"), mod("Pacific", "")};
    }
    static quor::gw::CustomGame mod(const std::string& name, const std::string& icon) {
        quor::gw::CustomGame made;
        made.modId = name + "_id";
        made.name = name;
        made.serverInfoIcon = icon;
        return made;
    }
    // Made and registered as the menu manager does it.
    quor::gw::menu::Filter& page() {
        if (!mRegistered) {
            filter.init(&system);
            EXPECT_TRUE(filter.registerMenuData());
            EXPECT_TRUE(filter.registerMenuFunctions());
            mRegistered = true;
        }
        return filter;
    }
    template <class T = quor::vyne::Data>
    T* data(const std::string& name) {
        page();
        return static_cast<T*>(system.findNamedObject(("Filter/" + name).c_str()));
    }
    // Typing into a box: its text data changes, the page reads it when it applies.
    void type(const char* name, const std::string& text) { data<quor::vyne::StringData>(name)->set(system, text.c_str()); }
    bool call(const char* function) {
        page();
        auto* made = static_cast<quor::vyne::Function*>(system.findNamedObject((std::string("Filter/") + function).c_str()));
        return made && made->call(system);
    }
    quor::vyne::GwListBoxData& list() { return *data<quor::vyne::GwListBoxData>("CustomGameFilterList"); }
    std::wstring customGameText() {
        const wchar_t* text = data<quor::vyne::WstringData>("CustomGameFilter")->text();
        return text ? text : L"";
    }
    CallLog take() { return std::exchange(log, {}); }

    CallLog log;
    FakeServerInfo info{log, "serverInfo"};
    FakeInternetPage internet{log, "internet", info};
    FakeGwMenu root;
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    FakeSetup setupFake;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setupFake};
    quor::gw::SetupFrontEndHost host{setupFake};
    std::string profile = "Ann";
    quor::gw::menu::Filter filter{quor::gw::menu::Filter::Neighbours{&internet, [this] { return profile; }},
        quor::gw::menu::PageParts{&host, &root}};

private:
    bool mRegistered = false;
};

}  // namespace tarvos::test
