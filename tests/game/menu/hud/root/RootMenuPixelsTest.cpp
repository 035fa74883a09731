// The root menu drawn as the game draws it (the Direct3D 8 renderer on the emulated device, 640 x 480 pixels
// for the menu space): the path node shows the interface's child and another after a switch, and the pointer
// picture follows scripted mouse motion, shown only while InitEffect is 2. Each pixel is read 2 or more pixels
// inside its shape, within 2 of the colour the frame's quad log names.
#include "tests/game/menu/hud/root/RootMenuFixture.h"

namespace tarvos::test {
namespace {

using quor::tal2::rend::Color32;

const Color32 kPointerColour(250, 120, 200, 255);

class RootMenuPixels : public RootMenuTest {
protected:
    // One frame of the root.
    void paint() {
        system->painted.clear();
        pixels.frameOf([this] { root->paint(nullptr); });
    }
    // The pixel as the frame's quad log has it, and as the colour the test means.
    void expectPixel(int x, int y, const Color32& colour) {
        const Pixel shown = pixels.pixel(x, y);
        const Pixel logged = pixels.expected(*system, x, y);
        const Pixel meant{colour.red, colour.green, colour.blue, 255};
        for (int channel = 0; channel < 3; ++channel) {
            EXPECT_NEAR(shown[channel], logged[channel], 2) << "channel " << channel << " at " << x << ", " << y;
            EXPECT_NEAR(logged[channel], meant[channel], 2) << "channel " << channel << " at " << x << ", " << y;
        }
    }
};

TEST_F(RootMenuPixels, ThePathShowsTheInterfacesChildAndTheNextAfterASwitch) {
    writeMenus();
    make();
    if (!pixels.started())
        GTEST_SKIP() << "no headless renderer";
    root->loadMenus(7);
    // Away from the pointer, which the main menu shows at the centre.
    paint();
    expectPixel(160, 120, kInterfaceColours[0]);
    root->setNextInterface(quor::gw::MenuInterface::LoadingScreen);
    paint();
    expectPixel(160, 120, kInterfaceColours[3]);
    root->setNextInterface(quor::gw::MenuInterface::InGame);
    paint();
    expectPixel(160, 120, kInterfaceColours[1]);
}

TEST_F(RootMenuPixels, ThePointerPictureFollowsTheMouseOnlyWhileInitEffectIsTwo) {
    pixels.picture("mouse_s2.tga", kPointerColour);
    writeMenus();
    make();
    if (!pixels.started())
        GTEST_SKIP() << "no headless renderer";
    root->loadMenus(7);
    root->frontEnd().InitEffect = 0;
    // The switch to the main menu shows the pointer; the next frame takes it away again.
    paint();
    paint();
    EXPECT_FALSE(root->pointerShown());
    expectPixel(328, 248, kInterfaceColours[0]);
    root->frontEnd().InitEffect = 2;
    paint();
    ASSERT_TRUE(root->pointerShown());
    // At the centre: the 20 x 20 units (16 x 16 pixels) from (320, 240).
    expectPixel(328, 248, kPointerColour);
    quor::tal2::io::GameInput motion;
    motion.setInputIsMapped(quor::tal2::io::GIMouseLookX, true);
    motion.setInputIsMapped(quor::tal2::io::GIMouseLookY, true);
    motion.setInput(quor::tal2::io::GIMouseLookX, 5.0f);
    motion.setInput(quor::tal2::io::GIMouseLookY, 2.5f);
    root->setGameInput(0.03f, motion);
    paint();
    // 200 units right and 100 down: 160 and 80 pixels.
    expectPixel(488, 328, kPointerColour);
    expectPixel(328, 248, kInterfaceColours[0]);
}

}  // namespace
}  // namespace tarvos::test
