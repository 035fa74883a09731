/*
 * Swaps the gamma tables of the game's screen, which is looked up anew on each call. The saved
 * copy is shared by all DeviceGamma objects, not held in each.
 */
#include "platform/mac/dx8/d3d8/DeviceGamma.h"

#include "platform/mac/GameDisplay.h"

namespace dx8 {

namespace {

// The system's tables, kept by the last device made.
std::optional<tarvos::host::GammaRamp> gSavedGamma;

int gameScreen() { return GameDisplayHost::ScreenOf(GameDisplay::GetDisplayID()); }

}  // namespace

DeviceGamma::DeviceGamma() {
    tarvos::host::GammaRamp ramp;
    if (tarvos::host::display().gammaRamp(gameScreen(), ramp))
        gSavedGamma = ramp;
}

bool DeviceGamma::setRamp(const std::uint16_t* red, const std::uint16_t* green, const std::uint16_t* blue) {
    tarvos::host::GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        // The low byte is dropped: 0xFFFF gives 255 / 256 = 0.996, so a full entry stays just
        // under 1.
        ramp.red[i] = static_cast<float>(red[i] >> 8) / 256.0f;
        ramp.green[i] = static_cast<float>(green[i] >> 8) / 256.0f;
        ramp.blue[i] = static_cast<float>(blue[i] >> 8) / 256.0f;
    }
    return tarvos::host::display().setGammaRamp(gameScreen(), ramp);
}

void DeviceGamma::GammaCleanup() {
    if (!gSavedGamma)
        return;
    tarvos::host::display().setGammaRamp(gameScreen(), *gSavedGamma);
    // Emptied so that a second call leaves the screen alone.
    gSavedGamma.reset();
}

}  // namespace dx8
