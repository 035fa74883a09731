#include "tools/demo/DemoListPages.h"

#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"
#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoMenuNodes.h"

#include <vector>

namespace quor::tal2::tool {

using namespace vyne;

namespace listPage {

// The buttons below the details, top down, with the words left of them.
constexpr float kButtonsX = 360, kButtonsY = 390, kButtonStep = 65;

}  // namespace listPage

bool buildDemoListPage(System& system, const DemoListPage& made, NameNode* page, PathNode* path, Function* sound,
    NameNode* back) {
    using namespace listPage;
    HudBuilder hud(system);
    std::vector<Node*> chain;
    chain.push_back(demoForgetsRelaunch(system));
    auto* fill = new EffectNode(new ColorEffect(made.back[0], made.back[1], made.back[2], 1.0f));
    fill->setNextNode(0, new PictureNode());
    chain.push_back(hud.screen(fill));
    chain.push_back(hud.words({120, 30, 300, 30}, made.title));
    chain.push_back(hud.pickList(kDemoPageList, made.list, made.picked, kDemoPageRow));
    if (made.picture)
        chain.push_back(hud.followedPicture(kDemoPagePicture, made.picture));
    if (made.details)
        chain.push_back(hud.listBox(made.settings ? kDemoPageDetailsBesideSettings : kDemoPageDetailsList, made.details));
    for (int i = 0; i < 2; ++i)
        if (made.texts[i])
            chain.push_back(
                hud.label({kDemoPageDetails.x, kDemoPageDetails.y + 40 * float(i), 560, 30}, made.texts[i]));
    // With a game running the first press only asks; the text says what the second does (beside the settings
    // when the page has them).
    if (made.confirm)
        chain.push_back(hud.shownWhen(made.confirm, 1,
            hud.words({made.settings ? kButtonsX : 120, 355, 420, 30}, "PRESS AGAIN TO LEAVE THE GAME")));
    // A new campaign over a saved one, or a start of a finished one, asks first: the text says how to go on.
    if (made.startOver)
        chain.push_back(
            hud.shownWhen(made.startOver, 1, hud.words({300, 30, 480, 30}, "PRESS NEW CAMPAIGN TO START OVER")));
    const Press leave{sound, nullptr, back, path};
    std::vector<Row> settings;
    std::vector<Node*> over;
    if (made.settings)
        demoSinglePlayerSettings(hud, made.settings, sound, settings, over);
    // Beside the settings the buttons carry their words.
    const float wordsX = made.settings ? kButtonsX + 10 : 120;
    return finishDemoPage(hud, chain, {made.buttons[0], made.buttons[1]},
        {wordsX, 220, kButtonsX, kButtonsY, kButtonStep}, leave, page, settings, over);
}

bool finishDemoPage(HudBuilder& hud, std::vector<Node*>& chain, const std::vector<DemoPageButton>& buttons,
    const DemoButtonColumn& column, const Press& leave, NameNode* page, const std::vector<Row>& moreRows,
    const std::vector<Node*>& over) {
    System& system = hud.system();
    std::vector<Row> rowsMade;
    // The words after the buttons, so that words on a button show over its face.
    std::vector<Node*> words;
    float y = column.y;
    for (const DemoPageButton& shown : buttons) {
        if (!shown.words)
            continue;
        words.push_back(hud.words({column.wordsX, y + 15, column.wordsWidth, 30}, shown.words));
        rowsMade.push_back({button(system, {hud.function(shown.function)}), true});
        y += column.step;
    }
    words.push_back(hud.words({column.wordsX, y + 15, column.wordsWidth, 30}, "BACK"));
    rowsMade.push_back({button(system, leave), true});
    rowsMade.insert(rowsMade.end(), moreRows.begin(), moreRows.end());
    chain.push_back(hud.screen(rows(rowsMade, column.x, column.y, column.step)));
    chain.insert(chain.end(), words.begin(), words.end());
    chain.insert(chain.end(), over.begin(), over.end());
    if (!chain.front() || !page || !hud.ok())
        return false;
    linkPage(system, *page, leave, chain);
    return true;
}

}  // namespace quor::tal2::tool
