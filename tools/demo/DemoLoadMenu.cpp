// The demo's loading screen below its title: the level's loading picture and name, the bar of the percent
// loaded, the hint how to cancel, and the two boxes a join may raise: the password box (an edit box over the
// typed password with a button to join and one to cancel) and the failed-to-join box with its button.
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenu.h"

namespace quor::tal2::tool {

vyne::Node* demoLoadScreen(vyne::System& system) {
    HudBuilder hud(system, kDemoLoadContent);
    hud.colour("BarBack", {0.3f, 0.2f, 0.1f, 1.0f});
    hud.colour("BarFill", {0.2f, 0.8f, 0.4f, 1.0f});
    hud.colour("Box", {0.1f, 0.1f, 0.3f, 1.0f});
    hud.value("LoadMaximum", 100.0f);
    const std::string maximum = std::string(kDemoLoadContent) + "/Values/LoadMaximum";
    vyne::Node* screen = hud.chain({
        hud.followedPicture({250, 100, 300, 225}, "Load/LoadPicture"),
        hud.label({250, 340, 300, 30}, "Load/LevelName"),
        hud.gauge(kDemoLoadBar, "Load/LoadPercent", maximum.c_str(), kDemoBarPicture, "BarBack", "BarFill"),
        hud.label({250, 460, 300, 30}, "Briefing/EscapeToCancel"),
        hud.shownWhen("Password/ShowPassword", 1,
            hud.chain({hud.picture(kDemoPasswordBox, kDemoBarPicture, "Box"),
                hud.edit(kDemoPasswordEdit, "Password/NewPassword"),
                hud.button(kDemoPasswordJoin, kDemoBarPicture, "Password/JoinPassword"),
                hud.button({430, 300, 100, 30}, kDemoBarPicture, "Password/CancelPassword")})),
        hud.shownWhen("Join/ShowFailedToJoin", 1,
            hud.chain({hud.picture(kDemoPasswordBox, kDemoBarPicture, "Box"),
                hud.button({350, 300, 100, 30}, kDemoBarPicture, "Join/FailedToJoin")})),
    });
    return hud.ok() ? screen : nullptr;
}

}  // namespace quor::tal2::tool
