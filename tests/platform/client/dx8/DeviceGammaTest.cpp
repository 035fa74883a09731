/*
 * Sets gamma ramps through DeviceGamma on the fake display, reads back what reached the screen,
 * and checks what the static cleanup restores.
 */
#include "platform/mac/dx8/d3d8/DeviceGamma.h"

#include "tests/platform/DisplayFixture.h"

#include <array>

namespace {

class DeviceGammaTest : public DisplayTest {};

TEST_F(DeviceGammaTest, ARampGoesToTheScreenAsFractionsAndTheScreensOwnComesBackAtCleanup) {
    const tarvos::host::GammaRamp system = mDisplay.gamma();
    dx8::DeviceGamma gamma;
    std::array<std::uint16_t, 256> identity, half;
    // Times 257 spreads 0 to 255 over the full 16 bits, ending at 65535; times 128 ends at 32640.
    for (int i = 0; i < 256; ++i) {
        identity[i] = static_cast<std::uint16_t>(i * 257);
        half[i] = static_cast<std::uint16_t>(i * 128);
    }
    ASSERT_TRUE(gamma.setRamp(identity.data(), half.data(), identity.data()));
    for (int i : {0, 1, 128, 255}) {
        EXPECT_FLOAT_EQ(mDisplay.gamma().red[i], i / 256.0f) << i;
        // Only the high byte counts: for entry 255, 32640 >> 8 is 127, giving 127/256.
        EXPECT_FLOAT_EQ(mDisplay.gamma().green[i], (i * 128 >> 8) / 256.0f) << i;
        EXPECT_FLOAT_EQ(mDisplay.gamma().blue[i], i / 256.0f) << i;
    }
    dx8::DeviceGamma::GammaCleanup();
    EXPECT_EQ(mDisplay.gamma(), system);
    // Once only: a second cleanup leaves a later ramp alone.
    ASSERT_TRUE(gamma.setRamp(half.data(), half.data(), half.data()));
    dx8::DeviceGamma::GammaCleanup();
    EXPECT_NE(mDisplay.gamma(), system);
}

TEST_F(DeviceGammaTest, AScreenWithoutGammaRefusesTheRamp) {
    mDisplay.failGamma = true;
    dx8::DeviceGamma gamma;
    std::array<std::uint16_t, 256> ramp{};
    EXPECT_FALSE(gamma.setRamp(ramp.data(), ramp.data(), ramp.data()));
    dx8::DeviceGamma::GammaCleanup();
    // The refused ramp left the cleanup nothing to restore, so the display is not touched.
    EXPECT_TRUE(mDisplay.log.empty());
}

}  // namespace
