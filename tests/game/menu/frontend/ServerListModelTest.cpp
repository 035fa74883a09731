// One server from the service's reply to the list: its replied values in its row's cells and in the row model's
// record, and the server a click chooses is the model's record of that row, after a sort has drawn the rows in
// another order than the browser's map keeps them and after a LAN row above it has gone.
#include "tests/game/menu/frontend/BrowserFixture.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::menu::columnIndex;
using quor::gw::menu::ServerColumn;

struct Replied {
    const char* address;
    const char* name;
    const char* ping;
    const char* map;
    const char* gameId;
};
// Keyed by address A < B < C; a sort by ping draws B, C, A.
constexpr Replied kServers[] = {
    {"1.0.0.1", "Alpha", "90", "dunes", "tarvos"},
    {"1.0.0.2", "Bravo", "10", "ridge", "tarvos"},
    {"1.0.0.3", "Charlie", "50", "delta", "Desert_Mod"},
};

class ServerListModelTest : public BrowserFixture {
protected:
    ServerListModelTest() {
        quor::gw::CustomGame desert;
        desert.modId = desert.name = "Desert_Mod";
        setupFake.customGameList = {desert};
    }
    FakeServerData& replied(const Replied& values, const char* service = "matchnet") {
        FakeServerData& data = server(values.address, values.name, service, values.gameId);
        data.addData(quor::matchmaking::KeyTypeServer, "ping", values.ping);
        data.addData(quor::matchmaking::KeyTypeServer, "mapname", values.map);
        return data;
    }
    // The row shows the replied values, and the model's record of the row holds them.
    void expectRow(quor::vyne::GwListBoxData& list, const quor::gw::menu::ServerListModel& rows, int row,
        const Replied& values) {
        const quor::gw::menu::MenuServer* record = rows.at(row);
        ASSERT_NE(record, nullptr) << row;
        EXPECT_EQ(record->address, values.address) << row;
        EXPECT_EQ(record->serverName, values.name) << row;
        EXPECT_EQ(record->ping, values.ping) << row;
        EXPECT_EQ(record->gameId, values.gameId) << row;
        EXPECT_EQ(list.getCellData(columnIndex(ServerColumn::Name), row), std::string("> ") + values.name);
        EXPECT_EQ(list.getCellData(columnIndex(ServerColumn::Ping), row), values.ping);
        EXPECT_EQ(list.getCellData(columnIndex(ServerColumn::Map), row), record->mapName);
        EXPECT_EQ(list.getCellData(columnIndex(ServerColumn::Address), row), values.address);
        EXPECT_EQ(list.getCellData(columnIndex(ServerColumn::GamePort), row), "14567");
        EXPECT_EQ(list.getCellData(columnIndex(ServerColumn::GameId), row), values.gameId);
    }
};

TEST_F(ServerListModelTest, AClickOnASortedRowChoosesTheRecordItDraws) {
    root.internetJoin = true;
    std::vector<FakeServerData*> data;
    for (const Replied& values : kServers)
        found(*data.emplace_back(&replied(values)));
    for (int row = 0; row < 3; ++row)
        expectRow(internetList(), internet.serverRows(), row, kServers[row]);
    EXPECT_EQ(internet.serverRows().at(2)->mapName, "DELTA");

    join().handBack = {data[1], data[2], data[0]};
    call("Headings/SortPingAsc");
    frame(0.1f);
    ASSERT_EQ(internetList().getNumberOfRows(), 3);
    const int sorted[] = {1, 2, 0};
    for (int row = 0; row < 3; ++row)
        expectRow(internetList(), internet.serverRows(), row, kServers[sorted[row]]);
    EXPECT_EQ(internet.servers().begin()->first.first, "1.0.0.1") << "the map keeps its own order";

    internetList().setFocusIndex(1);
    log.clear();
    call("Join/Internet/SelectInternetServer");
    EXPECT_EQ(linesOf("join.auxUpdate"), CallLog{"join.auxUpdate matchnet 1.0.0.3 23000 5"});
    EXPECT_EQ(info.getQueryHostIp(), "1.0.0.3");
    EXPECT_EQ(internet.serverRows().selected(), internet.serverRows().at(1));
    EXPECT_EQ(internetList().getCellData(columnIndex(ServerColumn::Ping), 1), "-") << "asked again";
    EXPECT_EQ(info.getServerPing().substr(0, 2), L"- ");

    call("Join/Internet/JoinInternetGame");
    EXPECT_EQ(linesOf("setup.restartTarvosexe"),
        CallLog{"setup.restartTarvosexe +joinServer 1.0.0.3:14567 +isInternet 1 | Desert_Mod"});
}

TEST_F(ServerListModelTest, AfterARowAboveHasGoneTheChosenLanServerIsTheOneItsRowDraws) {
    root.internetJoin = false;
    root.isInMultiplayerMenu = 1;
    frame(6.0f);
    found(replied(kServers[0], "lan"));
    FakeServerData& staying = replied(kServers[2], "lan");
    found(staying);
    for (int scan = 0; scan < 4; ++scan) {
        frame(5.5f);
        call("Join/Lan/UpdateLanServers");
        join().deliver(staying, 100, false);
    }
    ASSERT_EQ(lanList().getNumberOfRows(), 1);
    ASSERT_EQ(lan.serverRows().count(), 1);
    expectRow(lanList(), lan.serverRows(), 0, kServers[2]);
    EXPECT_EQ(lan.serverRows().marker(0), "Found");

    lanList().setFocusIndex(0);
    log.clear();
    call("Join/Lan/JoinLanGame");
    const CallLog relaunch = linesOf("setup.restartTarvosexe");
    ASSERT_EQ(relaunch.size(), 1u);
    EXPECT_EQ(relaunch.front().rfind("setup.restartTarvosexe +joinServer 1.0.0.3:14567 +isInternet 0", 0), 0u)
        << relaunch.front();
}

}  // namespace
}  // namespace tarvos::test
