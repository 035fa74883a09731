// The control sets behind a menu of the test's own with a row of the infantry tab: one key on two infantry
// slots and the "SaveAllControls" button paint the conflict text and keep the files; the bindings saved and the
// page cleared, the "LoadAllControls" button paints the keys again from the profile's scripts.
#include "core/Locale.h"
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
    void text(const char* path, float y) {
        auto* node = menu.place(new GwTextNode(), 100, y, 500, 20);
        node->string = menu.named(path, new WstringData());
        node->type = menu.named("Test/Type", new FloatData(0.0f));
        node->style = menu.named("Styles/Text", new GwStyle());
    }
    void button(const char* function, float y) {
        auto* action = new CallFunctionAction();
        action->function = menu.named(function, new Function());
        auto* node = menu.place(new quor::vyne::GwButtonNode(), 100, y, 300, 20);
        node->action = action;
    }
    void click(float y) {
        driver.click(quor::vyne::test::CodeMenu::kLeft + 110, quor::vyne::test::CodeMenu::kTop + y + 10);
        driver.update(0.01f);
    }
    std::wstring painted() {
        std::wstring characters;
        for (const quor::vyne::test::PaintedQuad& quad : quor::vyne::test::paintFrame(system))
            if (!quad.picture)
                characters += static_cast<wchar_t>(quad.handle);
        return characters;
    }

    quor::vyne::test::CodeMenu menu;
};

TEST_F(ControlSetsMenu, AConflictIsPaintedAndKeepsTheFilesAndTheSavedKeysComeBackOnLoad) {
    text("Options/Controls/Infantry/Primary/Key14", 100);
    text("Options/Controls/Infantry/Primary/Key11", 130);
    text("Options/Controls/Conflict/ConflictText", 160);
    button("Options/Controls/SaveAllControls", 300);
    button("Options/Controls/LoadAllControls", 400);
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
    controls().clearAllControls();
    driver.update(0.01f);
    EXPECT_EQ(painted(), L"");
    click(400);
    EXPECT_EQ(painted(), L"FG") << "read back from the profile's infantry script";
}

}  // namespace
}  // namespace tarvos::test
