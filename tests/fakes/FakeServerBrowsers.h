#pragma once
// The internet and LAN server browsers as the lobby and the server information page meet them: each holds its
// server list; the internet one its internet and favourites maps (the current one by the favourites switch),
// the add-server wait and the query ports, noting in the log what the lobby asks of it ("internet.addFavorite",
// "internet.saveFavorites", "internet.endWait", "internet.select", "lan.select").
#include "game/menu/frontend/FrontEndPages.h"
#include "game/menu/frontend/ServerListColumns.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/fakes/CallLog.h"

#include <string>

namespace tarvos::test {

// Sixteen columns as the browsers make them.
using quor::gw::menu::addServerListColumns;

class FakeInternetBrowser : public quor::gw::menu::InternetMenu {
public:
    FakeInternetBrowser(CallLog& log, quor::gw::menu::ServerInfo& info) : InternetMenu(info), log(log) {
        addServerListColumns(list);
    }
    ~FakeInternetBrowser() override;

    quor::vyne::GwListBoxData* getServerList() override { return shownList ? shownList : &list; }
    quor::gw::menu::MenuServerMap* getCurrentDisplayServerList() override {
        return showingFavorites ? &favorites : &servers;
    }
    bool isShowingFavorites() override { return showingFavorites; }
    bool getIsFavorite(const std::string& address, const std::string& port) override {
        return favorites.count(quor::gw::menu::serverKey(address, port)) != 0;
    }
    unsigned getQueryPort(const std::string& address, int port) override {
        const auto found = getCurrentDisplayServerList()->find({address, port});
        return found == getCurrentDisplayServerList()->end() ? 0 : static_cast<unsigned>(found->second->queryPort);
    }
    bool addFavorite() override {
        log.push_back("internet.addFavorite");
        return true;
    }
    void saveFavoriteServers() override { log.push_back("internet.saveFavorites"); }
    const quor::gw::menu::AddServerWait& getAddServerWait() override { return wait; }
    void endAddServerWait() override {
        wait.running = false;
        log.push_back("internet.endWait");
    }
    bool selectInternetServer() override {
        log.push_back("internet.select");
        return true;
    }

    // A favourite record under (address, port).
    quor::gw::menu::MenuServer& favorite(const std::string& address, const std::string& port) {
        auto& kept = favorites[quor::gw::menu::serverKey(address, port)];
        kept = std::make_unique<quor::gw::menu::MenuServer>();
        kept->address = address;
        kept->gamePort = port;
        return *kept;
    }

    CallLog& log;
    quor::vyne::GwListBoxData list{"InternetServerList"};
    // A list the menu system owns and shows, in place of the page's own.
    quor::vyne::GwListBoxData* shownList = nullptr;
    quor::gw::menu::MenuServerMap servers;
    quor::gw::menu::MenuServerMap favorites;
    bool showingFavorites = false;
    quor::gw::menu::AddServerWait wait;
};

class FakeLanBrowser : public quor::gw::menu::LanMenu {
public:
    FakeLanBrowser(CallLog& log, quor::gw::menu::ServerInfo& info) : LanMenu(info), log(log) {
        addServerListColumns(list);
    }
    ~FakeLanBrowser() override;

    quor::vyne::GwListBoxData* getServerList() override { return &list; }
    bool selectLanServer() override {
        log.push_back("lan.select");
        return true;
    }

    CallLog& log;
    quor::vyne::GwListBoxData list{"LanServerList"};
};

}  // namespace tarvos::test
