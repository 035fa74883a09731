#include "game/menu/options/ControlGroups.h"

#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"

namespace quor::gw::menu {

bool ControlGroupPage::registerMenuData() {
    if (!mSystem)
        return true;
    MenuPublisher publish(*mSystem);
    publish.data<vyne::FloatRefData>(mNames.folder, mNames.mouseSensitivity, &mMenuMouseSensitivity);
    if (*mNames.mouseInvert)
        publish.data<vyne::BoolRefData>(mNames.folder, mNames.mouseInvert, &mMouseInvert);
    if (*mNames.keyboardSensitivity)
        publish.data<vyne::FloatRefData>(mNames.folder, mNames.keyboardSensitivity, &mKeyboardSensitivity);
    return true;
}

}  // namespace quor::gw::menu
