// The menu manager over fake pages: its thirteen pages made, initialised, registered and deleted in one order,
// the family steps it reaches, the slots it leaves to the root menu, what it answers without the options pages, a
// page's failed entry, and the clipboard's paste.
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/FailingAllocation.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::MenuManager;

class MenuManagerTest : public quor::vyne::test::WidgetTest {
protected:
    CallLog log;
    FakeFrontEndPages pages{log};
    FakeOptionsPageFactory options{log};
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &options};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::IClipboard*> clipboardSlot{quor::gw::clipboard, nullptr};
};

const CallLog kPageOrder = {"profile", "general", "sound", "video", "controls", "createGame", "serverInfo", "internet",
    "lan", "singlePlayer", "customGame", "filter", "loadMenu"};

CallLog each(const char* step, const char* prefix = "") {
    CallLog steps;
    for (const std::string& page : kPageOrder)
        steps.push_back(prefix + page + step);
    return steps;
}

TEST_F(MenuManagerTest, PagesGoThroughEveryStepInOneOrderFromProfileToLoadingScreen) {
    {
        MenuManager manager(pages.makers());
        EXPECT_EQ(quor::tal2::menu::menuManager, nullptr) << "the root menu fills the slots, not the manager";
        EXPECT_EQ(quor::gw::menuPages == nullptr && quor::gw::clipboard == nullptr, true);
        manager.init(&system);
        EXPECT_TRUE(manager.registerMenuData()) << "the pages' answers do not count";
        EXPECT_TRUE(manager.registerMenuFunctions());
        manager.done();
        manager.update();
        CallLog expected = each(".make");
        for (const char* step : {".init", ".data", ".functions"}) {
            const CallLog steps = each(step);
            expected.insert(expected.end(), steps.begin(), steps.end());
        }
        expected.insert(expected.end(),
            {"serverInfo.done", "sound.update", "video.update"});
        EXPECT_EQ(log, expected);
        log.clear();
    }
    EXPECT_EQ(log, each("", "~"));
    EXPECT_EQ(quor::tal2::menu::menuManager, nullptr);
    EXPECT_EQ(quor::gw::menuPages, nullptr);
    EXPECT_EQ(quor::gw::clipboard, nullptr);
}

TEST_F(MenuManagerTest, WithOptionsPagesTheirAnswersComeThrough) {
    MenuManager manager(pages.makers());
    manager.setProfile("Ann");
    options.general->lineSpeed = 3;
    options.video->options.viewDistancePercent = 40;
    EXPECT_EQ(manager.getProfile(), "Ann");
    EXPECT_EQ(manager.getLineSpeed(), 3);
    EXPECT_EQ(&manager.getVideoOptions(), &options.video->options);
    quor::gw::IMenuPages& answers = manager.getPageAnswers();
    answers.setToolTip(false);
    EXPECT_FALSE(options.general->toolTip);
    EXPECT_EQ(answers.getKeyStringFromIndex(4), L"key4");
    EXPECT_TRUE(answers.isControlsWaitingForKey());
    EXPECT_EQ(answers.getVideoOptionsCount(), 3);
}

// Each row: what the manager or its page answers do when the options pages are absent.
TEST_F(MenuManagerTest, WithoutOptionsPagesEachBranchTakesTheAbsentPagesAnswer) {
    optionsSlot.set(nullptr);
    MenuManager manager(pages.makers());
    quor::gw::IMenuPages& answers = manager.getPageAnswers();
    manager.init(&system);
    manager.initProfile();
    manager.setProfile("Ann");
    manager.updateFontsResolution();
    manager.initMouseScale();
    manager.setMenuDisplayMode();
    manager.restoreGameDisplayMode();
    answers.setToolTip(true);
    answers.saveGeneralOptionsFromCode();
    const quor::tal2::menu::VideoOptions defaults;
    const struct {
        const char* branch;
        bool holds;
    } rows[] = {
        {"no profile", manager.getProfile().empty() && !manager.getShowProfile() && manager.getShowMainProfile() == 0},
        {"video defaults", manager.getVideoOptions().viewDistancePercent == defaults.viewDistancePercent &&
                               manager.getVideoOptions().shadows == defaults.shadows},
        {"no video options pending", answers.getVideoOptionsCount() == 0},
        {"tool tips off", !answers.getToolTip()},
        {"no line speed", manager.getLineSpeed() == 0},
        {"key names empty", answers.getToolTipKey().empty() && answers.getKeyStringFromIndex(3).empty()},
        {"no key awaited", !answers.isControlsWaitingForKey() && !answers.handleControlsInput()},
        {"loading screen idle", answers.isLoadPageIdle() && !answers.isShowingLoadingText()},
    };
    for (const auto& row : rows)
        EXPECT_TRUE(row.holds) << row.branch;
}

TEST_F(MenuManagerTest, APagesFailedEntryShowsOneBoxAndTheNextPagesStillRegister) {
    int value = 0;
    auto made = pages.makers();
    made.customGame = [&](const quor::gw::menu::PageParts&) {
        auto page = std::make_unique<RecordingPage<quor::gw::menu::CustomGameMenu>>(log, "customGame");
        page->onData = [this, &value] {
            quor::gw::menu::MenuPublisher publish(system);
            quor::vyne::test::FailingAllocation fail(1, sizeof(quor::vyne::IntRefData));
            publish.data<quor::vyne::IntRefData>("Custom", "Lost", &value);
            publish.data<quor::vyne::IntRefData>("Custom", "Kept", &value);
            return true;
        };
        return page;
    };
    MenuManager manager(made);
    manager.init(&system);
    testing::internal::CaptureStderr();
    manager.registerMenuData();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Failed to register: Lost in Custom: Error RegisterData\n");
    EXPECT_EQ(system.findNamedObject("Custom/Lost"), nullptr);
    EXPECT_NE(system.findNamedObject("Custom/Kept"), nullptr);
    const CallLog& all = log;
    EXPECT_NE(std::find(all.begin(), all.end(), "loadMenu.data"), all.end()) << "the pages after it register";
}

TEST_F(MenuManagerTest, ThePasteGivesPlainOrOemTextAndLeavesItOnTheClipboard) {
    FakeWindowsClipboard& board = FakeWindowsClipboard::state();
    quor::gw::menu::MenuClipboard paste(FakeWindowsClipboard::calls());
    const struct {
        bool opens;
        unsigned int format;
        const char* pasted;
    } cases[] = {{true, 1, "plain"}, {true, 7, "oem"}, {true, 2, ""}, {false, 1, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << (c.opens ? "" : " closed"));
        board = FakeWindowsClipboard();
        board.opens = c.opens;
        board.format = c.format;
        board.text = c.format == 7 ? "oem" : "plain";
        EXPECT_EQ(paste.getClipboard(), c.pasted);
        EXPECT_EQ(paste.getClipboard(), c.pasted) << "a second paste finds the text still there";
        EXPECT_EQ(std::count(board.log.begin(), board.log.end(), "close"), c.opens ? 2 : 0);
    }
}

}  // namespace
}  // namespace tarvos::test
