// The joystick's calibration: the axes' extremes seen, kept in the preferences per joystick model under
// "Joystick <vendor>:<product>", two entries per axis named by its cookie.
#include "platform/mac/Preferences.h"
#include "platform/mac/dx8/dinput/MacJoystick.h"

#include <cstdio>
#include <string>
#include <utility>

namespace host = tarvos::host;

// Dereferences mDevice, so both callers test it first. Vendor 0x1234 and product 0x5678 give
// "Joystick 00001234:00005678", 26 characters, which fits the array.
std::string IDirectInputDeviceA_MacJoystick::calibrationKey() const {
    char key[40];
    std::snprintf(key, sizeof key, "Joystick %08x:%08x", mDevice->vendorId(), mDevice->productId());
    return key;
}

namespace {

// Cookie 0x1a with "calMin" gives "0000001a calMin". Loading and saving both build their names
// here, so the two always agree.
std::string cookieKey(std::uint32_t cookie, const char* which) {
    char key[32];
    std::snprintf(key, sizeof key, "%08x %s", cookie, which);
    return key;
}

}  // namespace

void IDirectInputDeviceA_MacJoystick::LoadCalibration() {
    if (!mDevice || mAxisCount == 0)
        return;
    const PSL::PrefNumberDictionary* saved = PSL::GetPrefAsNumberDictionary(calibrationKey().c_str());
    if (!saved)
        return;
    // The axes are the first mAxisCount entries of mElements. Each extreme is looked up
    // separately, and one without a saved entry keeps its present value.
    for (int axis = 0; axis < mAxisCount; ++axis) {
        host::HidElement& element = *mElements[static_cast<std::size_t>(axis)].element;
        if (auto at = saved->find(cookieKey(element.cookie, "calMin")); at != saved->end())
            element.calMin = at->second;
        if (auto at = saved->find(cookieKey(element.cookie, "calMax")); at != saved->end())
            element.calMax = at->second;
    }
}

void IDirectInputDeviceA_MacJoystick::SaveCalibration() {
    constexpr int kMostAxes = 64;
    if (!mDevice || mAxisCount == 0)
        return;
    // Built from nothing, so it holds only the current axes, at most the first 64.
    PSL::PrefNumberDictionary saved;
    for (int axis = 0; axis < mAxisCount && axis < kMostAxes; ++axis) {
        const host::HidElement& element = *mElements[static_cast<std::size_t>(axis)].element;
        saved[cookieKey(element.cookie, "calMin")] = element.calMin;
        saved[cookieKey(element.cookie, "calMax")] = element.calMax;
    }
    PSL::SetPrefAsNumberDictionary(calibrationKey().c_str(), std::move(saved));
    // Writes the preferences out now instead of leaving the new extremes in memory.
    PSL::FlushPreferencesToDisk();
}
