// The chat list of a generated page over the message lines' "Chat/ChatMessages": a line typed into the console
// key ring and sent, then kill and game-information lines as the game reports them, painted in their rows.
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "io/console/InputHandler.h"
#include "tests/game/menu/hud/RootMenuParts.h"

#include <cmath>
#include <map>

namespace tarvos::test {
namespace {

using quor::tal2::io::InputHandler;
using quor::vyne::test::CodeMenu;
using quor::vyne::test::PaintedQuad;

// Typed characters go through the console key ring into the chat object, which hands them to the
// chat box and sends the finished line. Reported lines go straight to the message lines. Both end
// in the list data the page paints, so the painted quads are the evidence.
class ChatPage : public RootMenuParts {
protected:
    static constexpr float kAtX = 20, kAtY = 300;
    static constexpr float kX = CodeMenu::kLeft + kAtX, kY = CodeMenu::kTop + kAtY;

    // The ring's indices are static and outlive a test, so they are zeroed here and again in the
    // destructor; characters left over would otherwise be read by the next test.
    ChatPage() {
        InputHandler::mHead = InputHandler::mTail = InputHandler::mNumConsoleKeys = 0;
        gameSlot.set(game.get());
        allBox.typed = [this](unsigned char c) { write(textVariable("Chat/ChatBox") + static_cast<char>(c)); };
    }
    ~ChatPage() override { InputHandler::mHead = InputHandler::mTail = InputHandler::mNumConsoleKeys = 0; }

    void write(const std::string& text) { quor::gw::menu::set(system, chatBox, text); }
    // The tail is advanced without wrapping, so the text must fit in the buffer behind the current
    // tail.
    static void type(const std::string& characters) {
        for (char c : characters) {
            InputHandler::mConsoleBuffer[InputHandler::mTail++] = c;
            ++InputHandler::mNumConsoleKeys;
        }
    }
    bool loadPage() {
        CodeMenu menu;
        auto* node = menu.place(new quor::vyne::GwNewListBoxNode(), kAtX, kAtY, 640, 260);
        node->border = false;
        node->setData(menu.named("Chat/ChatMessages", new quor::vyne::GwListBoxData()));
        return menu.loadInto(system);
    }
    // The glyphs painted in each row of the list (an outlined glyph counts once per copy).
    static std::map<int, int> glyphRows(const std::vector<PaintedQuad>& quads) {
        // A glyph at kY + 62 gives (62 - 14) / 12 = row 4. One at kY + 68 gives 4.5, is 6 units
        // from the nearest row and is dropped; up to 1 unit off still counts.
        std::map<int, int> rows;
        for (const PaintedQuad& q : quads) {
            if (q.picture)
                continue;
            const float row = (q.data.vertices[0].y - (kY + 14)) / 12.0f;
            const float nearest = std::round(row);
            if (std::fabs(row - nearest) * 12.0f <= 1.0f)
                ++rows[static_cast<int>(nearest)];
        }
        return rows;
    }
};

TEST_F(ChatPage, TypedSentAndReportedLinesLandInTheirRowsAndARemovedLineReachesTheConsole) {
    ASSERT_TRUE(loadPage());
    chat.enableSayAllChatBox();
    // The carriage return ends the line, so a single handleChatInput call both fills the box and
    // sends "hi".
    type("hi\r");
    quor::tal2::io::GameInput none;
    EXPECT_TRUE(chat.handleChatInput(none, 167));
    EXPECT_EQ(log.front(), "all.setLocked 1");
    EXPECT_NE(std::find(log.begin(), log.end(), "client.sayAll hi"), log.end());

    for (const wchar_t* kill : {L"k1", L"k2", L"k3", L"k4"})
        lines.outputKillMessage(kill, nullptr, 0);
    lines.outputGameInfoMessage(L"flag", 1);
    EXPECT_EQ(printed(), CallLog{"k1"}) << "the fourth kill line drops the first";

    driver.update(0.1f);
    const std::vector<PaintedQuad>& quads = paintFrame(system);
    std::vector<int> filled;
    // The map is ordered by row, so the list comes out ascending without a sort.
    for (const auto& [row, glyphs] : glyphRows(quads))
        filled.push_back(row);
    EXPECT_EQ(filled, (std::vector<int>{0, 1, 2, 4, 7}))
        << "kills in rows 0-2, game information in row 4, \"Pat: hi\" in row 7";
    const int flag = system.pictureHandle("axisFlag.tga");
    // These rows stay in painting order, so the expectation below also fixes that row 4's picture
    // is painted before row 7's.
    std::vector<int> flagRows;
    for (const PaintedQuad& q : quads) {
        if (q.picture && q.handle == flag)
            flagRows.push_back(static_cast<int>(std::lround((q.data.vertices[0].y - (kY + 14)) / 12.0f)));
    }
    EXPECT_EQ(flagRows, (std::vector<int>{4, 7})) << "the side picture of the axis information and chat lines";
}

}  // namespace
}  // namespace tarvos::test
