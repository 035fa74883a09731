// The menu over a running game: Escape puts it up and the root marks it shown ("IsMainMenu") about a second later;
// the HUD's update, which runs again once Escape closes it, takes the mark away. The pointer stays hidden over the
// game, so its buttons are a tabstop list that the arrows move through and Enter presses: the score board, the map
// vote and "Disconnect", which leaves the game (a hosted game or a skirmish relaunches into the page it came from).
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenuNodes.h"

namespace quor::tal2::tool {

using namespace vyne;

NameNode* hudInGameMenuPage(HudBuilder& hud) {
    System& system = hud.system();
    Function* ok = hud.function("Sound/PlayMenuOk");
    const char* called[] = {"Kit/ScoreboardSpawnInterface", "Kit/MapVotingInterface", "Join/Disconnect/Disconnect"};
    const char* titles[] = {"SCORE BOARD", "MAP VOTE", "DISCONNECT"};
    std::vector<Row> buttons;
    std::vector<Node*> labels;
    for (int i = 0; i < 3; ++i) {
        buttons.push_back({button(system, {ok, nullptr, nullptr, nullptr, hud.function(called[i])}), true});
        labels.push_back(hud.words({kHudInGameMenuPanel.x + 20, kHudInGameMenuFirst + kHudInGameMenuStep * float(i) + 15,
                                       160, 30},
            titles[i]));
    }
    const HudRect& panel = kHudInGameMenuPanel;
    // An untextured face in one solid colour, so that the panel shows it whole.
    auto* face = new EffectNode(new ColorEffect(kHudInGameMenuColour.red, kHudInGameMenuColour.green,
        kHudInGameMenuColour.blue, kHudInGameMenuColour.alpha));
    face->setNextNode(0, new PictureNode());
    return hud.page("InGameMenu",
        hud.chain({hud.at(panel, face),
            hud.words({panel.x + 20, panel.y + 20, 300, 30}, "ESC: RESUME"), labels[0], labels[1], labels[2],
            hud.screen(rows(buttons, kHudInGameMenuButtons, kHudInGameMenuFirst, kHudInGameMenuStep))}));
}

}  // namespace quor::tal2::tool
