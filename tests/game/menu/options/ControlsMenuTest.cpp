// The controls page behind a menu of the test's own, as a controls screen uses it: a button over a slot's
// primary text chooses the slot and starts the wait, which the slot's text shows, the key held next is bound and
// painted there, and a key bound to a second slot raises both slots' conflict marks.
#include "game/menu/widgets/GwButtonNode.h"
#include "game/menu/widgets/GwStyles.h"
#include "game/menu/widgets/GwTextNode.h"
#include "menu/Action.h"
#include "menu/ValueData.h"
#include "menu/VariableAction.h"
#include "tests/game/menu/options/ControlsFixture.h"

namespace tarvos::test {
namespace {

using namespace quor::vyne;

class ControlsMenu : public ControlsFixture {
protected:
    // A row at y: the slot's primary text ("Key<slot + 1>" in the common folder) under a button that sets
    // "ActiveKey" to the slot, "Alternate" to 0 and "WaitForKey" to 1.
    void row(int slot, float y) {
        const std::string number = std::to_string(slot + 1);
        auto* text = menu.place(new GwTextNode(), 100, y, 300, 20);
        text->string = menu.named(("Options/Controls/Common/Primary/Key" + number).c_str(), new WstringData());
        text->type = menu.named("Test/Type", new FloatData(0.0f));
        text->style = menu.named("Styles/Text", new GwStyle());
        auto* actions = new ActionListAction();
        const std::pair<const char*, float> sets[] = {{"Options/Controls/Key/ActiveKey", float(slot)},
            {"Options/Controls/Alternate", 0.0f}, {"Options/Controls/WaitForKey", 1.0f}};
        int n = 0;
        for (const auto& [path, value] : sets) {
            auto* set = new SetVariableAction();
            set->variable = menu.named(path, new FloatData());
            set->data = menu.named(("Test/Value" + number + "_" + std::to_string(n++)).c_str(), new FloatData(value));
            actions->actions().appendObject(menu.writer(), set);
        }
        auto* button = menu.place(new quor::vyne::GwButtonNode(), 100, y, 300, 20);
        button->action = actions;
    }
    // The characters the frame paints, in order.
    std::wstring painted() {
        std::wstring characters;
        for (const quor::vyne::test::PaintedQuad& quad : quor::vyne::test::paintFrame(system))
            if (!quad.picture)
                characters += static_cast<wchar_t>(quad.handle);
        return characters;
    }
    void clickRow(float y) {
        driver.click(quor::vyne::test::CodeMenu::kLeft + 110, quor::vyne::test::CodeMenu::kTop + y + 10);
    }

    quor::vyne::test::CodeMenu menu;
};

TEST_F(ControlsMenu, AClickOnASlotsTextWaitsForTheKeyThatIsThenShownThereAndASecondSlotShowsTheConflict) {
    row(5, 100);
    row(66, 200);
    ASSERT_TRUE(menu.loadInto(system));
    EXPECT_EQ(painted(), L"");
    clickRow(100);
    EXPECT_TRUE(controls().isWaitingForKey());
    EXPECT_EQ(controls().getActiveKey(), 5);
    EXPECT_FALSE(capture()) << "the wait's first poll: nothing is held";
    driver.update(0.01f);
    EXPECT_EQ(painted(), L"PRESS A KEY") << "the slot shows that it waits";
    EXPECT_TRUE(capture({33}));  // F
    EXPECT_FALSE(controls().isWaitingForKey());
    driver.update(0.01f);
    EXPECT_EQ(painted(), L"F");
    EXPECT_FALSE(controls().handleControlsInput()) << "nothing more is held";

    clickRow(200);
    EXPECT_EQ(controls().getActiveKey(), 66);
    capture();
    capture({33});
    driver.update(0.01f);
    EXPECT_EQ(painted(), L"FF");
    EXPECT_EQ(data("Options/Controls/Common/PrimaryConflict/Conflict6")->value(system), 1.0f);
    EXPECT_EQ(data("Options/Controls/Common/PrimaryConflict/Conflict67")->value(system), 1.0f);
}

}  // namespace
}  // namespace tarvos::test
