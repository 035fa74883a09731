// The control sets behind a menu of the test's own with two rows of the infantry tab: one key on two infantry
// slots and the "SaveAllControls" button paint the conflict text and keep the files; the bindings saved, the
// "LoadAllControls" button of fresh pages in a menu of their own paints the keys from the profile's scripts.
#include "core/Locale.h"
#include "game/menu/hud/root/MenuManagerSlots.h"
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "menu/FunctionAction.h"
#include "menu/Function.h"
#include "menu/ValueData.h"
#include "tests/game/menu/options/ControlProfileFixture.h"

namespace tarvos::test {
namespace {

using namespace quor::vyne;

class ControlSetsMenu : public ControlProfileFixture {
protected:
    // The two slots' texts, the conflict text and the two buttons.
    static void build(quor::vyne::test::CodeMenu& menu) {
        text(menu, "Options/Controls/Infantry/Primary/Key14", 100);
        text(menu, "Options/Controls/Infantry/Primary/Key11", 130);
        text(menu, "Options/Controls/Conflict/ConflictText", 160);
        button(menu, "Options/Controls/SaveAllControls", 300);
        button(menu, "Options/Controls/LoadAllControls", 400);
    }
    static void text(quor::vyne::test::CodeMenu& menu, const char* path, float y) {
        auto* node = menu.place(new GwTextNode(), 100, y, 500, 20);
        node->string = menu.named(path, new WstringData());
        node->type = menu.named("Test/Type", new FloatData(0.0f));
        node->style = menu.named("Styles/Text", new GwStyle());
    }
    static void button(quor::vyne::test::CodeMenu& menu, const char* function, float y) {
        auto* action = new CallFunctionAction();
        action->function = menu.named(function, new Function());
        auto* node = menu.place(new quor::vyne::GwButtonNode(), 100, y, 300, 20);
        node->action = action;
    }
    static void click(quor::vyne::test::MenuDriver& on, float y) {
        on.click(quor::vyne::test::CodeMenu::kLeft + 110, quor::vyne::test::CodeMenu::kTop + y + 10);
        on.update(0.01f);
    }
    void click(float y) { click(driver, y); }
    std::wstring painted() { return painted(system); }
    static std::wstring painted(quor::vyne::test::RecordingSystem& on) {
        std::wstring characters;
        for (const quor::vyne::test::PaintedQuad& quad : quor::vyne::test::paintFrame(on))
            if (!quad.picture)
                characters += static_cast<wchar_t>(quad.handle);
        return characters;
    }

    quor::vyne::test::CodeMenu menu;
};

TEST_F(ControlSetsMenu, AConflictIsPaintedAndKeepsTheFilesAndTheSavedKeysComeBackOnLoad) {
    build(menu);
    ASSERT_TRUE(menu.loadInto(system));
    dynamic_cast<quor::vyne::Data*>(system.findNamedObject("Options/Controls/Tab"))->set(system, 2.0f);

    put(13, "IDKey_F");
    put(10, "IDKey_F");
    click(300);
    const std::wstring conflict = quor::tal2::locale.getWideLocale("CONTROLS_CONFLICT_DETECTED");
    EXPECT_EQ(painted(), L"FF" + conflict);
    EXPECT_EQ(confirmText, 5);
    EXPECT_FALSE(has("Settings/Controls.con"));
    EXPECT_FALSE(has(script("Infantry.con")));

    put(10, "IDKey_G");
    click(300);
    EXPECT_EQ(confirmText, 1);
    EXPECT_EQ(painted(), L"FG");

    quor::vyne::test::RecordingSystem second;
    quor::vyne::test::MenuDriver secondDriver{second};
    quor::vyne::test::CodeMenu again;
    build(again);
    auto fresh = std::make_unique<quor::gw::menu::MenuManager>(quor::gw::menu::MenuManager::PageMakers{}, manager.getParts());
    const quor::gw::menu::MenuManagerSlots freshSlots{*fresh};
    fresh->init(&second);
    fresh->registerMenuData();
    fresh->registerMenuFunctions();
    ASSERT_TRUE(again.loadInto(second));
    EXPECT_EQ(painted(second), L"");
    click(secondDriver, 400);
    EXPECT_EQ(painted(second), L"FG") << "read back from the profile's infantry script";
}

}  // namespace
}  // namespace tarvos::test
