// The demo's main menu as the build writes it: it loads with no message of the framework but the names of its
// files and saves back to the same bytes, and driven through its System it does what it says: Select and
// Enter on the focused button play the ok sound, Down and Enter push the second page, Back and its button
// play the cancel sound and pop, and the buttons are grey with an orange focus.
#include "menu/Button.h"
#include "menu/ColorEffect.h"
#include "menu/EditNode.h"
#include "menu/EffectNode.h"
#include "menu/Function.h"
#include "menu/PathNode.h"
#include "menu/Tabstop.h"
#include "menu/ValueData.h"
#include "tools/demo/DemoMenu.h"
#include "tools/demo/DemoMenuSystem.h"
#include "tests/tools/demo/client/BuiltMenus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>

namespace tarvos::test {
namespace {

namespace fs = std::filesystem;
using quor::tal2::tool::DemoMenuSystem;
using namespace quor::vyne;

// Those of the named files.
std::map<std::string, Bytes> only(const std::map<std::string, Bytes>& all, std::initializer_list<const char*> names) {
    std::map<std::string, Bytes> kept;
    for (const char* name : names)
        if (all.count(name))
            kept[name] = all.at(name);
    return kept;
}

// A host's sound function: counts its calls.
class CountingFunction : public Function {
public:
    using Function::Function;
    bool call(System&) override {
        ++calls;
        return true;
    }
    int calls = 0;
};

TEST(DemoMenu, TheMainMenuLoadsWithoutAMessageAndSavesBackToTheSameBytes) {
    const std::map<std::string, Bytes> built = only(builtMenus(), {"Main", "MainPages/First", "MainPages/Second"});
    ASSERT_EQ(built.size(), 3u);
    DemoMenuSystem system;
    system.files = built;
    ASSERT_TRUE(system.load(quor::tal2::tool::kDemoMainMenu, nullptr));
    // The framework names each file it loads, and says nothing more.
    EXPECT_EQ(system.printed(),
        "Vyne: Loading: Main\r\nVyne: Loading: MainPages/First\r\n"
        "Vyne: Loading: MainPages/Second\r\n");
    ASSERT_NE(classCast<StackPathNode>(system.findNamedObject("Main")), nullptr);
    ASSERT_NE(system.findNamedObject("MainPages/Second"), nullptr);
    system.files.clear();
    ASSERT_TRUE(system.saveNamedObjects());
    EXPECT_EQ(system.files, built);
    EXPECT_EQ(system.printed().find("Vyne: Error"), std::string::npos) << system.printed();
}

// The root menu's main menu and loading screen: "Tarvos" brings its path node, main menu, the create-game page, the
// list pages, the options menu's pages, the LAN page and the filter panel (with the server browser its apply shows)
// the main menu shows, "LoadMenu" is one file; each file is named as it loads, nothing more, and they save back to
// the same bytes.
TEST(DemoMenu, TheRootMenusFilesLoadWithoutAMessageAndSaveBackToTheSameBytes) {
    const std::map<std::string, Bytes> built =
        only(builtMenus(), {"Tarvos", "Path", "FilterMenu", "ServerMenu", "LanMenu", "SkirmishMenu", "CampaignMenu",
                               "CustomGameMenu", "CreateGameMenu", "TarvosMenu", "LoadMenu", "OptionsMenu",
                               "OptionsProfileMenu", "OptionsControlsMenu", "OptionsCommonMenu", "OptionsInfantryMenu",
                               "OptionsLandSeaMenu", "OptionsAirMenu", "OptionsGeneralMenu", "OptionsSoundMenu",
                               "OptionsVideoMenu"});
    ASSERT_EQ(built.size(), 21u);
    DemoMenuSystem system;
    system.files = built;
    ASSERT_TRUE(system.load("Tarvos", nullptr));
    ASSERT_TRUE(system.load("LoadMenu", nullptr));
    EXPECT_EQ(system.printed(),
        "Vyne: Loading: Tarvos\r\nVyne: Loading: Path\r\nVyne: Loading: TarvosMenu\r\n"
        "Vyne: Loading: CreateGameMenu\r\nVyne: Loading: FilterMenu\r\nVyne: Loading: ServerMenu\r\n"
        "Vyne: Loading: LanMenu\r\nVyne: Loading: SkirmishMenu\r\nVyne: Loading: CampaignMenu\r\n"
        "Vyne: Loading: CustomGameMenu\r\n"
        "Vyne: Loading: OptionsMenu\r\nVyne: Loading: OptionsVideoMenu\r\nVyne: Loading: OptionsSoundMenu\r\n"
        "Vyne: Loading: OptionsGeneralMenu\r\nVyne: Loading: OptionsControlsMenu\r\nVyne: Loading: OptionsAirMenu\r\n"
        "Vyne: Loading: OptionsLandSeaMenu\r\nVyne: Loading: OptionsInfantryMenu\r\n"
        "Vyne: Loading: OptionsCommonMenu\r\nVyne: Loading: OptionsProfileMenu\r\n"
        "Vyne: Loading: LoadMenu\r\n");
    auto* path = classCast<PathNode>(system.findNamedObject("Path"));
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->destination(), system.findNamedObject("TarvosMenu")) << "the path shows the main menu first";
    system.files.clear();
    ASSERT_TRUE(system.saveNamedObjects());
    EXPECT_EQ(system.files, built);
}

class DemoMenuDriven : public ::testing::Test {
protected:
    void SetUp() override {
        // The host's functions, registered before the load as the game's menu host registers them.
        ok = static_cast<CountingFunction*>(system.registerFunction(new CountingFunction("PlayMenuOk"), "Sound"));
        cancel =
            static_cast<CountingFunction*>(system.registerFunction(new CountingFunction("PlayMenuCancel"), "Sound"));
        system.files = builtMenus();
        ASSERT_TRUE(system.load(quor::tal2::tool::kDemoMainMenu, nullptr));
        path = classCast<StackPathNode>(system.findNamedObject("Main"));
        first = classCast<NameNode>(system.findNamedObject("MainPages/First"));
        second = classCast<NameNode>(system.findNamedObject("MainPages/Second"));
        ASSERT_TRUE(path && first && second);
        settle();
    }
    void TearDown() override { system.firstNode() = nullptr; }
    void step() { ASSERT_TRUE(system.update(0.05f)); }
    // Long enough for any page move to end.
    void settle() {
        for (int i = 0; i < 20; ++i)
            step();
    }
    void press(int button) {
        system.buttonPress(button, 1, 1);
        step();
        system.buttonRelease(button, 1);
        settle();
    }
    // The page the path shows when no move runs.
    NameNode* shown() { return classCast<NameNode>(path->next()); }

    DemoMenuSystem system;
    CountingFunction* ok = nullptr;
    CountingFunction* cancel = nullptr;
    StackPathNode* path = nullptr;
    NameNode* first = nullptr;
    NameNode* second = nullptr;
};

TEST_F(DemoMenuDriven, SelectAndEnterRunTheFocusedButtonAndDownThenEnterPushesTheSecondPage) {
    EXPECT_EQ(shown(), first);
    press(Button::SELECT);
    press(quor::tal2::tool::kEnterButton);
    EXPECT_EQ(ok->calls, 2) << "the first button plays the ok sound";
    EXPECT_EQ(shown(), first);
    const int stacked = path->stackSize();

    press(Button::DOWNWARDS);
    press(quor::tal2::tool::kEnterButton);
    EXPECT_EQ(ok->calls, 3);
    EXPECT_EQ(shown(), second);
    EXPECT_EQ(path->stackSize(), stacked + 1);
    EXPECT_EQ(cancel->calls, 0);
}

TEST_F(DemoMenuDriven, BackAndTheSecondPagesButtonPlayTheCancelSoundAndPop) {
    press(Button::DOWNWARDS);
    press(Button::SELECT);
    ASSERT_EQ(shown(), second);
    const int stacked = path->stackSize();
    press(Button::BACK);
    EXPECT_EQ(cancel->calls, 1);
    EXPECT_EQ(shown(), first);
    EXPECT_EQ(path->stackSize(), stacked - 1);
    // Back on the first page moves nothing; the focus is still on the button that pushed the second page.
    press(Button::BACK);
    EXPECT_EQ(shown(), first);
    press(Button::SELECT);
    ASSERT_EQ(shown(), second);
    press(quor::tal2::tool::kEnterButton);
    EXPECT_EQ(cancel->calls, 2);
    EXPECT_EQ(shown(), first);
}

std::vector<float> rgba(const Color& c) { return {c.red, c.green, c.blue, c.alpha}; }

// Each button: the focus's orange over a grey colour.
TEST_F(DemoMenuDriven, TheButtonsAreGreyWithAnOrangeFocus) {
    int buttons = 0;
    for (NameNode* page : {first, second}) {
        Node* node = page->next();
        while (node && !classCast<TabstopManagerNode>(node))
            node = node->next();
        ASSERT_NE(node, nullptr);
        for (Node* row = node->next(); row; row = row->next()) {
            auto* tabstop = classCast<TabstopNode>(row->nextNode(1));
            auto* focus = tabstop ? classCast<FocusEffectNode>(tabstop->next()) : nullptr;
            if (!focus)
                continue;
            ++buttons;
            auto* focusColour = classCast<ColorEffect>(focus->effect);
            auto* grey = classCast<EffectNode>(focus->next());
            ASSERT_TRUE(focusColour && grey);
            auto* greyColour = classCast<ColorEffect>(grey->effect);
            ASSERT_NE(greyColour, nullptr);
            EXPECT_EQ(rgba(greyColour->color), (std::vector<float>{0.5f, 0.5f, 0.5f, 1.0f}));
            EXPECT_EQ(rgba(focusColour->color), (std::vector<float>{1.0f, 0.5f, 0.0f, 1.0f}));
        }
    }
    EXPECT_EQ(buttons, 3);
}

// The edit box and the slider hold the host's data, the edit box in the menu font.
TEST_F(DemoMenuDriven, TheEditBoxAndSliderHoldTheSettings) {
    auto* player = classCast<StringData>(system.findNamedObject("Settings/Player"));
    auto* volume = classCast<FloatData>(system.findNamedObject("Settings/Volume"));
    ASSERT_TRUE(player && volume);
    EXPECT_EQ(volume->value(system), 5.0f);
    int edits = 0;
    for (Node* row = first->next()->next(); row; row = row->next())
        if (auto* tabstop = classCast<TabstopNode>(row->nextNode(1)))
            if (auto* edit = classCast<EditNode>(tabstop->next())) {
                ++edits;
                EXPECT_EQ(edit->textData, player);
                EXPECT_STREQ(system.fontName(edit->font), quor::tal2::tool::kDemoMenuFont);
            }
    EXPECT_EQ(edits, 1);
}

}  // namespace
}  // namespace tarvos::test
