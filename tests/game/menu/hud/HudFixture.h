#pragma once
// HUD elements over the HUD world, publishing to an in-memory menu system; their variables are read back by
// their groups and names, as the HUD's menu files find them.
#include "game/menu/widgets/IMenuObject.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Data.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/hud/HudWorld.h"

#include <string>

namespace quor::vyne::test {

class HudTest : public WidgetTest {
protected:
    // The element takes the system and publishes; what registerMenuData answered.
    bool publish(gw::menu::IMenuObject& element) {
        element.init(&system);
        const bool published = element.registerMenuData();
        EXPECT_TRUE(element.registerMenuFunctions());
        return published;
    }
    Data* entry(const std::string& path) { return classCast<Data>(system.findNamedObject(path.c_str())); }
    // The entry's number (NaN when it is missing) and text.
    float value(const std::string& path) {
        Data* data = entry(path);
        EXPECT_NE(data, nullptr) << path;
        return data ? data->value(system) : std::numeric_limits<float>::quiet_NaN();
    }
    std::string text(const std::string& path) {
        EXPECT_NE(entry(path), nullptr) << path;
        return gw::menu::get(system, entry(path));
    }

    tarvos::test::HudWorld world;
};

}  // namespace quor::vyne::test
