#pragma once
// A game client among fakes: the network client class, a player manager that makes game players, the setup,
// the load menu, the root menu with its map, the HUD, the front-end pages, the console, the network manager,
// the connection's streams, the exact clock and a file manager over a temporary game folder, all in their
// slots. Helpers connect, feed the server's events as packets and read what the menus and the HUD were told.
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeClock.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeGamePlayers.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeNetClient.h"
#include "tests/fakes/FakeNetwork.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeStreamManagers.h"
#include "tests/game/net/client/TestGameClient.h"
#include "tests/support/EventPool.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TempDir.h"

#include "game/api/ISetup.h"
#include "game/net/events/GameEvent.h"
#include "game/net/events/PlayerEvents.h"
#include "io/api/Console.h"
#include "io/api/IFileManager.h"
#include "io/api/INetworkManager.h"
#include "io/file/FileManager.h"
#include "io/file/Win32FileSystem.h"
#include "menu/api/IMenuManager.h"
#include "world/api/IPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace tarvos::test {

class ClientFixture : public ::testing::Test {
protected:
    ClientFixture() {
        std::filesystem::current_path(folder.path());
        files->setBaseSystem(disk);
        setup.log = &log;
        client->log = &log;
        setup.customGames = {"tarvos", "Desert"};
        setup.modPaths = {"mods/tarvos/"};
        rootMenu.mapNode = &mapNode;
    }
    ~ClientFixture() override {
        client.reset();
        std::filesystem::current_path(previous);
    }

    void connect() { ASSERT_EQ(client->connectToServer("10.0.0.5", 14567, "pw", 10.0f), 1); }
    FakeGameEventManager& events() { return *streams.gameEvents.back(); }

    // A packet of the game-event stream holding the events (the client reads and then deletes its copies).
    static std::vector<unsigned char> eventPacket(std::vector<quor::gw::GameEvent*> list, unsigned int mask = 0x2) {
        quor::tal2::io::BitStream stream(1024);
        stream.writeUnsigned(mask, 6);
        stream.writeUnsigned(static_cast<unsigned int>(list.size()), 8);
        for (quor::gw::GameEvent* event : list) {
            event->serialize(&stream);
            delete event;
        }
        return std::vector<unsigned char>(stream.getBuffer(), stream.getBuffer() + stream.getByteSize());
    }
    void receive(std::vector<quor::gw::GameEvent*> list) { net->script.push_back({quor::tal2::io::PROk, eventPacket(list)}); }
    void receiveCode(int code) { net->script.push_back({static_cast<quor::tal2::io::PResult>(code), {}}); }
    void frame(int ticks = 1) { client->update(ticks, 1.0f / 30.0f); }
    // The events arrive and a frame without ticks handles them.
    void deliver(std::vector<quor::gw::GameEvent*> list) {
        receive(std::move(list));
        frame(0);
    }
    // Connected, with the own player Anna (7, team 1) and the remote Bert (of the id, team 2).
    void joinWithAnnaAndBert(int bertId) {
        connect();
        auto* anna = new quor::gw::CreatePlayerEvent("Anna", 1);
        anna->mPlayerId = 7;
        auto* bert = new quor::gw::CreatePlayerEvent("Bert", 2);
        bert->mPlayerId = static_cast<unsigned char>(bertId);
        bert->mRemote = true;
        deliver({anna, bert});
        ASSERT_NE(client->getLocalPlayer(), nullptr);
        ASSERT_NE(client->findPlayer(static_cast<unsigned char>(bertId)), nullptr);
    }
    bool logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    std::vector<std::string>& cancels() { return menus.multiplayer; }
    // What the root menu, the HUD, the pages and the setup's map list were told, in order; the vote helper's
    // pacing of the HUD, which every frame may meet, left out.
    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (const std::string& line : log)
            if ((line.starts_with("menu.") || line.starts_with("hud.") || line.starts_with("pages.") ||
                    line.starts_with("setup.addLevel")) &&
                line != "hud.vote.updateTime")
                lines.push_back(line);
        return lines;
    }

    TempDir folder;
    std::filesystem::path previous = std::filesystem::current_path();
    quor::tal2::SmartPtr<quor::tal2::io::Win32FileSystem> disk{new quor::tal2::io::Win32FileSystem()};
    quor::tal2::SmartPtr<quor::tal2::io::FileManager> files{new quor::tal2::io::FileManager()};
    ScopedSlot<quor::tal2::io::IFileManager*> fileSlot{quor::tal2::io::fileManager, files.get()};
    FakeClock clock;
    EventPool pool;
    CallLog log;
    quor::tal2::SmartPtr<FakeNetClient> net{new FakeNetClient()};
    FakeNetClientClass netClass{net.get()};
    GamePlayerManager players;
    ScopedSlot<quor::tal2::world::IPlayerManager*> playersSlot{quor::tal2::world::playerManager, &players};
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    FakeMenuManager menus;
    ScopedSlot<quor::tal2::menu::IMenuManager*> menusSlot{quor::tal2::menu::menuManager, &menus};
    FakeMapNode mapNode;
    FakeRootMenu rootMenu{log};
    ScopedSlot<quor::gw::GwMenu*> rootMenuSlot{quor::gw::gwMenu, &rootMenu};
    FakeHud hud{log};
    ScopedSlot<quor::gw::IHudManager*> hudSlot{quor::gw::hudManager, &hud};
    FakeMenuPages pages{log};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, &pages};
    FakeConsole console;
    ScopedSlot<quor::tal2::io::Console*> consoleSlot{quor::tal2::io::mainConsole, &console};
    FakeNetworkManager network{log};
    ScopedSlot<quor::tal2::io::INetworkManager*> networkSlot{quor::tal2::io::networkManager, &network};
    FakeStreams streams;
    quor::tal2::SmartPtr<TestGameClient> client{new TestGameClient()};
};

}  // namespace tarvos::test
