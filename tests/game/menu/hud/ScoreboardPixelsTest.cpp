// The score board as the game draws it (the Direct3D 8 renderer on the emulated device, frames of 640 x 480
// pixels cleared to a colour whose four bytes differ): a page made in code with both team lists, a kick-vote
// button and the ticket display, over eight players of the HUD world. Each row's background shows at its
// centre, off glyphs, what the frame's quad log says, and its name's glyphs the row's colour (local, tagged,
// buddy, alive, dead); a click selects a row and the button's "VoteKick" reaches the game. The scroll
// functions move the lists' nodes.
#include <optional>

#include "game/api/IScoreManager.h"
#include "game/menu/hud/Score.h"
#include "game/menu/hud/Scoreboard.h"
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "game/menu/widgets/GwNewListBoxNode.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Function.h"
#include "menu/FunctionAction.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/hud/HudPage.h"
#include "tests/support/hud/HudWorld.h"
#include "tests/support/menu/MenuDriver.h"
#include "tests/support/menu/MenuPixels.h"

namespace quor::vyne::test {
// Named apart: a unity batch may hold the other pixel cases' constants too.
namespace scoreboard_pixels {
namespace {

using gw::menu::Scoreboard;
using tal2::rend::Color32;
using tarvos::test::HudPage;
using tarvos::test::nearPixel;
using tarvos::test::Pixel;

// The lists' rectangles and row height: six rows show in each.
constexpr float kListX = 20, kAlliedY = 40, kAxisY = 240, kListWidth = 560, kListHeight = 160, kRow = 20;
// Positions are in page units, not frame pixels: y 520 lies below the frame's 480 pixel rows yet
// the button is drawn and clicked. It stands clear of the lists, which end at x 580 and y 400.
constexpr float kVoteX = 600, kVoteY = 520;
// Differing bytes make a mix-up of channels show. A row background with alpha above zero must
// change this colour at its centre, see expectRow.
const Color32 kClear{30, 60, 90, 120};

// The root menu's ticket texts, which the score display sets, shown as the root publishes them.
class TicketRoot : public tarvos::test::FakeGwMenu {
public:
    // The fake keeps its own record first, then the text goes into the page's variable. Team 2 is
    // the allied side and any other number counts as axis. Before start() has set the system there
    // is no variable to write, so that step is skipped.
    void setTicketText(int team, const std::string& text) override {
        FakeGwMenu::setTicketText(team, text);
        if (system)
            gw::menu::set(*system, team == 2 ? allied : axis, text);
    }
    System* system = nullptr;
    StringData* allied = nullptr;
    StringData* axis = nullptr;
};

// A test makes its players, then calls start(), then frame(); the quads and pixels come from the
// last step. The world is complete from construction, the device is not.
class ScoreboardPixels : public WidgetTest {
protected:
    ScoreboardPixels() {
        root.mapNode = &map;
        root.multiplayer = true;
        game->setGamePlayMode(gw::GPM_CQ);
    }
    // The id -1 leaves the number to the player manager, so tests read it back with getId(). The
    // score decides the row, since the board sorts a team's list by it.
    gw::GWPlayer* add(const std::string& name, int team, int score, bool alive = true) {
        auto* made = gw::asGWPlayer(tal2::world::playerManager->createPlayer("GWPlayer", name, -1));
        EXPECT_NE(made, nullptr) << name;
        made->setTeam(team);
        made->setIsAlive(alive);
        made->setRoundCounter(gw::GWPlayer::kScore, score);
        return made;
    }
    // Eight players, four a team; the local player leads the allied list.
    void eightPlayers() {
        // Descending scores fix the rows: 80, 70, 60, 50 give allied rows 0 to 3, and 75, 65, 55,
        // 45 give the same for the axis.
        local = add("Local", 2, 80);
        tal2::world::playerManager->setLocalHumanPlayer(local);
        tagged = add("Tagged", 2, 70);
        buddy = add("Buddy", 2, 60);
        fallen = add("Fallen", 2, 50, false);
        enemy = add("Enemy", 1, 75);
        corpse = add("Corpse", 1, 65, false);
        friendly = add("Friend", 1, 55);
        bot = add("Bot", 1, 45);
        bot->setIsAIPlayer(true);
        game->taggedPlayer = tagged->getId();
        // One buddy in each team, so that the buddy colour is seen to replace both team colours.
        map.buddies = {buddy->getId(), friendly->getId()};
    }

    // Once the players are made (the pixels' classes replace the registry's): the board and the score display
    // published into the pixels' system, the page over their variables loaded.
    bool start() {
        pixels.emplace(640, 480, kClear);
        if (!pixels->started())
            return false;
        System& s = pixels->system();
        gw::menu::MenuPublisher publish(s, gw::menu::MenuPublisher::Flavour::Root);
        root.system = &s;
        // The two names must match those the page's text items use further down, or the tickets
        // would not show.
        root.allied = publish.data<StringData>(nullptr, "AlliedTicket", "");
        root.axis = publish.data<StringData>(nullptr, "AxisTicket", "");
        // Both elements register their data and functions before the page is loaded, because the
        // page refers to them by name alone: its lists and its button have to find the board's own
        // objects.
        for (gw::menu::IMenuObject* element : std::initializer_list<gw::menu::IMenuObject*>{&board, &score}) {
            element->init(&s);
            EXPECT_TRUE(element->registerMenuData());
            EXPECT_TRUE(element->registerMenuFunctions());
        }
        board.setShowSpawnScoreboard(true);
        // These are the pictures the eight rows need: the class of a human, that of a bot, the
        // mark of the dead and the empty medal. They share one opaque colour, so a row background
        // must be sampled where none of them lies.
        for (const char* name : {"Debriefing/classes/class_scout_16x16.tga",
                 "Debriefing/classes/class_bot_scout_16x16.tga", "Debriefing/classes/dead_16x16.tga",
                 "Debriefing/medals/empty_8x8.tga"})
            pixels->picture(name, Color32(200, 150, 100, 255));
        pixels->picture("vote.tga", Color32(90, 200, 40, 255));
        // Solid glyphs have no gaps, so the pixel at a letter's centre carries the text colour.
        pixels->solidFont("board", 8);
        // The order of these two calls counts: the scroll test fetches the loaded nodes by index,
        // 0 for allied and 1 for axis.
        list(kAlliedY, "Scoreboard/AlliedScoreboardList", "Scoreboard/PlayerSelectAllied");
        list(kAxisY, "Scoreboard/AxisScoreboardList", "Scoreboard/PlayerSelectAxis");
        auto* vote = page.menu().place(new GwButtonNode(), kVoteX, kVoteY, 60, 40);
        vote->picture = page.menu().writer().pictureHandle("vote.tga");
        vote->action = call("Scoreboard/VoteKick");
        page.text({600, 40, 150, 30}, "AlliedTicket", "board.font");
        page.text({600, 240, 150, 30}, "AxisTicket", "board.font");
        return pixels->load(page.menu());
    }
    // Places a list box over the board's data of that name; a click on a row runs the select
    // function through focusAction. A height of 160 would hold eight rows of 20, yet the node
    // shows six.
    void list(float y, const char* data, const char* select) {
        CodeMenu& menu = page.menu();
        auto* node = menu.place(new GwNewListBoxNode(), kListX, y, kListWidth, kListHeight);
        node->border = false;
        node->rowHeight = kRow;
        node->font = menu.writer().fontHandle("board.font");
        node->focusAction = call(select);
        node->setData(menu.named(data, new GwListBoxData()));
    }
    // The Function made here carries no behaviour, just its name. A click reaches the board
    // because start() registers the board's functions under the same path.
    Action* call(const char* path) {
        auto* action = new CallFunctionAction();
        action->function = page.menu().named(path, new Function());
        return action;
    }
    // One frame as the root menu paints it in game: the score display, the board, then the menus.
    const std::vector<PaintedQuad>& frame() {
        // The order matters: the score display fills the ticket variables and the board writes its
        // rows before the menus are drawn from them. Read the returned quads before the next call,
        // as the tests do.
        score.outputScore();
        board.paintScoreboard(nullptr);
        return pixels->frame(0.1f);
    }

    // The list's row r: its background's centre pixel, off every glyph and picture, shows what the quad log
    // says in the background's colour; the first glyph of its name shows the row's colour.
    void expectRow(const std::vector<PaintedQuad>& quads, float listY, int r, const Color& background,
        const Color& colour) {
        SCOPED_TRACE("row " + std::to_string(r) + " of the list at " + std::to_string(listY));
        // The first row's baseline is two row heights below the list's top. For the allied list
        // row 0 is at 40 + 40 = 80 and row 3 at 140, both counted from kTop.
        const float baseline = CodeMenu::kTop + listY + 2 * kRow + kRow * static_cast<float>(r);
        const PaintedQuad* back = nullptr;
        const PaintedQuad* glyph = nullptr;
        for (const PaintedQuad& q : quads) {
            const float top = q.data.vertices[0].y, left = q.data.vertices[0].x;
            // A background is a picture quad with handle 0 whose top is 11 above the baseline; the
            // first match is kept.
            if (q.picture && q.handle == 0 && top == baseline - 11 && !back)
                back = &q;
            // The name's first letter is told from other columns by its left edge, which falls
            // between 30 and 40 units from the list's left side.
            if (!q.picture && top <= baseline && top > baseline - kRow && left > CodeMenu::kLeft + kListX + 30 &&
                left < CodeMenu::kLeft + kListX + 40 && !glyph)
                glyph = &q;
        }
        // A failed ASSERT leaves this helper but not the calling test, so the remaining rows are
        // still examined.
        ASSERT_NE(back, nullptr) << "no background";
        expectColour(back->data.vertices[0].color, background);
        const std::array<int, 2> at = pixels->centre(*back);
        // If a glyph or a real picture covered the sampled point, the pixel would say nothing
        // about the background. Quads with handle 0 are let through, as backgrounds are drawn that
        // way themselves.
        for (const PaintedQuad& q : quads) {
            EXPECT_TRUE(&q == back || (q.picture && q.handle == 0) || !pixels->covers(q, at[0], at[1]))
                << "the background's centre is covered by " << (q.picture ? "a picture" : "a glyph");
        }
        expectShows(at);
        // A visible background must leave a trace: without this, a frame still at its clear colour
        // could agree with a wrong expectation. With alpha 0 the clear colour may rightly remain.
        if (background.alpha > 0) {
            EXPECT_NE(pixels->pixel(at[0], at[1]), (Pixel{kClear.red, kClear.green, kClear.blue, kClear.alpha}));
        }
        ASSERT_NE(glyph, nullptr) << "no name";
        expectColour(glyph->data.vertices[0].color, colour);
        const std::array<int, 2> letter = pixels->centre(*glyph);
        expectShows(letter);
        const Pixel shown = pixels->pixel(letter[0], letter[1]);
        // Alpha is set to 0 on both sides, so red, green and blue alone are compared. The float
        // channels are rounded to bytes: 220 / 256 becomes 219 and 85 / 256 becomes 85.
        EXPECT_TRUE(nearPixel({shown[0], shown[1], shown[2], 0},
            {int(std::lround(colour.red * 255)), int(std::lround(colour.green * 255)),
                int(std::lround(colour.blue * 255)), 0}))
            << testing::PrintToString(shown);
    }
    // Compares the frame's pixel with the one worked out from the logged quads at the same point;
    // nearPixel leaves room for rounding.
    void expectShows(const std::array<int, 2>& at) {
        const Pixel found = pixels->pixel(at[0], at[1]), expected = pixels->expected(at[0], at[1]);
        EXPECT_TRUE(nearPixel(found, expected)) << "at " << at[0] << ", " << at[1] << ": "
                                                << testing::PrintToString(found) << " for "
                                                << testing::PrintToString(expected);
    }
    static void expectColour(const Color& actual, const Color& expected) {
        EXPECT_FLOAT_EQ(actual.red, expected.red);
        EXPECT_FLOAT_EQ(actual.green, expected.green);
        EXPECT_FLOAT_EQ(actual.blue, expected.blue);
        EXPECT_FLOAT_EQ(actual.alpha, expected.alpha);
    }
    // Joins the characters of the glyph quads whose top left corner lies in the half-open
    // rectangle, in the order they were drawn. A glyph's handle is its character code. Rows run
    // together without a separator, so a list's text is best searched with find.
    static std::string glyphs(const std::vector<PaintedQuad>& quads, float x0, float x1, float y0, float y1) {
        std::string text;
        for (const PaintedQuad& q : quads) {
            const float x = q.data.vertices[0].x - CodeMenu::kLeft, y = q.data.vertices[0].y - CodeMenu::kTop;
            if (!q.picture && x >= x0 && x < x1 && y >= y0 && y < y1)
                text += char(q.handle);
        }
        return text;
    }
    // A missing variable gives -1, which neither state of a flag (0 or 1) can be mistaken for.
    float value(const char* path) {
        auto* data = classCast<Data>(pixels->system().findNamedObject(path));
        EXPECT_NE(data, nullptr) << path;
        return data ? data->value(pixels->system()) : -1.0f;
    }
    // A height inside row r, 10 above the baseline that expectRow computes: for row 0 of the axis
    // list 240 + 30 = 270 against 280.
    float clickY(float listY, int r) const { return CodeMenu::kTop + listY + kRow * static_cast<float>(r) + 30; }

    // Members are built in this order and destroyed in reverse, and several hold references to
    // earlier ones: the fake HUD and game to the log, the board to reach and hud, the score
    // display to the board.
    tarvos::test::HudWorld world;
    tarvos::test::CallLog log;
    TicketRoot root;
    tarvos::test::FakeMapNode map;
    tarvos::test::FakeHud hud{log};
    tarvos::test::ScopedSlot<gw::IHudManager*> hudSlot{gw::hudManager, &hud};
    tarvos::test::FakeMenuPages pages{log};
    tal2::SmartPtr<tarvos::test::FakeGame> game{new tarvos::test::FakeGame(log)};
    tarvos::test::ScopedSlot<gw::IGame*> gameSlot{gw::game, game.get()};
    // Empty until start(), as the device may not exist before the players do. Declared ahead of
    // the board and the score display, so the system they were initialised with outlives them.
    std::optional<tarvos::test::MenuPixels> pixels;
    HudPage page;
    gw::menu::HudReach reach{&root, nullptr, &pages};
    Scoreboard board{reach, hud};
    gw::menu::Score score{reach, nullptr, &board, nullptr};
    gw::GWPlayer *local = nullptr, *tagged = nullptr, *buddy = nullptr, *fallen = nullptr;
    gw::GWPlayer *enemy = nullptr, *corpse = nullptr, *friendly = nullptr, *bot = nullptr;
};

TEST_F(ScoreboardPixels, RowsShowWhoThePlayerIsAndAClickedRowIsVotedAgainst) {
    eightPlayers();
    // Two different numbers, so that exchanged teams would show in the ticket texts.
    tal2::world::scoreManager->getTeamScore(2)->tickets = 87;
    tal2::world::scoreManager->getTeamScore(1)->tickets = 42;
    ASSERT_TRUE(start());

    const std::vector<PaintedQuad>& quads = frame();
    const Color clear{0, 0, 0, 0}, localBack{0, 0, 0, 0.5f}, taggedBack{10 / 256.0f, 63 / 256.0f, 88 / 256.0f, 0.5f};
    const Color alliedAlive{85 / 256.0f, 177 / 256.0f, 220 / 256.0f, 1}, alliedDead{42 / 256.0f, 101 / 256.0f,
                                                                              130 / 256.0f, 1};
    const Color axisAlive{220 / 256.0f, 85 / 256.0f, 85 / 256.0f, 1}, axisDead{154 / 256.0f, 47 / 256.0f,
                                                                          47 / 256.0f, 1};
    const Color green{0, 1, 0, 1};
    struct Row {
        float listY;
        int row;
        Color background, colour;
    };
    // Tagging changes the background and leaves the team's text colour. Buddies are green in both
    // lists, and the bot is coloured like a living human.
    for (const Row& r : {Row{kAlliedY, 0, localBack, {0.4f, 1, 1, 1}}, Row{kAlliedY, 1, taggedBack, alliedAlive},
             Row{kAlliedY, 2, clear, green}, Row{kAlliedY, 3, clear, alliedDead}, Row{kAxisY, 0, clear, axisAlive},
             Row{kAxisY, 1, clear, axisDead}, Row{kAxisY, 2, clear, green}, Row{kAxisY, 3, clear, axisAlive}})
        expectRow(quads, r.listY, r.row, r.background, r.colour);
    EXPECT_EQ(glyphs(quads, 600, 750, 40, 70), "87");
    EXPECT_EQ(glyphs(quads, 600, 750, 240, 270), "42");

    MenuDriver drive(pixels->system());
    drive.update(1.1f);
    drive.click(CodeMenu::kLeft + 300, clickY(kAxisY, 0));  // Enemy
    drive.update(0.1f);
    EXPECT_EQ(board.getSelectedPlayerId(), enemy->getId());
    // The board writes its rows when it paints, so the highlight and the vote flags are checked
    // after another frame.
    const std::vector<PaintedQuad>& selected = frame();
    EXPECT_EQ(board.alliedList()->focusIndex(), -1);
    expectRow(selected, kAxisY, 0, {0, 0.1875f, 0.539f, 0.8f}, axisAlive);
    EXPECT_EQ(value("Scoreboard/EnableVoteKick"), 1.0f);
    EXPECT_EQ(value("Scoreboard/EnableVoteKickTeam"), 0.0f) << "an enemy";

    log.clear();
    drive.click(CodeMenu::kLeft + kVoteX + 10, CodeMenu::kTop + kVoteY + 10);
    drive.update(0.1f);
    // The whole log is compared, so a second vote or a stray call would fail too; hence the
    // clearing before the click.
    EXPECT_EQ(log, tarvos::test::CallLog{"game.voteKick " + std::to_string(enemy->getId())});

    drive.update(1.1f);
    drive.click(CodeMenu::kLeft + 300, clickY(kAxisY, 3));  // a bot is not voted against
    drive.update(0.1f);
    frame();
    EXPECT_EQ(board.getSelectedPlayerId(), bot->getId());
    EXPECT_EQ(value("Scoreboard/EnableVoteKick"), 0.0f);
    log.clear();
    drive.click(CodeMenu::kLeft + kVoteX + 10, CodeMenu::kTop + kVoteY + 10);
    drive.update(0.1f);
    // The message is evaluated on failure alone, so front() is not called on an empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(ScoreboardPixels, TheScrollFunctionsMoveTheListsNodes) {
    local = add("Local", 2, 100);
    tal2::world::playerManager->setLocalHumanPlayer(local);
    // Local with 100 points and Allied1 to Allied9 make ten allied rows, the nine Axis players
    // nine; scores fall from 99 to 91, so row n holds Allied n.
    for (int n = 1; n < 10; ++n) {
        add("Allied" + std::to_string(n), 2, 100 - n);
        add("Axis" + std::to_string(n), 1, 100 - n);
    }
    ASSERT_TRUE(start());
    frame();
    // The board paints before the nodes draw, so this second frame is the first whose paint
    // follows a drawn list box.
    frame();
    auto* allied = page.menu().loaded<GwNewListBoxNode>(pixels->system(), 0);
    auto* axis = page.menu().loaded<GwNewListBoxNode>(pixels->system(), 1);
    ASSERT_TRUE(allied && axis);
    EXPECT_EQ(allied->visibleRows(), 6);
    EXPECT_EQ(value("Scoreboard/ShowScrollBarAllied"), 1.0f) << "ten rows, six shown";
    EXPECT_EQ(value("Scoreboard/ShowScrollBarAxis"), 1.0f) << "nine rows, six shown";

    struct Step {
        bool (Scoreboard::*function)();
        int allied, axis;
    };
    // The expected indices cover both lists after every step, so a function that moved the wrong
    // list would fail. Allied goes 0, 1, 2, 1 and stays at 1 while axis does the same.
    const Step steps[] = {{&Scoreboard::scrollDownAllied, 1, 0}, {&Scoreboard::scrollDownAllied, 2, 0},
        {&Scoreboard::scrollUpAllied, 1, 0}, {&Scoreboard::scrollDownAxis, 1, 1}, {&Scoreboard::scrollDownAxis, 1, 2},
        {&Scoreboard::scrollUpAxis, 1, 1}};
    int n = 0;
    for (const Step& s : steps) {
        EXPECT_TRUE((board.*s.function)());
        // Painting rewrites the rows, and it must not set the lists back to the top.
        frame();
        EXPECT_EQ(allied->scrollIndex(), s.allied) << "step " << n;
        EXPECT_EQ(axis->scrollIndex(), s.axis) << "step " << n;
        ++n;
    }
    // At scroll index 1 the six shown rows are 1 to 6: Local in row 0 is gone and Allied1 stands
    // first.
    const std::string shown = glyphs(frame(), 20, 200, kAlliedY, kAlliedY + kListHeight);
    EXPECT_EQ(shown.find("Local"), std::string::npos) << "scrolled past the first row: " << shown;
    EXPECT_NE(shown.find("Allied1"), std::string::npos) << shown;

    board.setSpawnMode(false);
    EXPECT_FALSE(board.scrollDownAllied()) << "without the pointer";
    frame();
    EXPECT_EQ(allied->scrollIndex(), 1);
}

}  // namespace
}  // namespace scoreboard_pixels
}  // namespace quor::vyne::test
