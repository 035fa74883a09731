#include "io/input/dx8/MouseDevice.h"

#include <algorithm>

namespace quor::tal2::io {

namespace {

constexpr DWORD kMouseRecords = 100;
constexpr int kMouseStateButtons = 8;
// The records of the last buffered read, shared by every mouse: updates never overlap.
DIDEVICEOBJECTDATA g_rgdod[kMouseRecords];

}  // namespace

bool MouseDevice::init() {
    if (!createSystemDevice(GUID_SysMouse))
        return false;
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    mDevice->GetCapabilities(&caps);
    mAxes.setCount(static_cast<int>(caps.dwAxes));
    mButtonCount = static_cast<int>(caps.dwButtons);
    if (mDevice->SetDataFormat(&c_dfDIMouse2) != DI_OK)
        return false;
    askBufferedMode(*mDevice, kMouseRecords);
    return setCooperativeMode(0);
}

float MouseDevice::readAxis(InputDeviceAxes axis, bool perSecond) const {
    if (!mAxes.valid(axis))
        return 0.0f;
    const float value = perSecond ? mRate[axis] : mDelta[axis];
    return mAxes.invert(axis) ? -value : value;
}

void MouseDevice::update(float seconds) {
    if (!mDevice)
        return;
    DIMOUSESTATE2 state{};
    if (!readAcquiring(*mDevice, [&] { return mDevice->GetDeviceState(sizeof state, &state); }))
        return;
    if (seconds > 0.0f) {
        const LONG movement[3] = {state.lX, state.lY, state.lZ};
        for (int i = 0; i < 3; ++i) {
            const float scaled = static_cast<float>(movement[i]) * mAxes.scale(i);
            mRate[i] = 0.001f * scaled / seconds;
            mDelta[i] = scaled;
        }
    } else {
        // A sample that takes no time: the wheel stops, X and Y keep their last movement.
        mRate[2] = 0.0f;
        mDelta[2] = 0.0f;
    }
    unsigned int now = ButtonMasks::held(state.rgbButtons, std::min(mButtonCount, kMouseStateButtons));
    mButtons.advance(now);
    DWORD count = 0;
    if (!readBuffered(*mDevice, g_rgdod, count))
        return;
    // A click between two updates still reads as held for this one.
    for (DWORD i = 0; i < count; ++i) {
        const DWORD offset = g_rgdod[i].dwOfs;
        if (offset >= DIMOFS_BUTTON0 && offset < DIMOFS_BUTTON0 + kMouseStateButtons && (g_rgdod[i].dwData & 0x80))
            now |= ButtonMasks::bit(static_cast<int>(offset - DIMOFS_BUTTON0));
    }
    mButtons.setCurrent(now);
}

}  // namespace quor::tal2::io
