// The custom-game page: the installed mods' rows with the running one marked and chosen, the chosen mod's
// texts, and switching mod or opening its web page, each asked first while a game runs.
#include "game/api/CustomGame.h"
#include "game/menu/frontend/CustomGameMenu.h"
#include "game/menu/widgets/GwListBoxData.h"
#include "tests/game/menu/frontend/LoadMenuFixture.h"

namespace tarvos::test {
namespace {

using quor::gw::CustomGame;
using quor::gw::menu::CustomGameMenu;

// The version is built from the id, so a version cell can be traced to its row: "Desert_Storm"
// gives "vDesert_Storm".
CustomGame mod(const char* id, const char* name, const char* info, const char* url) {
    CustomGame made;
    made.modId = id;
    made.name = name;
    made.info = info;
    made.url = url;
    made.version = std::string("v") + id;
    return made;
}

class CustomGameMenuTest : public FrontEndPageTest {
protected:
    CustomGameMenuTest() {
        // Differs from the listed "tarvos" only in its capital, which separates the two
        // comparisons: finding the running row ignores case, colouring it does not.
        setupFake.modId = "Tarvos";
        // Each row serves a different case: a web address, an address that is not one, and a mod
        // with neither text nor address. The underscores are there to be shown as blanks.
        setupFake.customGameList = {mod("Desert_Storm", "Desert_Storm", "A_long_war", "https://desert.example/"),
            mod("tarvos", "Tarvos_Base", "The_base_game", "file:/etc/passwd"), mod("Quiet", "Quiet", "", "")};
        // The members are constructed before this body runs, so the page's constructor cannot have
        // seen the list above; the tests call InitCustomGame to bring it in.
        publish(page);
    }
    struct Colour {
        float r, g, b, a;
    };
    Colour colour(int column, int row) {
        // Zeroed first, so a channel that getColor left unwritten would fail the checks, which all
        // expect more than zero.
        Colour c{};
        list()->getColor(column, row, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    quor::vyne::GwListBoxData* list() { return page.getCustomGameList(); }
    // The focus has to move first: the action is called without a row, so it can only learn the
    // row from the list.
    void select(int row) {
        list()->setFocusIndexQuick(row);
        EXPECT_TRUE(call("CustomGame/SelectCustomGame"));
    }

    // Declared before the page because the page's callback writes into it; members are destroyed
    // in reverse order, so the log outlives the page.
    CallLog opened;
    CustomGameMenu page{parts(), [this](const std::string& url) { opened.push_back(url); }};
};

TEST_F(CustomGameMenuTest, TheRunningModIsMarkedAndChosenAndPlainNamesShowBlanks) {
    ASSERT_NE(list(), nullptr);
    EXPECT_TRUE(call("CustomGame/InitCustomGame"));
    ASSERT_EQ(list()->getNumberOfRows(), 3);
    EXPECT_EQ(list()->getActiveRow(), 1) << "the running mod's id, in any case";
    EXPECT_EQ(list()->getWCellData(1, 0), L"Desert Storm");
    // Only the name column swaps underscores for blanks; the version keeps them.
    EXPECT_EQ(list()->getCellData(2, 0), "vDesert_Storm");
    EXPECT_EQ(list()->getCellData(4, 1), "tarvos");
    // Only an exact id gets the running colour; the others are grey.
    for (int column : {1, 2}) {
        const Colour running = colour(column, 1);
        EXPECT_NEAR(running.r, 0.8f, 1e-4) << "\"Tarvos\" is not \"tarvos\" exactly";
    }
    // Now the id matches the listed one exactly, so the next InitCustomGame gives row 1 the
    // running colour.
    setupFake.modId = "tarvos";
    EXPECT_TRUE(call("CustomGame/InitCustomGame"));
    // Three rows and not six: a second InitCustomGame replaces the rows instead of adding to them.
    EXPECT_EQ(list()->getNumberOfRows(), 3) << "built anew";
    for (int column : {1, 2}) {
        const Colour running = colour(column, 1);
        EXPECT_NEAR(running.r, 0.6796f, 1e-4);
        EXPECT_NEAR(running.g, 0.7109f, 1e-4);
        EXPECT_NEAR(running.b, 0.5195f, 1e-4);
        EXPECT_EQ(running.a, 1.0f);
        const Colour other = colour(column, 2);
        EXPECT_NEAR(other.r, 0.8f, 1e-4);
        EXPECT_NEAR(other.g, 0.8f, 1e-4);
        EXPECT_NEAR(other.b, 0.8f, 1e-4);
    }
    // Column 4 holds the id and takes no part in the colouring: its red stays 1.0 where columns 1
    // and 2 have 0.8.
    EXPECT_EQ(colour(4, 0).r, 1.0f);
    // No row was selected by the test; InitCustomGame alone filled in the texts of the running
    // mod.
    EXPECT_EQ(page.getCustomGameInfo(), L"The base game");
    EXPECT_EQ(page.getCustomGameUrl(), "file:/etc/passwd");
    select(0);
    EXPECT_EQ(page.getCustomGameInfo(), L"A long war");
    EXPECT_EQ(page.getCustomGameUrl(), "https://desert.example/");
    select(2);
    EXPECT_EQ(page.getCustomGameInfo(), L"A long war") << "a mod without information keeps the text";
    // Unlike the text, the address is replaced even by an empty one, so the former mod's page is
    // no longer offered.
    EXPECT_EQ(page.getCustomGameUrl(), "");
}

TEST_F(CustomGameMenuTest, WithoutAGameBothActionsGoAtOnceAndOnlyAWebAddressOpens) {
    EXPECT_TRUE(call("CustomGame/InitCustomGame"));
    select(1);
    EXPECT_TRUE(call("CustomGame/ActivateCustomGame"));
    // The id passed on is the chosen row's "tarvos", not the "Tarvos" that the setup reports as
    // running.
    EXPECT_EQ(linesStarting("setup.restartTarvosexe"), CallLog{"setup.restartTarvosexe +goToInterface 8 | tarvos"})
        << "the running mod relaunches too";
    EXPECT_TRUE(call("CustomGame/VisitWebPage"));
    EXPECT_TRUE(opened.empty()) << "\"file:/etc/passwd\" is no web address";
    // The log is not cleared between the calls, so this counts one exit over both actions,
    // although no page was opened.
    EXPECT_EQ(linesStarting("menu.exit").size(), 1u);
    select(0);
    EXPECT_TRUE(call("CustomGame/VisitWebPage"));
    EXPECT_EQ(opened, CallLog{"https://desert.example/"});
}

TEST_F(CustomGameMenuTest, WhileAGameRunsEachActionAsksFirstAndGoesOnOnceConfirmed) {
    menu.started = true;
    EXPECT_TRUE(call("CustomGame/InitCustomGame"));
    select(0);
    EXPECT_TRUE(call("CustomGame/ActivateCustomGame"));
    // The entry carries the question's state: 1 is asked, 2 is confirmed, 0 is none. Nothing
    // relaunches while it stands at 1.
    EXPECT_EQ(value("CustomGame/ShowCustomGameDisconnectConfirm"), 1);
    EXPECT_TRUE(linesStarting("setup.restartTarvosexe").empty());
    // Plays the player's confirmation; the same action must then be called again to go on.
    entry("CustomGame/ShowCustomGameDisconnectConfirm")->set(system, 2.0f);
    EXPECT_TRUE(call("CustomGame/ActivateCustomGame"));
    EXPECT_EQ(linesStarting("setup.restartTarvosexe"),
        CallLog{"setup.restartTarvosexe +goToInterface 8 | Desert_Storm"});
    // Back to 0, otherwise the next action would find the question already confirmed and skip
    // asking.
    EXPECT_EQ(value("CustomGame/ShowCustomGameDisconnectConfirm"), 0);

    // The web page raises the same question; confirmed, the page opens and the program ends.
    EXPECT_TRUE(call("CustomGame/VisitWebPage"));
    // Both actions share this one entry, so the page itself has to remember which of them asked.
    EXPECT_EQ(value("CustomGame/ShowCustomGameDisconnectConfirm"), 1);
    EXPECT_TRUE(opened.empty());
    entry("CustomGame/ShowCustomGameDisconnectConfirm")->set(system, 2.0f);
    // The menu files may call ActivateCustomGame for the confirmed question: it opens the page instead.
    EXPECT_FALSE(call("CustomGame/ActivateCustomGame"));
    EXPECT_EQ(opened, CallLog{"https://desert.example/"});
    EXPECT_EQ(linesStarting("menu.exit").size(), 1u);
    // Counts the relaunch from the first half of the test, since the log still holds it.
    EXPECT_EQ(linesStarting("setup.restartTarvosexe").size(), 1u) << "no second relaunch";
}

}  // namespace
}  // namespace tarvos::test
