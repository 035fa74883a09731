// The options pages' shared routine on a page of the test's own (one value, saved as one console line): a save
// with "Default" current writes the Custom profile and points the index at it, a reset undoes a menu edit, a
// profile panel keeps "ShowConfirmText", an index that cannot be written writes nothing, a save from code
// leaves 0, defaults run the Default profile's file, and a variable the allocator refuses is reported alone.
#include "core/ConsoleBinding.h"
#include "game/api/ISetup.h"
#include "game/app/client/SetupFrontEndHost.h"
#include "game/menu/frontend/MenuManager.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/options/SettingsFiles.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "tests/fakes/FakeApplication.h"
#include "tests/fakes/FakePages.h"
#include "tests/game/menu/widgets/WidgetFixture.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedBindings.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/FailingAllocation.h"

namespace tarvos::test {
namespace {

using quor::gw::menu::MenuPublisher;
using quor::gw::menu::SettingsFiles;

// A page with one saved value and two more menu variables.
class TestPage {
public:
    explicit TestPage(const quor::gw::menu::PageParts& parts) : files{parts, "Settings/TestPage.con", {"TestPage.con"}} {}
    bool registerMenuData(quor::vyne::System& system) {
        MenuPublisher publish(system);
        for (auto [name, field] : {std::pair{"Value", &value}, {"Other", &other}, {"Third", &third}})
            publish.data<quor::vyne::IntRefData>("Options/Test", name, field);
        return true;
    }
    bool save(quor::vyne::System* system) const {
        return files.save(system, 0, "testPage.setValue " + std::to_string(value) + "\n");
    }

    int value = 0;
    int other = 0;
    int third = 0;
    SettingsFiles files;
};

TestPage* gPage = nullptr;

const quor::tal2::ConsoleObjectList& testPageCommands() {
    using namespace quor::tal2::console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("testPage", 2),
        method("setValue", [](int value) { gPage->value = value; }),
    };
    return table.objects();
}

class SettingsFilesTest : public quor::vyne::test::WidgetTest {
protected:
    SettingsFilesTest() {
        gPage = &page;
        // As the game runs its scripts: a run line is read from its script's folder.
        engine.console().setUseRelativePaths(true);
        MenuPublisher(system).data<quor::vyne::IntRefData>("Options", "ShowConfirmText", &confirmText);
        options.profile->profile = "Default";
        options.profile->showProfile = false;
        options.profile->showMainProfile = 0;
    }
    ~SettingsFilesTest() override { gPage = nullptr; }
    const std::string& file(const std::string& path) { return engine.disk().content(path); }

    RunningEngine engine;
    ScopedBindings commands{testPageCommands()};
    FakeSetup setup;
    ScopedSlot<quor::gw::ISetup*> setupSlot{quor::gw::setup, &setup};
    CallLog log;
    FakeOptionsPageFactory options{log};
    ScopedSlot<quor::gw::IOptionsPageFactory*> optionsSlot{quor::gw::optionsPageFactory, &options};
    ScopedSlot<quor::tal2::menu::IMenuManager*> managerSlot{quor::tal2::menu::menuManager, nullptr};
    ScopedSlot<quor::gw::IMenuPages*> pagesSlot{quor::gw::menuPages, nullptr};
    ScopedSlot<quor::gw::IClipboard*> clipboardSlot{quor::gw::clipboard, nullptr};
    quor::gw::menu::MenuManager manager;
    // What the root menu puts in the slots of its menu manager.
    quor::gw::menu::MenuManagerSlots managerSlots{manager};
    quor::gw::SetupFrontEndHost setupHost{setup};
    // Given the application's host and the menu manager as an options page is.
    TestPage page{quor::gw::menu::PageParts{&setupHost, nullptr, nullptr, nullptr, &manager}};
    int confirmText = -1;
};

TEST_F(SettingsFilesTest, ASaveUnderDefaultWritesTheCustomProfileAndReloadsIt) {
    engine.disk().add("Settings/Profiles/Default/TestPage.con", "testPage.setValue 1\n");
    page.value = 7;
    EXPECT_TRUE(page.save(&system));
    EXPECT_EQ(options.profile->profile, "Custom");
    EXPECT_EQ(file("Settings/TestPage.con"), "rem ** Custom **\nrun Profiles/Custom/TestPage.con\n");
    EXPECT_EQ(file("Settings/Profiles/Custom/TestPage.con"), "rem *** Generated ***\n\ntestPage.setValue 7\n");
    EXPECT_EQ(file("Settings/Profiles/Default/TestPage.con"), "testPage.setValue 1\n");
    EXPECT_EQ(confirmText, 3);

    page.value = 9;  // the menu's edit, not saved
    EXPECT_TRUE(page.files.reset());
    EXPECT_EQ(page.value, 7);

    EXPECT_TRUE(page.files.writeDefaultIndex());
    EXPECT_TRUE(page.files.load());
    EXPECT_EQ(page.value, 1) << "defaults read the Default profile's file";
    EXPECT_TRUE(page.save(&system));
    EXPECT_EQ(file("Settings/TestPage.con"), "rem ** Custom **\nrun Profiles/Custom/TestPage.con\n");
    EXPECT_EQ(file("Settings/Profiles/Custom/TestPage.con"), "rem *** Generated ***\n\ntestPage.setValue 1\n");
}

TEST_F(SettingsFilesTest, AProfilePanelKeepsTheConfirmationAndASaveFromCodeClearsIt) {
    options.profile->profile = "Player";
    for (auto [show, main] : {std::pair{true, 0}, {false, 2}}) {
        options.profile->showProfile = show;
        options.profile->showMainProfile = main;
        confirmText = -1;
        page.save(&system);
        EXPECT_EQ(confirmText, -1) << show << " " << main;
    }
    EXPECT_EQ(file("Settings/TestPage.con"), "rem ** Player **\nrun Profiles/Player/TestPage.con\n");
    options.profile->showMainProfile = 0;
    page.files.saveFromCode(&system, 0, "testPage.setValue 4\n");
    EXPECT_EQ(confirmText, 0);
    EXPECT_EQ(page.value, 4);
}

TEST_F(SettingsFilesTest, AProfileNameWithABlankRunsFromItsQuotedLine) {
    options.profile->profile = "My Profile";
    page.value = 12;
    page.save(&system);
    EXPECT_EQ(file("Settings/TestPage.con"), "rem ** My Profile **\nrun \"Profiles/My Profile/TestPage.con\"\n");
    page.value = 0;
    EXPECT_TRUE(page.files.reset());
    EXPECT_EQ(page.value, 12);
}

TEST_F(SettingsFilesTest, AnIndexThatCannotBeWrittenGivesFourAndWritesNothing) {
    engine.disk().refusedWrites.insert("Settings/TestPage.con");
    EXPECT_TRUE(page.save(&system)) << "the menu is told through the confirmation";
    EXPECT_EQ(confirmText, 4);
    EXPECT_FALSE(engine.disk().has("Settings/Profiles/Custom/TestPage.con"));

    engine.disk().refusedWrites = {"Settings/Profiles/Custom/TestPage.con"};
    confirmText = -1;
    page.save(&system);
    EXPECT_EQ(confirmText, 4);
}

TEST_F(SettingsFilesTest, AVariableTheAllocatorRefusesIsReportedAndTheOthersRegister) {
    testing::internal::CaptureStderr();
    {
        quor::vyne::test::FailingAllocation fail(2, sizeof(quor::vyne::IntRefData));
        page.registerMenuData(system);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "Failed to register: Other in Options/Test: Error RegisterData\n");
    EXPECT_EQ(system.findNamedObject("Options/Test/Other"), nullptr);
    EXPECT_NE(system.findNamedObject("Options/Test/Value"), nullptr);
    EXPECT_NE(system.findNamedObject("Options/Test/Third"), nullptr);
}

}  // namespace
}  // namespace tarvos::test
