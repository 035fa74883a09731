// The controls page on the real input chain: keys queued as SDL events and the virtual pad's buttons, through
// the porting shell's pump, the DirectInput emulation and the engine's devices, bound while the menu waits.
#include "game/menu/options/Controls.h"
#include "game/menu/widgets/MenuVariables.h"
#include "menu/Data.h"
#include "tests/menu-demo/MenuDemoFixture.h"

namespace tarvos::test {
namespace {

class ControlsCaptureChain : public MenuDemoFixture {
protected:
    void SetUp() override {
        MenuDemoFixture::SetUp();
        if (HasFatalFailure())
            return;
        page.init(&system());
        page.registerMenuData();
        page.registerMenuFunctions();
    }
    void set(const char* path, float value) {
        auto* data = dynamic_cast<quor::vyne::Data*>(system().findNamedObject(path));
        ASSERT_NE(data, nullptr) << path;
        data->set(system(), value);
    }
    // The menu waits, and the page's first poll of the wait follows in the same frame, as the root menu's.
    void waitFor(int slot) {
        set("Options/Controls/Key/ActiveKey", static_cast<float>(slot));
        set("Options/Controls/WaitForKey", 1.0f);
        EXPECT_FALSE(page.handleControlsInput());
    }
    // The frames a held input is seen in, each asking the page once as the application does while it waits.
    bool captureWhile(int count) {
        bool captured = false;
        for (int i = 0; i < count; ++i) {
            frame();
            if (page.isWaitingForKey())
                captured = page.handleControlsInput() || captured;
        }
        return captured;
    }

    quor::gw::menu::Controls page;
};

TEST_F(ControlsCaptureChain, AKeyHeldWhileTheMenuWaitsIsBoundAndASecondSlotShowsTheConflict) {
    waitFor(5);
    EXPECT_FALSE(captureWhile(3)) << "nothing held";
    ASSERT_TRUE(host::queueKey("F", true));
    EXPECT_TRUE(captureWhile(3));
    host::queueKey("F", false);
    frames(3);
    EXPECT_EQ(page.column(5, false).key, "IDKey_F");
    EXPECT_EQ(page.column(5, false).text, L"F");
    EXPECT_FALSE(page.isWaitingForKey());
    EXPECT_EQ(quor::gw::menu::get(system(),
                  dynamic_cast<quor::vyne::Data*>(system().findNamedObject("Options/Controls/Common/Primary/Key6"))),
        "F");

    waitFor(66);
    host::queueKey("F", true);
    EXPECT_TRUE(captureWhile(3));
    host::queueKey("F", false);
    frames(3);
    EXPECT_TRUE(page.column(5, false).conflict);
    EXPECT_TRUE(page.column(66, false).conflict);
}

TEST_F(ControlsCaptureChain, APadButtonIsBoundAsTheControllersButton) {
    waitFor(10);
    mPad->button(2, true);
    EXPECT_TRUE(captureWhile(3));
    mPad->button(2, false);
    frames(3);
    EXPECT_EQ(page.column(10, false).key, "Joystick_IDButton_2");
}

}  // namespace
}  // namespace tarvos::test
