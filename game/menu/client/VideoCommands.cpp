/*
 * Builds two console tables over the same global videoSettings pointer: one of write-only commands
 * and one with the font ratio, which can also be read. They are kept apart because the module's
 * list places the font ratio at its very end, away from the other video rows. Binding the
 * pointer's address rather than its value lets both tables be built before the video page exists.
 */
#include "game/api/IOptionsSettings.h"
#include "game/menu/client/OptionsCommands.h"

namespace quor::gw::menu {

const tal2::console::ConsoleTable& videoCommands() {
    using namespace tal2::console;
    using V = IVideoSettings;
    static const ConsoleTable table{
        tal2::SetConsoleClassDefaults("Game", 2),
        method("setShadows", on(&videoSettings, &V::setShadows)).dynamic(),
        method("setEnvironmentMapping", on(&videoSettings, &V::setEnvironmentMapping)).dynamic(),
        method("setDetailTexture", on(&videoSettings, &V::setDetailTexture)).dynamic(),
        method("setGraphicsQuality", on(&videoSettings, &V::setGraphicsQuality)).dynamic(),
        method("setMenuViewdistance", on(&videoSettings, &V::setMenuViewdistance)).dynamic(),
        method("setLightmaps", on(&videoSettings, &V::setLightmaps)).dynamic(),
        method("setEffectsQuality", on(&videoSettings, &V::setEffectsQuality)).dynamic(),
        method("setPerformance", on(&videoSettings, &V::setPerformance)).dynamic(),
        method("setRenderWhenSpawnMenu", on(&videoSettings, &V::setRenderWhenSpawnMenu)).dynamic(),
        method("setGameDisplayMode", on(&videoSettings, &V::setGameDisplayMode)).dynamic(),
    };
    return table;
}

// The module's last row.
const tal2::console::ConsoleTable& fontRatioCommands() {
    using namespace tal2::console;
    using V = IVideoSettings;
    // A property rather than a method, so it needs a getter and a setter, both reached through the
    // same pointer.
    static const ConsoleTable table{
        tal2::SetConsoleClassDefaults("Game", 2),
        property("fontRatio", on(&videoSettings, &V::getFontRatio), on(&videoSettings, &V::setFontRatio)).dynamic(),
    };
    return table;
}

}  // namespace quor::gw::menu
