// The main menu's reason box: the error the front end came back with (a lost or refused connection, a kick with
// the server's words) in a box above the buttons, right of the title, while the root shows its error or large
// error dialog. It covers no button, and the next dialog replaces it. Its fixed heading comes first: a game text
// drawn straight after the untextured face shows nothing.
#include "game/menu/widgets/GwTextNode.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/PictureNode.h"
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoHudBuilder.h"

namespace quor::tal2::tool {

using namespace vyne;

namespace {

// An untextured face of the box's colour.
Node* face(HudBuilder& hud) {
    auto* shown = new EffectNode(new ColorEffect(kDemoReasonColour[0], kDemoReasonColour[1], kDemoReasonColour[2], 1.0f));
    shown->setNextNode(0, new PictureNode());
    return hud.at(kDemoReasonBox, shown);
}

}  // namespace

Node* demoReasonBox(System& system, Node* next) {
    HudBuilder hud(system);
    auto* words = new GwTextNode();
    words->string = hud.narrowText("InfoErrorMessage/BigErrorText");
    words->type = hud.value("Plain", 0);
    words->style = hud.style();
    Node* box = hud.chain({hud.shownWhen("InfoErrorMessage/ShowErrorText", 1,
                               hud.chain({face(hud), hud.words(kDemoReasonHeading, "ERROR"),
                                   hud.label(kDemoReasonLine, "InfoErrorMessage/ErrorText")})),
        hud.shownWhen("InfoErrorMessage/ShowBigErrorText", 1,
            hud.chain({face(hud), hud.words(kDemoReasonHeading, "ERROR"),
                hud.label(kDemoReasonTitle, "InfoErrorMessage/BigErrorTitle"), hud.at(kDemoReasonLine, words)})),
        next});
    return hud.ok() ? box : nullptr;
}

}  // namespace quor::tal2::tool
