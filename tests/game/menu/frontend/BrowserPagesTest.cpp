// The demo's internet and LAN pages as the build writes them ("menu/ServerMenu", "menu/LanMenu"), on the engine's
// menu system over the headless renderer, with the real browsers, lobby and server information page published
// over the fake matchmaking service and 100 fake servers (no socket; a join is recorded, nothing leaves the
// machine): a click on the ping heading sorts the rows, the arrow key and Enter over the list join the row
// picked (the first Enter after a list request is dropped), and a silent LAN server's row goes after four scans.
#include "menu/Button.h"
#include "tests/game/menu/frontend/BrowserFixture.h"
#include "tests/game/menu/frontend/DemoMenuFiles.h"
#include "tests/support/menu/MenuDriver.h"
#include "tests/support/menu/MenuPixels.h"
#include "tools/demo/DemoInternetPage.h"
#include "tools/demo/DemoLanPage.h"
#include "tools/demo/DemoServerBrowser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

namespace tarvos::test {
namespace {

using quor::vyne::test::PaintedQuad;

constexpr float kMiddleX = 400, kMiddleY = 300;
constexpr float kFrame = 1.0f / 30;

class DemoBrowserPages : public quor::vyne::test::WidgetTest {
protected:
    DemoBrowserPages() {
        pixels.emplace(400, 300);
        if (!pixels->started())
            return;
        addBuiltDemoMenus(*pixels);
        parts.emplace(pixels->system());
        parts->root.internetJoin = true;
    }
    bool load(const char* page) { return pixels->system().load(page, nullptr); }
    // Frames of the menu and of the browsers.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            parts->frame(kFrame);
            pixels->frame(kFrame);
        }
    }
    // A key held for ten frames, as the program's input gives it.
    void key(int button) {
        quor::vyne::test::MenuDriver driver(pixels->system());
        driver.press(button);
        frames(10);
        driver.release(button);
        frames(2);
    }
    // The rows' server names painted in the list, top down.
    std::vector<std::string> shownNames() {
        using L = quor::tal2::tool::DemoServerLayout;
        const float left = L::kListX + 10 + 69, right = L::kListX + 10 + 223;
        std::map<float, std::string> rows;
        for (const PaintedQuad& quad : pixels->system().painted) {
            const float x = quad.data.vertices[0].x + kMiddleX, y = quad.data.vertices[0].y + kMiddleY;
            if (!quad.picture && x >= left && x < right && y >= L::kListY && y < L::kListY + L::kListHeight)
                rows[std::round(y)] += static_cast<char>(quad.handle);
        }
        std::vector<std::string> names;
        for (const auto& [y, text] : rows)
            names.push_back(text);
        return names;
    }

    std::optional<MenuPixels> pixels;
    std::optional<BrowserParts> parts;
};

TEST_F(DemoBrowserPages, TheInternetPageSortsByAHeadingAndJoinsByKeys) {
    if (!pixels->started())
        GTEST_SKIP() << "no headless renderer";
    ASSERT_TRUE(load(quor::tal2::tool::kDemoServerMenu)) << pixels->system().printed();
    BrowserParts& p = *parts;
    // 100 servers, reported with pings falling; the service hands them back by rising ping.
    std::vector<FakeServerData*> byPing;
    for (int n = 0; n < 100; ++n) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        FakeServerData& data = p.server("10.0.1." + std::to_string(n), "S" + number);
        data.addData(quor::matchmaking::KeyTypeServer, "ping", std::to_string(300 - n));
        p.found(data);
        byPing.insert(byPing.begin(), &data);
    }
    p.join().handBack = byPing;
    frames(2);
    ASSERT_GE(shownNames().size(), 20u);
    EXPECT_EQ(shownNames().front(), "> S00");

    using L = quor::tal2::tool::DemoInternetLayout;
    const auto& ping = quor::tal2::tool::kDemoHeadings[2];
    quor::vyne::test::MenuDriver driver(pixels->system());
    // The heading's button is the small square at its left end.
    driver.click(quor::tal2::tool::DemoServerLayout::kListX + 10 + ping.from + 6 - kMiddleX, L::kHeadingY + 8 - kMiddleY);
    frames(4);
    EXPECT_EQ(p.linesOf("join.sort"), CallLog{"join.sort matchnet 1 ping 0"});
    ASSERT_GE(shownNames().size(), 2u);
    EXPECT_EQ(shownNames()[0], "> S99") << "the lowest ping first";
    EXPECT_EQ(shownNames()[1], "> S98");

    // A list request (the REFRESH button's) marks the filter as just applied: the first Enter is dropped.
    // The request makes the service forget its servers: three answer afresh.
    p.call("Join/Internet/UpdateInternetServers");
    for (int n = 0; n < 3; ++n)
        p.found(p.server("10.0.2." + std::to_string(n), "T" + std::to_string(n)));
    frames(2);
    // The pointer rests on the list: the arrow picks the row and Enter is the page's "EnterAction".
    using S = quor::tal2::tool::DemoServerLayout;
    driver.pointTo(S::kListX + 100 - kMiddleX, S::kListY + 200 - kMiddleY);
    const int before = p.internetList().getActiveRow();
    key(quor::vyne::Button::DOWNWARDS);
    const int row = p.internetList().getActiveRow();
    ASSERT_EQ(row, before + 1);
    key(quor::vyne::Button::ENTER);
    EXPECT_EQ(p.load.getLoadState(), 0) << "the Enter after the list request";
    EXPECT_FALSE(p.filter.getJustApplied()) << "the Enter reached the page";
    key(quor::vyne::Button::ENTER);
    EXPECT_EQ(p.load.getLoadState(), 1) << testing::PrintToString(p.log);
    EXPECT_EQ(p.root.startingGame, 2);
    p.internet.continueInternetJoin();
    // As the options' player (the fake pages' "Pat").
    EXPECT_EQ(p.linesOf("setup.startJoinGame"),
        CallLog{"setup.startJoinGame " + p.internetList().getCellData(kAddressColumn, row) + ":14567 Pat 0 "});
    EXPECT_TRUE(p.linesOf("setup.restartTarvosexe").empty());
}

// Typed into the focused server box of the filter panel, Enter applies the filter through the internet page's
// Enter: the service is asked for its list once more, and nothing joins.
TEST_F(DemoBrowserPages, EnterInTheFocusedFilterBoxAppliesTheFilter) {
    if (!pixels->started())
        GTEST_SKIP() << "no headless renderer";
    ASSERT_TRUE(load("FilterMenu")) << pixels->system().printed();
    BrowserParts& p = *parts;
    frames(2);
    quor::vyne::test::MenuDriver driver(pixels->system());
    // The server box: the first one, 300 units from the left and 90 from the top, 30 high.
    driver.click(310 - kMiddleX, 105 - kMiddleY);
    frames(2);
    driver.type(L"ab");
    frames(2);
    key(quor::vyne::Button::ENTER);
    EXPECT_EQ(p.filter.text(quor::gw::menu::Filter::ServerName), "ab");
    EXPECT_EQ(p.linesOf("join.getAll"), CallLog{"join.getAll matchnet"}) << testing::PrintToString(p.log);
    EXPECT_EQ(p.load.getLoadState(), 0);
}

TEST_F(DemoBrowserPages, TheLanPageDropsASilentServerAfterFourScans) {
    if (!pixels->started())
        GTEST_SKIP() << "no headless renderer";
    ASSERT_TRUE(load(quor::tal2::tool::kDemoLanMenu)) << pixels->system().printed();
    BrowserParts& p = *parts;
    p.root.internetJoin = false;
    p.root.isInMultiplayerMenu = 1;
    p.call("Join/Lan/StartLanJoin");
    FakeServerData& quiet = p.server("192.168.0.5", "Quiet", "lan");
    FakeServerData& answering = p.server("192.168.0.6", "Answering", "lan");
    p.join().deliver(quiet, 100, true);
    p.join().deliver(answering, 100, true);
    ASSERT_EQ(p.lanList().getNumberOfRows(), 2);
    int scans = 0;
    while (scans < 4) {
        // A second of the browsers' time a painted frame, so that a scan comes every six frames.
        p.frame(1.0f);
        pixels->frame(kFrame);
        const int seen = static_cast<int>(p.linesOf("join.fullUpdate lan").size());
        if (seen > scans) {
            scans = seen;
            p.join().deliver(answering, 100, false);
            if (scans < 4)
                EXPECT_EQ(p.lanList().getNumberOfRows(), 2) << "scan " << scans;
        }
        ASSERT_LT(p.log.size(), 10000u) << "scans stopped at " << scans;
    }
    ASSERT_EQ(p.lanList().getNumberOfRows(), 1);
    EXPECT_EQ(p.lanList().getCellData(kAddressColumn, 0), "192.168.0.6");
}

}  // namespace
}  // namespace tarvos::test
