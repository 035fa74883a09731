#include "tools/demo/DemoFrontMenus.h"
#include "tools/demo/DemoPointerPicture.h"

#include "core/Debug.h"
#include "game/menu/PreloadedPictures.h"
#include "menu/ActionNode.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/Function.h"
#include "menu/NameNode.h"
#include "menu/OperatorData.h"
#include "menu/PathAction.h"
#include "menu/PathNode.h"
#include "menu/PictureNode.h"
#include "menu/System.h"
#include "menu/TransformNode.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "tools/content/TextureFileWriter.h"
#include "tools/demo/DemoCreateGamePage.h"
#include "tools/demo/DemoListPages.h"
#include "tools/demo/DemoFilterPanel.h"
#include "tools/demo/DemoLanPage.h"
#include "tools/demo/DemoHudBuilder.h"
#include "tools/demo/DemoMenu.h"
#include "tools/demo/DemoMenuNodes.h"
#include "tools/demo/DemoOptionsMenus.h"
#include "tools/demo/DemoParts.h"
#include "tools/demo/DemoServerBrowser.h"
#include "tools/demo/DemoMenuSystem.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::tool {

namespace {

using namespace vyne;

// The main menu's backdrop and the loading screen's, as the screen's centre shows them.
constexpr float kMainBack[] = {0.1f, 0.15f, 0.35f};
constexpr float kLoadBack[] = {0.15f, 0.3f, 0.1f};
// The front-end pages a button each: skirmish, campaign, create game, internet, LAN, custom game, options.
constexpr float kFirstRow = 100, kRowStep = 60;
constexpr const char* kPageTitles[] = {"SKIRMISH", "CAMPAIGN", "HOST GAME", "INTERNET", "LAN", "CUSTOM GAME", "OPTIONS"};
constexpr int kPageButtons = 7;

// The node in the rectangle, in front of the node that follows it.
TransformNode* place(Node* content, float x, float y, float width, float height, Node* next = nullptr) {
    auto* made = new TransformNode();
    made->position() = {x, y};
    made->size() = {width, height};
    made->setNextNode(1, content);
    made->setNextNode(0, next);
    return made;
}

// The whole screen in one colour.
Node* backdrop(const float (&colour)[3], Node* next) {
    auto* fill = new EffectNode(new ColorEffect(colour[0], colour[1], colour[2], 1.0f));
    fill->setNextNode(0, new PictureNode());
    return place(fill, 0, 0, 800, 600, next);
}

TextNode* text(const char* words) {
    auto* made = new TextNode();
    made->string = new StringData(words);
    return made;
}

// A function or data the root publishes, registered here when no other menu of the file did.
template <class T, class... Args>
T* shared(System& system, const char* group, const char* name, Args... args) {
    const std::string path = group ? std::string(group) + "/" + name : std::string(name);
    if (Object* found = system.findNamedObject(path.c_str()))
        return static_cast<T*>(found);
    if constexpr (std::is_base_of_v<Function, T>)
        return static_cast<T*>(system.registerFunction(new T(args..., name), group));
    else
        return static_cast<T*>(system.registerData(new T(args..., name), group));
}

NameNode* named(System& system, const char* name, Node* first) {
    auto* made = new NameNode(name);
    made->setNextNode(0, first);
    return system.registerObject(made, nullptr) ? made : nullptr;
}

// The main menu's opening: half a second after it shows, "InitEffect" becomes 2 and the pointer shows.
Node* opening(Data* initEffect, Node* next) {
    auto* set = new SetVariableAction();
    set->variable = initEffect;
    set->data = new IntData(2);
    auto* wait = new TimeoutActionNode();
    wait->timeout = 0.5f;
    wait->action = set;
    wait->setNextNode(0, next);
    return wait;
}

// The main menu's pages, in the order of their buttons: each list page's press, the internet button's (the filter
// panel), the LAN button's (the LAN page), the options button's, and what a relaunch into a list page opens.
struct FrontPages {
    Press skirmish, campaign, internet, lan, customGame, options;
    std::vector<std::pair<const DemoListPage*, NameNode*>> listPages;
    PathNode* path;
    // The create-game page's button and page.
    Press createGame{};
    NameNode* createGamePage = nullptr;
};

NameNode* mainMenu(System& system, Function* ok, Function* exit, Data* version, Data* initEffect,
    const FrontPages& pages) {
    TextNode* versionText = new TextNode();
    versionText->string = version;
    // The labels left of the buttons, the last one's the exit's; then what a relaunch into a page opens.
    Node* relaunched = demoOpenedByRelaunch(system, kDemoCreateGameInterface, pages.path, pages.createGamePage);
    if (!relaunched)
        return nullptr;
    // The browsers a joined game is left to (and a cancelled join relaunches into), while no game starts (a join
    // from the command line names its browser too, and goes on to the loading screen); then the list pages.
    struct Opened {
        int number;
        NameNode* page;
        bool whileNoGameStarts;
    };
    std::vector<Opened> opened{
        {kDemoInternetJoinInterface, pages.internet.push, true}, {kDemoLanJoinInterface, pages.lan.push, true}};
    for (const auto& [made, page] : pages.listPages)
        opened.push_back({made->relaunch, page, false});
    for (const auto& [number, page, whileNoGameStarts] : opened) {
        Node* opens = demoOpenedByRelaunch(system, number, pages.path, page, whileNoGameStarts);
        if (!opens)
            return nullptr;
        opens->setNextNode(0, relaunched);
        relaunched = opens;
    }
    // Back on the main menu, no browser scans.
    HudBuilder hud(system);
    Node* reason = demoReasonBox(system, relaunched);
    if (!reason)
        return nullptr;
    Node* shown = demoMultiplayerMenu(hud, kDemoMainMenuNumber);
    shown->setNextNode(0, reason);
    relaunched = shown;
    // While the game asks for a profile the main menu names the current one.
    Node* profile = demoMainMenuProfile(system);
    if (!profile)
        return nullptr;
    profile->setNextNode(0, relaunched);
    Node* labels = place(text("EXIT"), 120, kFirstRow + kPageButtons * kRowStep + 15, 200, 30, profile);
    for (int i = kPageButtons - 1; i >= 0; --i)
        labels = place(text(kPageTitles[i]), 120, kFirstRow + kRowStep * float(i) + 15, 200, 30, labels);
    Node* buttons =
        rows({{button(system, pages.skirmish), true}, {button(system, pages.campaign), true},
                 {button(system, pages.createGame), true}, {button(system, pages.internet), true},
                 {button(system, pages.lan), true}, {button(system, pages.customGame), true},
                 {button(system, pages.options), true}, {button(system, {exit}), true}},
            360, kFirstRow, kRowStep);
    Node* title = place(text("TARVOS"), 120, 30, 300, 30, place(versionText, 120, 60, 400, 30, labels));
    return named(system, "TarvosMenu", opening(initEffect, backdrop(kMainBack, place(buttons, 0, 0, 800, 600, title))));
}

}  // namespace

// A relaunch into a page ("+goToInterface 8") leaves "Navigate" at its number: while it is, the main menu moves
// the path node to the page, which forgets the number once it shows (the root may show the main menu again
// after the number came), so that the page's back button comes home.
Node* demoOpenedByRelaunch(System& system, int number, PathNode* path, NameNode* page, bool whileNoGameStarts) {
    HudBuilder hud(system);
    auto* move = new SetPathAction(path, page);
    move->inTime = move->outTime = kDemoPageTime;
    auto* shown = new CullVariableActionNode();
    shown->variable = hud.equals("Navigate", float(number));
    if (whileNoGameStarts) {
        auto* both = new AndData();
        both->mData1 = shown->variable;
        both->mData2 = hud.equals("StartingGame", -1.0f);
        shown->variable = both;
    }
    shown->action = move;
    return hud.ok() ? shown : nullptr;
}

Node* demoForgetsRelaunch(System& system) {
    HudBuilder hud(system);
    auto* forget = new SetVariableAction();
    forget->variable = hud.number("Navigate");
    forget->data = new IntData(-1);
    auto* always = new CullVariableActionNode();
    always->action = forget;
    return hud.ok() ? always : nullptr;
}

bool buildDemoFrontMenus(System& system) {
    Function* ok = shared<Function>(system, "Sound", "PlayMenuOk");
    Function* exit = shared<Function>(system, "Exit", "Exit");
    Data* version = shared<StringData>(system, nullptr, "Version", "");
    Data* initEffect = shared<IntData>(system, nullptr, "InitEffect", -1);
    // The root's page number, which it starts at -1 (no page asked for).
    Data* navigate = shared<FloatData>(system, nullptr, "Navigate", -1.0f);
    if (!ok || !exit || !version || !initEffect || !navigate)
        return false;
    auto* path = new PathNode();
    path->setName("Path");
    auto* filter = new NameNode(kDemoFilterMenu);
    auto* servers = new NameNode(kDemoServerMenu);
    auto* lan = new NameNode(kDemoLanMenu);
    auto* options = new NameNode(kDemoOptionsMenu);
    if (!system.registerObject(path, nullptr) || !system.registerObject(filter, nullptr) ||
        !system.registerObject(servers, nullptr) || !system.registerObject(lan, nullptr) ||
        !system.registerObject(options, nullptr))
        return false;
    HudBuilder hud(system);
    FrontPages pages{{ok}, {ok}, {ok, nullptr, filter, path, hud.function("Join/Internet/StartInternetJoin")},
        {ok, nullptr, lan, path, hud.function("Join/Lan/StartLanJoin")}, {ok}, {ok, nullptr, options, path}, {}, path};
    Press* presses[] = {&pages.skirmish, &pages.campaign, &pages.customGame};
    const DemoListPage* made[] = {&kDemoSkirmishPage, &kDemoCampaignPage, &kDemoCustomGamePage};
    for (int i = 0; i < 3; ++i) {
        auto* page = new NameNode(made[i]->name);
        if (!system.registerObject(page, nullptr))
            return false;
        *presses[i] = {ok, nullptr, page, path, hud.function(made[i]->opening)};
        pages.listPages.push_back({made[i], page});
    }
    pages.createGamePage = new NameNode(kDemoCreateGameMenu);
    if (!system.registerObject(pages.createGamePage, nullptr))
        return false;
    pages.createGame = {ok, nullptr, pages.createGamePage, path, hud.function(kDemoCreateGameOpening)};
    NameNode* menu = mainMenu(system, ok, exit, version, initEffect, pages);
    if (!menu || !hud.ok() || !buildDemoFilterPanel(system, filter, path, ok, menu, servers) ||
        !buildDemoServerBrowser(system, servers, path, ok, menu) || !buildDemoLanPage(system, lan, path, ok, menu) ||
        !buildDemoOptionsMenu(system, options, path, ok, menu))
        return false;
    for (const auto& [page, node] : pages.listPages)
        if (!buildDemoListPage(system, *page, node, path, ok, menu))
            return false;
    if (!buildDemoCreateGamePage(system, pages.createGamePage, path, ok, menu))
        return false;
    path->setNextNode(0, menu);
    NameNode* root = named(system, kDemoRootMenu, path);
    Node* loadScreen = demoLoadScreen(system);
    NameNode* load =
        named(system, kDemoLoadMenu, backdrop(kLoadBack, place(text("LOADING"), 340, 40, 200, 40, loadScreen)));
    return root && loadScreen && load;
}

// The root menu's files.
bool DemoParts::addFrontMenus(DemoMenuSystem& system) {
    if (buildDemoFrontMenus(system))
        return true;
    debugError() << "demo root: the front-end menus cannot be made: " << system.printed();
    return false;
}

// A flat picture for each name the root menu loads ahead that the root lacks (the HUD's own come first), and the
// pointer's arrow.
bool DemoParts::addPreloadedPictures() {
    content::TgaImage flat;
    flat.width = flat.height = 4;
    flat.texels = std::string(3 * 16, '\x80');
    const std::string tga = content::writeTga(flat);
    // One DXT1 block of a mid grey.
    const std::string dds =
        content::writeDds({4, 4, 0, 1, "DXT1", 0, 0, false, std::string("\x10\x84\x10\x84\0\0\0\0", 8)});
    std::vector<std::string> names = quor::gw::menu::mainMenuPictures();
    for (const std::string& name : quor::gw::menu::inGamePictures())
        names.push_back(name);
    for (const std::string& name : serverListPictures())
        names.push_back(name);
    const std::string pointer = spelledAsRoot(std::string(kDemoMenuFolder) + "Texture/mouse_s2.tga");
    bool added = hasFile(pointer) || addFile(pointer, demoPointerTga());
    for (const std::string& name : names) {
        const std::string path = spelledAsRoot(std::string(kDemoMenuFolder) + "Texture/" + name);
        if (!hasFile(path))
            added = addFile(path, name.ends_with(".dds") ? dds : tga) && added;
    }
    return added;
}

}  // namespace quor::tal2::tool
