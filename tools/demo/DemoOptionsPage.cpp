/*
 * Collects a page in three lists and joins them into one chain in painting order. The helpers for
 * settings and buttons only append to a PageNodes; fillBarPage then adds the foot bar, puts the
 * backdrop and title in front, and links the chain to the page's name node. The order of the lists
 * matters, since what comes later is painted over what came before.
 */
#include "tools/demo/DemoOptionsPage.h"

#include "game/menu/widgets/GwSliderNode.h"
#include "game/menu/widgets/GwTextNode.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/NameNode.h"
#include "menu/PictureNode.h"

namespace quor::tal2::tool::optionsMenus {

using namespace vyne;

namespace {

// An untextured picture of the colour.
Node* filled(float red, float green, float blue) {
    // The picture hangs under the effect as its next node, so the colour applies to it.
    auto* fill = new EffectNode(new ColorEffect(red, green, blue, 1.0f));
    fill->setNextNode(0, new PictureNode());
    return fill;
}

// An interval above 0 makes a slider of fixed steps, 0 a smooth one. Both kinds share the range,
// cursor and variable set below.
GwSlider* slider(HudBuilder& hud, const Setting& setting) {
    GwSlider* made = nullptr;
    if (setting.interval > 0) {
        auto* fixed = new GwFixedSliderNode();
        fixed->interval = setting.interval;
        made = fixed;
    } else {
        made = new GwSliderNode();
    }
    made->minimum = setting.minimum;
    made->maximum = setting.maximum;
    // The cursor an eighth of the track, or one step of it.
    const float range = setting.maximum - setting.minimum;
    // For a stepped slider this is the larger of half a step and an eighth of the range: 0 to 3 by
    // 1 gives 0.5, 0 to 10 by 1 gives 1.25. A smooth one takes the eighth.
    made->numberVisible = setting.interval > 0 && setting.interval * 4 >= range ? setting.interval / 2 : range / 8;
    made->value = hud.number(setting.variable);
    made->setNextNode(1, filled(0.9f, 0.9f, 0.9f));
    return made;
}

}  // namespace

// The dark track goes among the nodes and the slider among the controls, so the slider is painted
// over its track. The value's label names the same variable as the slider and so follows it. A
// smooth setting of 0 to 1 gets no label; the same range in steps does.
void addSettings(System&, HudBuilder& hud, PageNodes& page, const std::vector<Setting>& settings, float x, float y) {
    for (const Setting& setting : settings) {
        page.nodes.push_back(hud.words({x, y + 4, kSliderX - 10, 20}, setting.words));
        page.nodes.push_back(hud.at({x + kSliderX, y + 4, kSliderWidth, 16}, filled(0.25f, 0.25f, 0.25f)));
        page.controls.push_back({slider(hud, setting), true, x + kSliderX, y + 4, kSliderWidth, 16});
        // A smooth fraction (a sensitivity) shows by its slider alone: its value has nine decimals.
        if (setting.interval > 0 || setting.maximum > 1)
            page.over.push_back(dataLabel(hud, {x + kValueX, y + 4, 40, 20}, hud.number(setting.variable)));
        y += kSettingRow;
    }
}

// The words are centred for a height of 16: on a bar button 36 high at 550 they start at 560. They
// go in the list painted after the controls, or the button would cover them.
void addButton(System& system, HudBuilder& hud, PageNodes& page, const HudRect& rect, const Labelled& button) {
    page.controls.push_back({tool::button(system, button.press), true, rect.x, rect.y, rect.width, rect.height});
    page.over.push_back(hud.words({rect.x + 8, rect.y + (rect.height - 16) / 2, rect.width - 16, 16}, button.words));
}

// Buttons start at x 40, 210, 380 and 550; a fifth would run from 720 to 870, past the 800 wide
// menu space.
bool fillBarPage(System& system, HudBuilder& hud, NameNode* page, const float (&colour)[3], const char* title,
    PageNodes nodes, const std::vector<Labelled>& bar) {
    constexpr float kBarY = 550, kBarWidth = 150, kBarStep = 170;
    float x = 40;
    for (const Labelled& button : bar) {
        addButton(system, hud, nodes, {x, kBarY, kBarWidth, 36}, button);
        x += kBarStep;
    }
    std::vector<Node*> chain{backdrop(hud, colour), hud.words({40, 20, 400, 30}, title)};
    chain.insert(chain.end(), nodes.nodes.begin(), nodes.nodes.end());
    // The bar's buttons were appended last, so the tabstops reach them after the page's own
    // controls.
    chain.push_back(hud.screen(placedRows(nodes.controls)));
    chain.insert(chain.end(), nodes.over.begin(), nodes.over.end());
    // An empty bar is refused before its last button is read for Back.
    if (!page || !hud.ok() || bar.empty())
        return false;
    linkPage(system, *page, bar.back().press, chain);
    return true;
}

Node* dataLabel(HudBuilder& hud, const HudRect& rect, Data* shown) {
    auto* node = new GwTextNode();
    node->string = shown;
    node->type = hud.value("Plain", 0);
    node->style = hud.style();
    return hud.at(rect, node);
}

Node* dataWords(HudBuilder& hud, const HudRect& rect, Data* shown) {
    auto* node = new TextNode();
    node->string = shown;
    return hud.at(rect, node);
}

// A null result need not be tested at once: fillBarPage returns false for a null page.
NameNode* newPage(System& system, const char* name) {
    auto* page = new NameNode(name);
    return system.registerObject(page, nullptr) ? page : nullptr;
}

Node* backdrop(HudBuilder& hud, const float (&colour)[3]) {
    return hud.screen(filled(colour[0], colour[1], colour[2]));
}

}  // namespace quor::tal2::tool::optionsMenus
