#pragma once
// The root menu object over fake pages, options pages and lobby, with a menu system of the engine drawn headless
// (640 x 480 pixels for the whole menu space) over files in memory. The test's menu files: "Tarvos" holds the
// path node "Path" over four coloured interface children ("TarvosMenu", "InGame", "Map" and "LoadMenu"), the
// last three in the files "InGame" (itself the in-game child, holding "Map" in its bottom right corner and the
// "MapPath" node) and "LoadMenu". The system notes every file it opens.
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/hud/root/RootMenu.h"
#include "menu/ColorEffect.h"
#include "menu/EffectNode.h"
#include "menu/PathNode.h"
#include "menu/PictureNode.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakePages.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeShell.h"
#include "tests/fakes/FakeSound.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/CodeMenu.h"
#include "tests/support/menu/MenuPixels.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

// The engine's system as the pixel cases read it, noting the files it opens.
class NotingMenuSystem : public PixelMenuSystem {
public:
    quor::vyne::IStream* createIStream(const char* name) override {
        opened.push_back(name);
        return PixelMenuSystem::createIStream(name);
    }
    std::vector<std::string> opened;
};

// The interfaces' colours, 0 to 3; their bytes differ.
inline const quor::tal2::rend::Color32 kInterfaceColours[] = {quor::tal2::rend::Color32(200, 40, 20, 255),
    quor::tal2::rend::Color32(30, 180, 60, 255), quor::tal2::rend::Color32(40, 60, 210, 255),
    quor::tal2::rend::Color32(220, 200, 40, 255)};

class RootMenuTest : public quor::vyne::test::WidgetTest {
protected:
    RootMenuTest() {
        setupFake.log = &log;
        game->isClient = true;
    }
    ~RootMenuTest() override { root.reset(); }

    // The interface child: a named page painting its colour over the whole menu.
    static quor::vyne::NameNode* child(const char* name, int interface) {
        const quor::tal2::rend::Color32& c = kInterfaceColours[interface];
        auto* fill = new quor::vyne::EffectNode(
            new quor::vyne::ColorEffect(c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, 1.0f));
        fill->setNextNode(0, new quor::vyne::PictureNode());
        auto* page = new quor::vyne::NameNode(name);
        page->setNextNode(0, fill);
        return page;
    }
    // The three menu files; without "Path" when asked, and without "MapPath".
    void writeMenus(bool withPath = true, bool withMapPath = true) {
        quor::vyne::test::CodeMenu tarvos("Tarvos");
        quor::vyne::NameNode* mainMenu = tarvos.named("TarvosMenu", child("TarvosMenu", 0));
        if (withPath) {
            auto* path = tarvos.named("Path", new quor::vyne::PathNode());
            path->setNextNode(0, mainMenu);
            tarvos.append(path);
        } else {
            tarvos.append(mainMenu);
        }
        // The in-game file is its interface's child; the map's child lies in it.
        quor::vyne::test::CodeMenu inGame("InGame");
        inGame.place(inGame.named("InGameFill", child("InGameFill", 1)), 0, 0, 800, 600);
        inGame.place(inGame.named("Map", child("Map", 2)), 700, 500, 100, 100);
        if (withMapPath)
            inGame.place(inGame.named("MapPath", new quor::vyne::NameNode()), 0, 0, 800, 600);
        quor::vyne::test::CodeMenu load("LoadMenu");
        load.append(load.named("LoadScreen", child("LoadScreen", 3)));
        for (quor::vyne::test::CodeMenu* menu : {&tarvos, &inGame, &load})
            for (const auto& [name, bytes] : menu->save())
                pixels.file("menu/" + name, std::string(bytes.begin(), bytes.end()));
    }
    quor::gw::RootMenu::Services services() {
        quor::gw::RootMenu::Services made;
        made.makeSystem = [this] { return system = new NotingMenuSystem(); };
        made.host = &setupHost;
        made.pages = pages.makers();
        made.lobby = [this] { return std::make_unique<FakeLobby>(log); };
        made.openUrl = [this](const std::string& url) { log.push_back("open " + url); };
        made.sleepMs = [this](unsigned int ms) { log.push_back("sleep " + std::to_string(ms)); };
        return made;
    }
    quor::gw::RootMenu& make(quor::gw::RootMenu::Services made) {
        root = quor::gw::RootMenu::create(std::move(made));
        return *root;
    }
    quor::gw::RootMenu& make() { return make(services()); }
    // Loaded with the mask and painted once.
    quor::gw::RootMenu& started(unsigned int mask) {
        writeMenus();
        make();
        root->loadMenus(mask);
        root->paint(nullptr);
        return *root;
    }
    int opened(const std::string& name) const {
        return static_cast<int>(std::count(system->opened.begin(), system->opened.end(), name));
    }
    // The lines of the log that start with one of the prefixes.
    static CallLog logOf(const CallLog& all, std::initializer_list<const char*> prefixes) {
        CallLog kept;
        for (const std::string& line : all)
            for (const char* prefix : prefixes)
                if (line.rfind(prefix, 0) == 0) {
                    kept.push_back(line);
                    break;
                }
        return kept;
    }
    static CallLog logOf(const CallLog& all, const char* prefix) { return logOf(all, {prefix}); }
    int loads(const std::string& name) const {
        const std::vector<std::string>& all = root->getMenuFileLoads();
        return static_cast<int>(std::count(all.begin(), all.end(), name));
    }

    MenuPixels pixels{640, 480};
    CallLog log;
    FakeConsole console;
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    FakeSetup setupFake;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setupFake};
    quor::gw::SetupFrontEndHost setupHost{setupFake};
    CallLog soundLog;
    FakeSound sound{soundLog};
    ScopedSlot<quor::gw::ISoundEngine*> engineSlot{quor::gw::soundEngine, &sound};
    ScopedSlot<quor::tal2::world::ISoundObjectManager*> objectsSlot{quor::tal2::world::soundObjectManager, &sound};
    quor::tal2::SmartPtr<FakeGame> game{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, game.get()};
    FakePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
    FakeFrontEndPages pages{log};
    FakeOptionsPageFactory options{log};
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &options};
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, nullptr};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::IClipboard*> clipboardSlot{quor::gw::clipboard, nullptr};
    NotingMenuSystem* system = nullptr;
    std::unique_ptr<quor::gw::RootMenu> root;
};

}  // namespace tarvos::test
