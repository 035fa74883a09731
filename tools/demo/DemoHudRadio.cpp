// The radio's HUD page: shown only while the radio menu is open (its category is not 0), the category list or the
// open category's messages, each line led by the name of the key that sends it.
#include "menu/NameNode.h"
#include "tools/demo/DemoHudBuilder.h"

#include <string>

namespace quor::tal2::tool {

using namespace vyne;

namespace {

constexpr int kKeys = 8;
// What each key does in the category list (category 8) and in each category's page (1 to 7); null for a key the
// page gives nothing. The control points' page names the level's points, which the radio publishes.
constexpr const char* kControlPoint = "";
constexpr const char* kLines[9][kKeys] = {
    {},
    {"Roger", "Negative", nullptr, nullptr, nullptr, nullptr, nullptr, "Back"},
    {"Need pickup", "Need reinforcements", "Need anti-tank support", "Need naval support", "Need air support",
        "Artillery ready", "Need APC support", "Back"},
    {"Armor spotted", "Infantry spotted", "Unit spotted", "Ship spotted", "Submarine spotted", "Airplane spotted",
        "Scout spotted", "Back"},
    {kControlPoint, kControlPoint, kControlPoint, "The nearest point", kControlPoint, kControlPoint, kControlPoint,
        "Back"},
    {nullptr, nullptr, "Defending", "Attacking", "Roger", "Negative", nullptr, "Back"},
    {"Wait", "Fire", "Hold fire", "Fire in the hole", "Medic", "Take cover", "Bail out", "Back"},
    {"Cover me", "Hold position", "Go for the enemy flag", "Fall back", "Stick together", "Follow me", "Go", "Back"},
    {"Answers", "Requests", "Spotted", "Control points", "Status", "Orders", "Squad orders", "Close"},
};

// The page of one category: a line a key with a text.
Node* radioLines(HudBuilder& hud, int category) {
    Node* lines = nullptr;
    int controlPoint = 0;
    for (int key = 1; key <= kKeys; ++key) {
        const char* text = kLines[category][key - 1];
        // The control points' lines 1 to 3 and 5 to 7 are the level's first six points.
        const bool point = text == kControlPoint;
        if (point)
            ++controlPoint;
        if (!text)
            continue;
        const float top = 204 + 18.0f * float(key - 1);
        const std::string keyName = "Radio/Key/RadioKey" + std::to_string(key);
        Node* says = point ? hud.label({74, top, 190, 16},
                                 ("Radio/ControlPoint/ControlPointCoordinate" + std::to_string(controlPoint)).c_str())
                           : hud.words({74, top, 190, 16}, text);
        lines = hud.chain({lines, hud.label({20, top, 50, 16}, keyName.c_str()), says});
    }
    return hud.shownWhen("Radio/RadioCategory", float(category), lines);
}

}  // namespace

NameNode* hudRadioPage(HudBuilder& hud) {
    Node* pages = nullptr;
    for (int category = 1; category <= 8; ++category)
        pages = hud.chain({pages,
            hud.shownWhen("Radio/RadioCategory", float(category),
                hud.chain({hud.picture({10, 180, 260, 172}, "Ammobar_soldier_panel_64x64.tga", "Panel"),
                    hud.words({20, 184, 240, 16}, category == 8 ? "RADIO" : kLines[8][category - 1])})),
            radioLines(hud, category)});
    return hud.page("Radio", hud.chain({hud.when("Radio/ShowRadioIcons", 1), pages}));
}

}  // namespace quor::tal2::tool
