#pragma once
// What the HUD pages are made of: the game's variables and functions named by their paths (placeholders the
// game's own replace when it published them before the load), the pages' own colours, values and styles in
// "HudContent/", and the widgets in transforms at their rectangles of the 800 x 600 menu space.
#include "menu/System.h"
#include "tools/demo/DemoHud.h"

#include <iterator>
#include <string>
#include <utility>

namespace quor::vyne {
class Data;
class Function;
class GwColorData;
class GwEditData;
class GwListBoxData;
class NameNode;
class Node;
class Style;
}  // namespace quor::vyne

namespace quor::tal2::tool {

struct HudRect {
    float x, y, width, height;
};

struct HudColour {
    float red, green, blue, alpha;
};

class HudBuilder {
public:
    // The pages' own colours, values and styles go in the content folder.
    explicit HudBuilder(vyne::System& system, std::string content = kDemoHudContent)
        : mSystem(system), mContent(std::move(content)) {}

    vyne::System& system() { return mSystem; }
    // False once a registration failed.
    bool ok() const { return mOk; }

    // The game's number, text, list or function of the path.
    vyne::Data* number(const char* path);
    vyne::Data* text(const char* path);
    // The game's narrow text of the path (a picture name, a typed password).
    vyne::Data* narrowText(const char* path);
    vyne::GwListBoxData* list(const char* path);
    vyne::GwEditData* editData(const char* path);
    vyne::Function* function(const char* path);
    // The pages' own colour or value of the name, in "HudContent/Colours" or "HudContent/Values".
    vyne::GwColorData* colour(const char* name, const HudColour& colour);
    vyne::Data* value(const char* name, float number);
    // The text style of the pages, in the menu font.
    vyne::Style* style();

    // A page of "HudPages/", its chain starting with the node (null: none yet).
    vyne::NameNode* page(const char* name, vyne::Node* first);
    // A chain: each node after the one before; the first.
    vyne::Node* chain(std::initializer_list<vyne::Node*> nodes);
    // The node in a transform at the rectangle.
    vyne::Node* at(const HudRect& rect, vyne::Node* node);
    // The rest of the chain is painted only while the game's variable equals the number.
    vyne::Node* when(const char* variable, float equals);
    // The node (with what follows it) in a whole-screen transform of its own, painted always or only while the
    // game's variable equals the number.
    vyne::Node* screen(vyne::Node* node);
    vyne::Node* shownWhen(const char* variable, float equals, vyne::Node* node);
    // The rest of the chain is there at all (painted, updated, reached by the pointer and the keys) only while
    // the game's variable equals the number; the node in a whole-screen transform so.
    vyne::Node* presentWhile(const char* variable, float equals);
    vyne::Node* presentWhen(const char* variable, float equals, vyne::Node* node);
    // The node in a whole-screen transform of its own, there at all only while the game's variable differs from
    // the number.
    vyne::Node* presentUnless(const char* variable, float number, vyne::Node* node);
    // Whether the game's variable equals the number, as data reading 1 or 0.
    vyne::Data* equals(const char* variable, float number);

    // Widgets.
    vyne::Node* gauge(const HudRect& rect, const char* value, const char* maximum, const char* picture,
        const char* back, const char* fill);
    vyne::Node* label(const HudRect& rect, const char* variable);
    // Fixed words, as the main menu's labels are.
    vyne::Node* words(const HudRect& rect, const char* text);
    vyne::Node* picture(const HudRect& rect, const char* name, const char* colourName = nullptr);
    vyne::Node* listBox(const HudRect& rect, const char* variable);
    // A button of the picture calling the game's function on Select.
    vyne::Node* button(const HudRect& rect, const char* picture, const char* function);
    // An edit box over the game's narrow text, in the menu font, drawn as a dark box with a light rim.
    vyne::Node* edit(const HudRect& rect, const char* variable);
    // The node (with what follows it) in a whole-screen transform, painted only while the game's list is empty.
    vyne::Node* shownWhenEmpty(const char* list, vyne::Node* node);
    // The picture the game's text names, asked for again on every update.
    vyne::Node* followedPicture(const HudRect& rect, const char* name);
    // A list whose rows the pointer picks, the game's function called on each pick.
    vyne::Node* pickList(const HudRect& rect, const char* variable, const char* picked, float rowHeight);
    // The rest of the chain shifted by the game's two numbers.
    vyne::Node* shifted(const char* x, const char* y);
    // The dot of the seat (from 0) of the game's occupied-vehicle data.
    vyne::Node* seatDot(const HudRect& rect, int seat);

private:
    template <class T>
    T* named(const char* path, T* object);

    vyne::System& mSystem;
    std::string mContent;
    vyne::Style* mStyle = nullptr;
    bool mOk = true;
};

// The pages, each registered in "HudPages/"; null when one could not be.
vyne::NameNode* hudMessagesPage(HudBuilder& hud);
// The chat line of the messages page: the game's two chat boxes (to all, to the team), each shown while it is open
// with what has been typed, under the chat messages.
vyne::Node* hudChatLine(HudBuilder& hud);
vyne::NameNode* hudSoldierPage(HudBuilder& hud);
vyne::NameNode* hudCrossHairPage(HudBuilder& hud);
vyne::NameNode* hudToolTipPage(HudBuilder& hud);
vyne::NameNode* hudRadioPage(HudBuilder& hud);
vyne::NameNode* hudSpawnPage(HudBuilder& hud, int team);
vyne::NameNode* hudScoreboardPage(HudBuilder& hud);
vyne::NameNode* hudTicketsPage(HudBuilder& hud);
vyne::NameNode* hudDebriefingPage(HudBuilder& hud);
vyne::NameNode* hudVehiclePage(HudBuilder& hud);
vyne::NameNode* hudWeaponPage(HudBuilder& hud);
vyne::NameNode* hudMapVotePage(HudBuilder& hud);
vyne::NameNode* hudVoteMessagePage(HudBuilder& hud);
vyne::NameNode* hudInGameMenuPage(HudBuilder& hud);

// Where the vehicle's icon and the map-vote list lie in the 800 x 600 menu space, and the list's row height.
inline constexpr HudRect kHudVehicleIcon{20, 305, 160, 80};
inline constexpr HudRect kHudMapVoteList{110, 110, 560, 300};
inline constexpr float kHudMapVoteRow = 20;
inline constexpr HudRect kHudVoteMapButton{570, 420, 100, 30};
// The spawn screen lies left of the full map's square (512 at (280, 30)), which takes every press inside it: its
// panel, its done button and its kits.
inline constexpr HudRect kHudSpawnPanel{8, 30, 264, 512};
inline constexpr HudRect kHudSpawnDone{144, 480, 120, 40};
// The menu over the game: its panel, and its buttons' left edge, first top and step (each 300 x 50).
inline constexpr HudRect kHudInGameMenuPanel{200, 150, 520, 300};
inline constexpr HudColour kHudInGameMenuColour{0.35f, 0.1f, 0.3f, 1.0f};
inline constexpr float kHudInGameMenuButtons = 400, kHudInGameMenuFirst = 220, kHudInGameMenuStep = 70;
// The kits the demo's teams have (kits/kits.con), by their numbers (0 scout to 4 engineer), a row each with its
// name beside its picture.
struct HudKit {
    int kit;
    const char* name;
};
inline constexpr HudKit kHudSpawnKits[] = {{1, "RIFLEMAN"}, {3, "MEDIC"}};
constexpr HudRect hudSpawnKit(int kit) {
    int row = 0;
    while (row + 1 < int(std::size(kHudSpawnKits)) && kHudSpawnKits[row].kit != kit)
        ++row;
    return {16, 40 + 72.0f * float(row), 64, 64};
}

}  // namespace quor::tal2::tool
