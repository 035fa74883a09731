#include "io/input/dx8/KeyboardDevice.h"

#include "platform/mac/WinUser.h"

namespace quor::tal2::io {

namespace {

constexpr DWORD kKeyboardRecords = 10;
// The records of the last buffered read, shared by every keyboard: updates never overlap.
DIDEVICEOBJECTDATA g_keyDod[kKeyboardRecords];

}  // namespace

bool KeyboardDevice::init() {
    if (!createSystemDevice(GUID_SysKeyboard) || mDevice->SetDataFormat(&c_dfDIKeyboard) != DI_OK)
        return false;
    askBufferedMode(*mDevice, kKeyboardRecords);
    if (!setCooperativeMode(1))
        return false;
    mCurrent.fill(0);
    return true;
}

void KeyboardDevice::update(float) {
    if (!mDevice)
        return;
    DWORD count = kKeyboardRecords;
    const bool buffered = readAcquiring(*mDevice, [&] {
        count = kKeyboardRecords;
        return mDevice->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), g_keyDod, &count, 0);
    });
    if (!buffered)
        return;
    Keys now{};
    if (mDevice->GetDeviceState(sizeof now, now.data()) != DI_OK)
        return;
    mPrevious = mCurrent;
    mCurrent = now;
    // A key pressed and released since the last update still reads as down for this one.
    for (DWORD i = 0; i < count && i < kKeyboardRecords; ++i)
        if (g_keyDod[i].dwOfs < mCurrent.size())
            mCurrent[g_keyDod[i].dwOfs] =
                static_cast<std::uint8_t>(mCurrent[g_keyDod[i].dwOfs] | (g_keyDod[i].dwData & 0x80));
}

bool KeyboardDevice::scan2ascii(unsigned int scanCode, char out[2]) {
    const UINT virtualKey = MapVirtualKeyA(scanCode, 1);
    if (virtualKey == 0)
        return false;
    const UINT character = MapVirtualKeyA(virtualKey, 2);
    if (character == 0)
        return false;
    out[0] = static_cast<char>(character & 0xFF);
    out[1] = '\0';
    return true;
}

}  // namespace quor::tal2::io
