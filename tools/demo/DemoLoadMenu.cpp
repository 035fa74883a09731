// The demo's loading screen below its title: the level's loading picture and name, the bar of the percent
// loaded, the hint how to cancel, and the two boxes a join may raise: the password box (an edit box over the
// typed password with a button to join and one to cancel) and the failed-to-join box with its button. A campaign
// mission first shows its briefing (the side's text and objectives) with a button that loads it. Once the
// level has loaded, the information screen the game asks for: the game type and a button into the game.
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenu.h"
#include "tools/demo/DemoMenuNodes.h"

#include "menu/ActionNode.h"
#include "menu/ChainNodes.h"
#include "menu/engine/CullVariableNode.h"
#include "menu/OperatorData.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"

namespace quor::tal2::tool {

namespace loadScreen {

// The loading screen's states the information screen follows: asked for, open, closed.
constexpr float kInfoAsked = 5, kInfoOpen = 4, kInfoClosed = 3;
// The states of a campaign mission's loading screen: prepared, and loading once the player started it.
constexpr float kCampaignPrepared = 0, kCampaignLoading = 2;

vyne::Action* setTo(vyne::Data* variable, int value) {
    auto* set = new vyne::SetVariableAction();
    set->variable = variable;
    set->data = new vyne::IntData(value);
    return set;
}

// Asked for, the screen opens at once (it has no transition of its own): open, and the transition over.
vyne::Node* opensInfoScreen(HudBuilder& hud) {
    auto* actions = new vyne::ActionListAction();
    actions->actions().appendObject(hud.system(), setTo(hud.number("Load/LoadState"), int(kInfoOpen)));
    actions->actions().appendObject(hud.system(), setTo(hud.number("TransitionEffect"), 0));
    auto* asked = new vyne::CullVariableActionNode();
    asked->variable = hud.equals("Load/LoadState", kInfoAsked);
    asked->action = actions;
    return asked;
}

// A box over the loading screen while the data reads 1: two of the game's texts and one button, with its words
// left of it, that calls the game's function. The box and its button are there at all only then; the texts are
// painted apart from them, as the screen's other texts are (a text below the button's presence paints nothing).
vyne::Node* boxWithButton(HudBuilder& hud, vyne::Data* (*shown)(HudBuilder&), const char* first, const char* second,
    const char* words, const char* function) {
    auto* present = new vyne::CullNode();
    present->data = shown(hud);
    auto* painted = new vyne::CullVariableNode();
    painted->variable = shown(hud);
    painted->data = hud.value("Is1", 1);
    return hud.chain({hud.screen(hud.chain({present, hud.picture(kDemoInfoBox, kDemoBarPicture, "Box"),
                          hud.words({kDemoInfoBox.x + 15, kDemoInfoBox.y + 125, 70, 30}, words),
                          hud.screen(rows({{button(hud.system(), {hud.function(function)}), true}}, kDemoInfoPlay.x,
                              kDemoInfoPlay.y))})),
        hud.screen(hud.chain({painted, hud.label({kDemoInfoBox.x + 20, kDemoInfoBox.y + 20, 360, 30}, first),
            hud.label({kDemoInfoBox.x + 20, kDemoInfoBox.y + 60, 360, 30}, second)}))});
}

// Open, or closed by the game's own Enter while the loading screen still shows: the way into the game stays
// (which does nothing while the engine's load screen still shows).
vyne::Data* infoScreenShown(HudBuilder& hud) {
    auto* openOrClosed = new vyne::OrData();
    openOrClosed->mData1 = hud.equals("Load/LoadState", kInfoOpen);
    openOrClosed->mData2 = hud.equals("Load/LoadState", kInfoClosed);
    return openOrClosed;
}

// The campaign page prepares its mission in state 0: nothing loads until the player has read the briefing and
// pressed START. The mission then loads in state 2, the briefing still shown, and PLAY goes into it once it has.
vyne::Data* campaignBriefingShown(HudBuilder& hud) { return hud.equals("Load/LoadState", kCampaignPrepared); }
vyne::Data* campaignMissionShown(HudBuilder& hud) { return hud.equals("Load/LoadState", kCampaignLoading); }

vyne::Node* infoScreen(HudBuilder& hud) {
    return boxWithButton(hud, infoScreenShown, "InfoMenu/InfoMenuHeading", "InfoMenu/InfoMenuGameType", "PLAY",
        "StartSinglePlayer");
}

vyne::Node* campaignBriefing(HudBuilder& hud) {
    return hud.chain({boxWithButton(hud, campaignBriefingShown, "Briefing/BriefingText", "Briefing/ObjectivesText",
                          "START", "LoadSinglePlayer"),
        boxWithButton(hud, campaignMissionShown, "Briefing/BriefingText", "Briefing/ObjectivesText", "PLAY",
            "StartSinglePlayer")});
}

}  // namespace loadScreen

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
        loadScreen::campaignBriefing(hud),
        loadScreen::opensInfoScreen(hud),
        loadScreen::infoScreen(hud),
    });
    return hud.ok() ? screen : nullptr;
}

}  // namespace quor::tal2::tool
