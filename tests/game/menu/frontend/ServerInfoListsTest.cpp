// The selected server's players and rules lists as the lobby fills them from the server's details.
#include "game/matchmaking/client/KeyMapTable.h"
#include "tests/game/menu/frontend/LobbyFixture.h"

namespace tarvos::test {
namespace {

class ServerInfoLists : public LobbyFixture {
protected:
    ServerInfoLists() { info.setShowServerInfo(true); }
    // The server listed and selected, then its details delivered.
    FakeServerData& selected() {
        FakeServerData& data = reported("10.0.0.1", "Alpha");
        found(data);
        internet.list.setFocusIndex(0);
        return data;
    }
    void players(FakeServerData& data, int count, int skipFrom = -1, int skipCount = 0) {
        data.addData(quor::matchmaking::KeyTypeServer, "numplayers", std::to_string(count));
        int index = 0;
        for (int p = 0; p < count + skipCount; ++p) {
            if (p >= skipFrom && p < skipFrom + skipCount)
                continue;
            data.addData(quor::matchmaking::KeyTypePlayer, index, "playername", "P" + std::to_string(p));
            data.addData(quor::matchmaking::KeyTypePlayer, index, "score", std::to_string(p));
            ++index;
        }
        join().deliver(data, 100, false);
    }
    // The rules list's label and value columns, row by row.
    void expectRules(const std::vector<std::pair<std::string, std::string>>& rows, const std::string& note = {}) {
        ASSERT_EQ(rulesList().getNumberOfRows(), static_cast<int>(rows.size())) << note;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            EXPECT_EQ(cell(rulesList(), 0, r), rows[r].first) << note << " row " << r;
            EXPECT_EQ(cell(rulesList(), 2, r), rows[r].second) << note << " row " << r;
        }
    }
    quor::vyne::GwListBoxData& playerList() { return *info.playersList(true); }
    quor::vyne::GwListBoxData& rulesList() { return *info.rulesList(true); }
};

TEST_F(ServerInfoLists, EightyPlayersFillSixtyFourRows) {
    FakeServerData& data = selected();
    players(data, 80);
    EXPECT_EQ(playerList().getNumberOfRows(), 64);
    EXPECT_EQ(logText(playerList().getWCellData(0, 0)), "1  P0");
    EXPECT_EQ(cell(playerList(), 1, 0), "0");
    EXPECT_EQ(cell(playerList(), 2, 0), "-") << "a value not reported shows a dash";
}

TEST_F(ServerInfoLists, PlayersNoLongerReportedLoseTheirRowsAndTheFocusComesBack) {
    FakeServerData& data = selected();
    players(data, 6);
    playerList().setFocusIndex(2);
    players(data, 4);
    EXPECT_EQ(playerList().getNumberOfRows(), 4);
    EXPECT_EQ(playerList().getActiveRow(), 2);
}

TEST_F(ServerInfoLists, RulesAreLabelledByTheKeyMapOneWordARowForTheModLists) {
    for (const char* unknown : {"", "invalid_key"}) {
        factory.keyMap.unknownAnswer = unknown;
        factory.keyMap.names = {{"time_limit", "Time limit"}, {"active_mods", "Active mods"}};
        rulesList().clearAll();
        FakeServerData& data = selected();
        data.addData(quor::matchmaking::KeyTypeRules, "time_limit", "unlimited");
        data.addData(quor::matchmaking::KeyTypeRules, "active_mods", "tarvos, dc");
        data.addData(quor::matchmaking::KeyTypeRules, "cpu", "(NONE)");
        data.addData(quor::matchmaking::KeyTypeRules, "zz_odd", "7");
        join().deliver(data, 100, false);
        expectRules({{"Active mods:", "tarvos,"}, {"", "dc"}, {"Time limit:", "unlimited"}, {":", "7"}}, unknown);
    }
}

// The same rows over the service's own key map, which answers "invalid_key" for a key it lacks.
TEST_F(ServerInfoLists, RulesAreLabelledByTheServicesOwnKeyMap) {
    factory.otherKeyMap = &quor::matchmaking::KeyMapTable::getSingleton();
    FakeServerData& data = selected();
    data.addData(quor::matchmaking::KeyTypeRules, "bot_skill", "3");
    data.addData(quor::matchmaking::KeyTypeRules, "active_mods", "tarvos, dc");
    data.addData(quor::matchmaking::KeyTypeRules, "kickback", "50%");
    data.addData(quor::matchmaking::KeyTypeRules, "zz_odd", "7");
    join().deliver(data, 100, false);
    expectRules({{"Active mods:", "tarvos,"}, {"", "dc"}, {"AI skill:", "3"}, {"Kickback:", "50%"}, {":", "7"}});
}

TEST_F(ServerInfoLists, ListsAreFilledOnlyWhileThePanelShows) {
    info.setShowServerInfo(false);
    FakeServerData& data = selected();
    players(data, 3);
    EXPECT_EQ(playerList().getNumberOfRows(), 0);
}

}  // namespace
}  // namespace tarvos::test
