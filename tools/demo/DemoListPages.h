#pragma once
// The front-end pages of the demo's root menu that pick from a list, each one interface of the path node "Path":
// the skirmish page (levels, the picked one's picture, start), the campaign page (levels reached, the picked
// one's statistics and picture, start, new campaign) and the custom-game page (the mods, the picked one's
// information and web address, switch to it, open its page). Each has a button back to the main menu, Back
// anywhere on it does the same, and the main menu opens it by its button or after a relaunch into its number.
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenuNodes.h"

#include <vector>

namespace quor::vyne {
class Function;
class NameNode;
class Node;
class PathNode;
class System;
}  // namespace quor::vyne

namespace quor::tal2::tool {

struct DemoPageButton {
    const char* words;
    const char* function;  // the game's function the button calls
};

struct DemoListPage {
    const char* name;      // the page's name node
    const char* title;
    float back[3];         // the backdrop's colour
    int relaunch;          // the page's "+goToInterface" number
    const char* opening;   // the game's function that fills the page when it opens
    const char* list;      // the list the pointer picks from, and the function each pick calls
    const char* picked;
    const char* details;   // a list showing the picked row's details, or none
    const char* picture;   // the game's text naming the picked row's picture, or none
    const char* texts[2];  // the game's texts shown below the list, or none
    const char* confirm;   // the game's number that is 1 while a second press is asked for, or none
    DemoPageButton buttons[2];  // besides the one back, which comes last; an empty one is left out
    const char* startOver = nullptr;  // the game's number that is 1 while a new start is asked for, or none
    // The single-player settings' prefix ("Skirmish/Skirmish": the page's AI skill, bot ratio, ticket ratio, lives
    // and overall difficulty), shown below the list with the side, or none.
    const char* settings = nullptr;
};

inline constexpr DemoListPage kDemoSkirmishPage{"SkirmishMenu", "SKIRMISH", {0.1f, 0.25f, 0.2f}, 0,
    "Skirmish/InitSkirmish", "Skirmish/SkirmishLevelsList", "Skirmish/SelectSkirmishLevel", nullptr,
    "Skirmish/SkirmishMap", {nullptr, nullptr}, "Skirmish/ShowSkirmishDisconnectConfirm",
    {{"START", "Skirmish/StartSkirmish"}, {nullptr, nullptr}}, nullptr, "Skirmish/Skirmish"};
inline constexpr DemoListPage kDemoCampaignPage{"CampaignMenu", "CAMPAIGN", {0.3f, 0.2f, 0.1f}, 1,
    "Campaign/InitCampaign", "Campaign/CampaignLevelsList", "Campaign/SelectCampaignLevel",
    "Campaign/CampaignStatisticsList", "Campaign/CampaignMap", {nullptr, nullptr}, nullptr,
    {{"START", "Campaign/StartCampaign"}, {"NEW CAMPAIGN", "Campaign/NewCampaign"}},
    "Campaign/ShowCampaignConfirm", "Campaign/Campaign"};
inline constexpr DemoListPage kDemoCustomGamePage{"CustomGameMenu", "CUSTOM GAME", {0.25f, 0.1f, 0.3f}, 8,
    "CustomGame/InitCustomGame", "CustomGame/CustomGameList", "CustomGame/SelectCustomGame", nullptr, nullptr,
    {"CustomGame/CustomGameInfo", "CustomGame/CustomGameUrl"}, "CustomGame/ShowCustomGameDisconnectConfirm",
    {{"ACTIVATE", "CustomGame/ActivateCustomGame"}, {"WEB PAGE", "CustomGame/VisitWebPage"}}};

// Where the parts lie in the 800 x 600 menu space, and the list's row height.
inline constexpr HudRect kDemoPageList{120, 90, 400, 180};
inline constexpr float kDemoPageRow = 30;
inline constexpr HudRect kDemoPagePicture{540, 90, 200, 150};
inline constexpr HudRect kDemoPageDetails{120, 280, 560, 100};
// A details list reaches up beside the list's last rows, so that all eight rows of a mission's statistics show
// above the buttons.
inline constexpr HudRect kDemoPageDetailsList{120, 262, 560, 126};
// Beside the settings, which take the left of the page below the list.
inline constexpr HudRect kDemoPageDetailsBesideSettings{330, 262, 450, 126};

// A page's column of buttons, top down from (x, y) step units apart, each with its words left of it at wordsX
// (wordsWidth wide), and BACK last, which does what Back anywhere on the page does (leave); then the page's chain
// linked. An empty button is left out; false when a node was not made.
struct DemoButtonColumn {
    float wordsX, wordsWidth, x, y, step;
};
// Rows given after BACK (with their places) and nodes chained after all rows come last.
bool finishDemoPage(HudBuilder& hud, std::vector<vyne::Node*>& chain, const std::vector<DemoPageButton>& buttons,
    const DemoButtonColumn& column, const Press& leave, vyne::NameNode* page, const std::vector<Row>& moreRows = {},
    const std::vector<vyne::Node*>& over = {});

// The single-player settings of the prefix as a column of buttons below the list, at the left edge, each stepping
// its setting through its menu values on a press, its name and value on it (in over); the side first, the overall
// difficulty below them.
void demoSinglePlayerSettings(
    HudBuilder& hud, const char* prefix, vyne::Function* sound, std::vector<Row>& rows, std::vector<vyne::Node*>& over);

// The page's nodes after its name node; false when one cannot be registered.
bool buildDemoListPage(vyne::System& system, const DemoListPage& made, vyne::NameNode* page, vyne::PathNode* path,
    vyne::Function* sound, vyne::NameNode* back);

}  // namespace quor::tal2::tool
