// The demo's server browser page as the build writes it ("menu/ServerMenu"), on the engine's menu system over the
// headless renderer, with the server information page published, a fixture internet list and the lobby over the
// fake matchmaking service (no socket): servers arrive as rows in arrival order, and a click on a row fills the
// panel and shows the row's highlight.
#include "game/menu/frontend/GwMultiplayerLobby.h"
#include "game/menu/frontend/ServerInfo.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Function.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeMatchmaking.h"
#include "tests/fakes/FakeServerBrowsers.h"
#include "tests/game/menu/frontend/DemoMenuFiles.h"
#include "tests/game/menu/frontend/LobbyFixture.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/gl/PixelReader.h"
#include "tests/support/menu/MenuDriver.h"
#include "tests/support/menu/MenuPixels.h"
#include "tools/demo/DemoServerBrowser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tarvos::test {
namespace {

using Layout = quor::tal2::tool::DemoServerLayout;
using quor::vyne::test::PaintedQuad;

// The frame's quads and the pointer have their origin in the menu's centre.
constexpr float kMiddleX = 400, kMiddleY = 300;

class DemoServerBrowser : public quor::vyne::test::WidgetTest {
protected:
    DemoServerBrowser() {
        pixels.emplace(400, 300);
        if (!pixels->started())
            return;
        addBuiltDemoMenus(*pixels);
        parts.emplace(&pixels->system());
        LobbyParts& p = *parts;
        quor::vyne::System& menu = pixels->system();
        list = static_cast<quor::vyne::GwListBoxData*>(
            menu.registerData(new quor::vyne::GwListBoxData("InternetServerList"), "Join/Internet"));
        addServerListColumns(*list);
        p.internet.shownList = list;
        p.info.init(&menu);
        EXPECT_TRUE(p.info.registerMenuData());
        EXPECT_TRUE(p.info.registerMenuFunctions());
        p.info.done();
        loaded = menu.load(quor::tal2::tool::kDemoServerMenu, nullptr);
    }
    // Each row of glyphs starting inside the box, by its top, as the text its glyphs spell in the order they were
    // painted.
    std::map<float, std::string> glyphRows(float left, float right, float top, float bottom) {
        std::map<float, std::string> texts;
        for (const PaintedQuad& quad : pixels->system().painted) {
            const float x = quad.data.vertices[0].x + kMiddleX, y = quad.data.vertices[0].y + kMiddleY;
            if (!quad.picture && x >= left && x < right && y >= top && y < bottom)
                texts[std::round(y)] += static_cast<char>(quad.handle);
        }
        return texts;
    }
    // The middle of the glyphs whose tops lie at that y.
    float glyphMiddle(float top) {
        for (const PaintedQuad& quad : pixels->system().painted)
            if (!quad.picture && std::round(quad.data.vertices[0].y + kMiddleY) == top)
                return (quad.data.vertices[0].y + quad.data.vertices[2].y) / 2 + kMiddleY;
        return top;
    }
    // The quad painted in the list's highlight colour.
    std::optional<PaintedQuad> highlight() {
        for (const PaintedQuad& quad : pixels->system().painted) {
            const quor::vyne::Color& c = quad.data.vertices[0].color;
            if (std::abs(c.blue - 0.539f) < 0.01f && std::abs(c.green - 0.1875f) < 0.01f && std::abs(c.alpha - 0.8f) < 0.01f)
                return quad;
        }
        return std::nullopt;
    }

    // Servers "S00".. at 10.0.0.<n> through the fake service's server-found callback.
    void arrive(int count) {
        FakeMatchmakingFactory& factory = parts->factory;
        for (int n = 0; n < count; ++n) {
            const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
            FakeServerData& data = factory.join->hold(FakeServerData("matchnet", "10.0.0." + std::to_string(n), 23000));
            data.server({{"hostname", ("S" + number).c_str()}, {"hostport", "14567"}, {"numplayers", "3"},
                {"maxplayers", "16"}, {"ping", std::to_string(20 + n).c_str()}, {"gameId", "TARVOS"}});
            factory.join->deliver(data, 100 * (n + 1) / count, true);
        }
    }
    bool call(const char* name) {
        auto* function = static_cast<quor::vyne::Function*>(pixels->system().findNamedObject(name));
        return function && function->call(pixels->system());
    }
    // The list's first visible row once the node has run the requests of a frame.
    int firstVisibleAfterAFrame() {
        pixels->frame(0.03f);
        return list->scrollIndex();
    }

    std::optional<MenuPixels> pixels;
    bool loaded = false;
    quor::vyne::GwListBoxData* list = nullptr;
    std::optional<LobbyParts> parts;
};

TEST_F(DemoServerBrowser, ServersArriveAsRowsAndAClickFillsThePanel) {
    if (!pixels->started())
        GTEST_SKIP() << "no headless renderer";
    ASSERT_TRUE(loaded) << pixels->system().printed();
    quor::gw::GwMultiplayerLobby& lobby = parts->lobby;
    quor::gw::menu::ServerInfo& info = parts->info;
    lobby.join();
    arrive(40);
    ASSERT_EQ(list->getNumberOfRows(), 40);
    pixels->frame(0.03f);
    // The name column starts 69 units into the list, the players column 223, after the list's margin of 10.
    const float nameLeft = Layout::kListX + 10 + 69, nameRight = Layout::kListX + 10 + 223;
    const std::map<float, std::string> names =
        glyphRows(nameLeft, nameRight, Layout::kListY, Layout::kListY + Layout::kListHeight);
    ASSERT_GE(names.size(), 20u) << "the rows the list shows";

    int n = 0;
    for (const auto& [y, text] : names) {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_EQ(text, "> S" + number) << "row " << n << " at " << y;
        ++n;
    }

    // A click on the sixth row's name selects it.
    auto row = names.begin();
    std::advance(row, 5);
    quor::vyne::test::MenuDriver driver(pixels->system());
    driver.click(nameLeft + 10 - kMiddleX, glyphMiddle(row->first) - kMiddleY);
    driver.update(0.03f);
    EXPECT_EQ(info.getServerIpPort(), "10.0.0.5:14567");
    EXPECT_EQ(info.getServerInfoName(), "> S05");
    const CallLog asked = parts->take();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "join.auxUpdate matchnet 10.0.0.5 23000 5"), 1)
        << "one query, on the record's query port: " << testing::PrintToString(asked);
    pixels->frame(0.03f);
    // The panel's three boxes show the page's texts (the ping's followed by the lexicon's unit).
    struct Box {
        float y;
        std::string text;
    };
    for (const Box& box : {Box{Layout::kAddressY, "10.0.0.5:14567"}, Box{Layout::kNameY, "> S05"},
             Box{Layout::kPingY, "25 "}}) {
        std::string glyphs;
        for (const auto& [rowTop, text] : glyphRows(Layout::kPanelX, 800, box.y - 10, box.y + 20))
            glyphs += text;
        EXPECT_EQ(glyphs.substr(0, box.text.size()), box.text) << "at " << box.y;
    }

    const std::optional<PaintedQuad> selected = highlight();
    ASSERT_TRUE(selected.has_value()) << "the selected row is highlighted";
    const float top = selected->data.vertices[0].y + kMiddleY, bottom = selected->data.vertices[2].y + kMiddleY;
    const std::map<float, std::string> shownRow = glyphRows(nameLeft, nameRight, top, bottom);
    ASSERT_EQ(shownRow.size(), 1u);
    EXPECT_EQ(shownRow.begin()->second, "> S05") << "the highlight is the selected row's, scrolled to the fifth place";
    // Right of the name, left of the players: no glyph there.
    const int x = pixels->column(nameLeft + 100), y = pixels->row((top + bottom) / 2);
    const Pixel shown = pixels->pixel(x, y);
    EXPECT_TRUE(nearPixel(shown, pixels->expected(x, y))) << testing::PrintToString(shown);
    const Pixel other = pixels->pixel(x, pixels->row((top + bottom) / 2 + 3 * Layout::kRowHeight));
    EXPECT_FALSE(nearPixel(shown, other, 10)) << "the highlight differs from an unselected row";
}

// Showing the panel keeps the selected row the fifth visible one, counted from where the list stands; hiding it
// moves a list whose end is in view to (rows - first visible row).
TEST_F(DemoServerBrowser, ThePanelScrollsTheSelectionFromTheFirstVisibleRowAndHidingItMovesAListAtItsEnd) {
    if (!pixels->started())
        GTEST_SKIP() << "no headless renderer";
    ASSERT_TRUE(loaded) << pixels->system().printed();
    parts->lobby.join();
    arrive(60);
    const int visible = (pixels->frame(0.03f), list->getVisibleCount());
    ASSERT_GE(visible, 10);
    ASSERT_LT(2 * visible, 60) << "a list end that fits leaves a first row below its last position";
    list->setScrollIndex(3);
    ASSERT_EQ(firstVisibleAfterAFrame(), 3);
    for (const auto& [selected, first] : {std::pair{7, 3}, {12, 8}, {10, 8}}) {
        list->setFocusIndexQuick(selected);
        ASSERT_TRUE(call("ServerInfo/ShowServerInfo"));
        EXPECT_EQ(firstVisibleAfterAFrame(), first) << "row " << selected;
    }
    ASSERT_TRUE(call("ServerInfo/HideServerInfo"));
    EXPECT_EQ(firstVisibleAfterAFrame(), 8) << "the end is not in view";
    list->setScrollIndex(60 - visible);
    ASSERT_EQ(firstVisibleAfterAFrame(), 60 - visible);
    ASSERT_TRUE(call("ServerInfo/HideServerInfo"));
    EXPECT_EQ(firstVisibleAfterAFrame(), visible);
}

}  // namespace
}  // namespace tarvos::test
