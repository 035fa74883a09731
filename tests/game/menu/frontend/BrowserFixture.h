#pragma once
// The internet and LAN browsers as the menu manager makes them, registered on an in-memory menu system, with the
// real lobby over the fake matchmaking layer (no socket), the real server information, filter and loading pages,
// and the root menu, the setup, the option pages and the running game as fakes.
#include "game/api/IMatchmakingFactory.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/Filter.h"
#include "game/menu/frontend/GwLoadMenu.h"
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/InternetMenu.h"
#include "game/menu/frontend/LanMenu.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/rules/LevelLoader.h"
#include "io/file/FileManager.h"
#include "menu/Function.h"
#include "menu/ValueData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/game/menu/frontend/LobbyFixture.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"

#include <string>

namespace tarvos::test {

// The server lists' columns the tests read back.
constexpr int kAddressColumn = quor::gw::menu::columnIndex(quor::gw::menu::ServerColumn::Address);
constexpr int kMarkerColumn = quor::gw::menu::columnIndex(quor::gw::menu::ServerColumn::Marker);

// The pages, the lobby and their fakes, the pages registered on the menu system.
struct BrowserParts {
    explicit BrowserParts(quor::vyne::System& menus) : menus(menus) {
        root.log = &log;
        setupFake.log = &log;
        info.init(&menus);
        EXPECT_TRUE(info.registerMenuData());
        EXPECT_TRUE(info.registerMenuFunctions());
        for (quor::gw::menu::IMenuObject* page : {static_cast<quor::gw::menu::IMenuObject*>(&internet),
                 static_cast<quor::gw::menu::IMenuObject*>(&lan), static_cast<quor::gw::menu::IMenuObject*>(&filter)}) {
            page->init(&menus);
            EXPECT_TRUE(page->registerMenuData());
            EXPECT_TRUE(page->registerMenuFunctions());
        }
        info.done();
        lobby.join();
        log.clear();
    }

    // A menu function by its folder and name ("Join/Internet/JoinInternetGame"): its answer.
    bool call(const std::string& name) {
        auto* function = static_cast<quor::vyne::Function*>(menus.findNamedObject(name.c_str()));
        EXPECT_NE(function, nullptr) << name;
        return function && function->call(menus);
    }
    template <class T>
    T* data(const std::string& name) {
        return static_cast<T*>(menus.findNamedObject(name.c_str()));
    }
    FakeJoinMatchmaking& join() { return *factory.join; }
    // The service's values of a server of this game at the address.
    FakeServerData& server(const std::string& address, const std::string& name, const std::string& service = "matchnet",
        const std::string& gameId = "tarvos") {
        return reportedServer(join(), address, name, service, gameId);
    }
    // The server reported for the first time.
    void found(FakeServerData& data) { join().deliver(data, 100, true); }
    quor::vyne::GwListBoxData& internetList() { return *internet.getServerList(); }
    quor::vyne::GwListBoxData& lanList() { return *lan.getServerList(); }
    // The browsers' share of a frame, as the root menu's main-menu update gives it.
    void frame(float seconds) {
        internet.update(seconds);
        lan.update(seconds);
    }
    // The lines of the log that begin with the prefix.
    CallLog linesOf(const std::string& prefix) const {
        CallLog lines;
        for (const std::string& line : log)
            if (line.rfind(prefix, 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // A running game: the root menu has started one and the game object exists.
    void runGame() {
        root.started = true;
        root.startingGame = 2;
        gameSlot.set(fakeGame.get());
    }

    quor::vyne::System& menus;
    CallLog log;
    FakeMatchmakingFactory factory{log};
    ScopedSlot<quor::matchmaking::IMatchmakingFactory*> factorySlot{quor::matchmaking::matchmakingFactory, &factory};
    FakeGwMenu root;
    ScopedSlot<quor::gw::GwMenu*> rootSlot{quor::gw::gwMenu, &root};
    FakeSetup setupFake;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setupFake};
    quor::gw::SetupFrontEndHost host{setupFake};
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    // What the root menu gives the pages (no HUD here).
    quor::gw::menu::PageParts parts{&host, &root, nullptr, &pages};
    quor::tal2::SmartPtr<FakeGame> fakeGame{new FakeGame(log)};
    ScopedSlot<quor::gw::IGame*> gameSlot{quor::gw::game, nullptr};
    quor::gw::menu::GwLoadMenu load;
    std::string profile = "Ann";
    int lineSpeed = 3;
    quor::gw::menu::ServerInfo info{quor::gw::menu::ServerInfo::Neighbours{&internet, &lan,
                                        [this] { return lobby.getJoinMatchmaking(); },
                                        [this] { return root.internetJoin; }},
        parts};
    quor::gw::menu::InternetMenu internet{info,
        quor::gw::menu::InternetMenu::Neighbours{&lobby, &filter, &lan, &load, [this] { return profile; },
            [this] { return lineSpeed; }, [this](const std::string& url) { log.push_back("shell.open " + url); }},
        parts};
    quor::gw::menu::LanMenu lan{info, quor::gw::menu::LanMenu::Neighbours{&lobby, &load}, parts};
    quor::gw::menu::Filter filter{quor::gw::menu::Filter::Neighbours{&internet, [this] { return profile; }}, parts};
    quor::gw::GwMultiplayerLobby lobby{quor::gw::GwMultiplayerLobby::Neighbours{&root, &menus, &internet, &lan, &info,
        &filter, [this] { return lineSpeed; }, &host}};
};

// The parts on an in-memory menu system, the favourites file in an in-memory archive.
class BrowserFiles {
protected:
    BrowserFiles() { files->setBaseSystem(disk); }

    quor::tal2::SmartPtr<FakeArchive> disk{new FakeArchive()};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> fileSlot{quor::tal2::io::fileManager, files.get()};
};

class BrowserFixture : public quor::vyne::test::WidgetTest, public BrowserFiles, public BrowserParts {
protected:
    BrowserFixture() : BrowserParts(system) {}
};

}  // namespace tarvos::test
