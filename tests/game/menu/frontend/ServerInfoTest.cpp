// The server information page: its published data, keeping the selected row near the top, one query per
// server (on the LAN with the matchmaking's query port), the shown texts and the counts.
#include "core/Locale.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "menu/Function.h"
#include "menu/ValueData.h"
#include "tests/game/menu/frontend/LobbyFixture.h"

namespace tarvos::test {
namespace {

class ServerInfoPage : public LobbyFixture {
protected:
    // A row as the lobby writes it: server "S<n>" at 10.0.0.<n>, port 14567, with players "<n>/32" and ping 10n.
    quor::gw::menu::MenuServer server(int n) {
        quor::gw::menu::MenuServer made;
        made.serverName = "S" + std::to_string(n);
        made.address = "10.0.0." + std::to_string(n);
        made.gamePort = "14567";
        made.playerCount = std::to_string(n);
        made.maxPlayers = "32";
        made.ping = std::to_string(10 * n);
        return made;
    }
    void rows(bool lanList, int count) {
        for (int n = 0; n < count; ++n) {
            quor::gw::menu::MenuServer made = server(n);
            lobby.outputServer(lanList, made, false, 0);
        }
    }
    bool call(const char* name) {
        auto* function = static_cast<quor::vyne::Function*>(system.findNamedObject(name));
        return function && function->call(system);
    }
};

TEST_F(ServerInfoPage, PublishesItsCountsListsAndTexts) {
    for (const char* name : {"Join/NumServers", "Join/TotServers", "Join/NumPlayers", "Join/ShowServerInfo",
             "ServerInfo/PlayerInfoList", "ServerInfo/RulesList", "ServerInfo/LanPlayerInfoList",
             "ServerInfo/LanRulesList", "ServerInfo/ServerIpPort", "ServerInfo/ServerInfoName",
             "ServerInfo/ServerPing", "ServerInfo/ShowServerInfo", "ServerInfo/ScrollDownLanRulesList"})
        EXPECT_NE(system.findNamedObject(name), nullptr) << name;
    EXPECT_EQ(info.playersList(true)->columnCount(), 8);
    EXPECT_EQ(info.rulesList(false)->columnCount(), 4);
    EXPECT_EQ(info.playersList(false)->dragStepFactor, 0.5f);
}

TEST_F(ServerInfoPage, TheSelectedRowIsKeptTheFifthVisibleOne) {
    rows(false, 20);
    for (const auto& [selected, scrolls] : {std::pair{12, 8}, {4, 0}, {5, 1}}) {
        quor::vyne::GwNewListBoxNode fresh;
        fresh.setData(&internet.list);
        internet.list.setFocusIndexQuick(selected);
        call("ServerInfo/ShowServerInfo");
        EXPECT_EQ(fresh.pendingRequests(), scrolls) << selected;
    }
}

TEST_F(ServerInfoPage, AskingTwiceForOneServerSendsOneQuery) {
    rows(false, 3);
    lobby.join();
    internet.servers[{"10.0.0.1", 14567}] = std::make_unique<quor::gw::menu::MenuServer>();
    internet.servers[{"10.0.0.1", 14567}]->queryPort = 23005;
    internet.list.setFocusIndexQuick(1);
    take();
    call("ServerInfo/ShowServerInfo");
    call("ServerInfo/ShowServerInfo");
    EXPECT_EQ(take(), (CallLog{"join.auxUpdate matchnet 10.0.0.1 23005 5", "menu.playMenuHighLight",
                          "menu.playMenuHighLight"}));
    EXPECT_EQ(info.getServerIpPort(), "10.0.0.1:14567");
    EXPECT_EQ(info.getServerInfoName(), "> S1");
    EXPECT_EQ(info.getNumServers(), 3);
    EXPECT_EQ(info.getNumPlayers(), 0 + 1 + 2);
}

TEST_F(ServerInfoPage, LanQueriesUseTheMatchmakingsQueryPort) {
    root.internetJoin = false;
    rows(true, 2);
    join().queryPorts[{"10.0.0.1", "14567"}] = 22001;
    lan.list.setFocusIndexQuick(1);
    take();
    call("ServerInfo/ShowServerInfo");
    EXPECT_EQ(take().front(), "join.auxUpdate lan 10.0.0.1 22001 5");
}

TEST_F(ServerInfoPage, WithoutJoinMatchmakingNoQueryGoesButTheTextsShow) {
    rows(false, 2);
    internet.list.setFocusIndexQuick(0);
    call("ServerInfo/ShowServerInfo");
    EXPECT_EQ(take(), CallLog{"menu.playMenuHighLight"});
    EXPECT_EQ(info.getServerIpPort(), "10.0.0.0:14567");
}

TEST_F(ServerInfoPage, AnEmptyPingShowsABlankThenTheUnit) {
    quor::gw::menu::MenuServer silent = server(1);
    silent.ping.clear();
    lobby.outputServer(false, silent, false, 0);
    internet.list.setFocusIndexQuick(0);
    info.outputServerInfo("10.0.0.1", "14567");
    const std::wstring unit = quor::tal2::locale.getWideLocale("MULTIPLAYER_MS");
    EXPECT_EQ(info.getServerPing(), L" " + unit);
    info.outputServerInfo("", "");
    EXPECT_EQ(info.getServerIpPort(), "");
    EXPECT_EQ(info.getServerPing(), L"");
}

TEST_F(ServerInfoPage, PlayersAreCountedBeforeTheSlash) {
    // Shown "12/32", "3/8(2)", "/16" and "x5/16".
    struct Count {
        const char* players;
        const char* maximum;
        const char* reserved;
    };
    for (const Count& c : {Count{"12", "32", ""}, Count{"3", "8", "2"}, Count{"", "16", ""}, Count{"x5", "16", ""}}) {
        quor::gw::menu::MenuServer shown = server(0);
        shown.playerCount = c.players;
        shown.maxPlayers = c.maximum;
        shown.reservedSlots = c.reserved;
        lobby.outputServer(false, shown, false, 0);
    }
    EXPECT_EQ(info.updatePlayersAndServerCount(), 4);
    EXPECT_EQ(info.getNumPlayers(), 15);
    EXPECT_EQ(info.getTotServers(), 4);
    info.setTotServers(40);
    info.updatePlayersAndServerCountIncremental(1, 5);
    EXPECT_EQ(info.getNumServers(), 5);
    EXPECT_EQ(info.getNumPlayers(), 20);
    EXPECT_EQ(info.getTotServers(), 40);
}

TEST_F(ServerInfoPage, HidingRepositionsOnlyAListWhoseRestFits) {
    quor::vyne::GwNewListBoxNode node;
    node.setData(&internet.list);
    rows(false, 3);
    EXPECT_TRUE(call("ServerInfo/HideServerInfo"));
    EXPECT_EQ(node.pendingRequests(), 0) << "three rows from the top do not fit in no visible rows";
}

}  // namespace
}  // namespace tarvos::test
