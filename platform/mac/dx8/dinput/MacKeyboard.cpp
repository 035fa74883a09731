#include "platform/mac/dx8/dinput/MacKeyboard.h"

#include "platform/host/EventSource.h"
#include "platform/host/client/SdlKeyCodes.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/WinUser.h"

#include <cstring>

namespace {

constexpr int kKeyNameLength = MAX_PATH;

}  // namespace

void IDirectInputDeviceA_MacKeyboard::GetKeys(KeyMap& keys) {
    keys.fill(0);
    tarvos::host::ScancodeState held;
    tarvos::host::keyboardState(held);
    for (int scancode = 0; scancode < tarvos::host::kScancodeCount; ++scancode) {
        if (!held.test(static_cast<std::size_t>(scancode)))
            continue;
        // Keys without a code of their own are not reported.
        if (const unsigned code = tarvos::host::dikCodeOfScancode(scancode))
            keys[code / 8] = static_cast<std::uint8_t>(keys[code / 8] | (1u << (code % 8)));
    }
}

HRESULT IDirectInputDeviceA_MacKeyboard::GetDeviceState(DWORD size, void* data) {
    if (!acquired())
        return DIERR_NOTACQUIRED;
    if (size != 256 || !data)
        return DIERR_INVALIDPARAM;
    KeyMap keys;
    GetKeys(keys);
    auto* state = static_cast<BYTE*>(data);
    std::memset(state, 0, 256);
    for (unsigned code = 0; code < 256; ++code)
        if (keys[code / 8] & (1u << (code % 8)))
            state[code] = 0x80;
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacKeyboard::GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut,
    DWORD flags) {
    if (recordSize == 0 || !inOut || *inOut == 0)
        return DIERR_INVALIDPARAM;
    GetKeys(mCurrent);
    // At most the count is reported; a change not reported stays a change for the next read, as only the
    // reported keys move into the previous map.
    const DWORD wanted = *inOut;
    DWORD reported = 0;
    const DWORD sequence = mSequence + 1;
    const DWORD now = GetTickCount();
    KeyMap previous = mPrevious;
    for (unsigned byte = 0; byte < mCurrent.size() && reported < wanted; ++byte) {
        if (mCurrent[byte] == previous[byte])
            continue;
        for (int bit = 7; bit >= 0 && reported < wanted; --bit) {
            const std::uint8_t mask = static_cast<std::uint8_t>(1u << bit);
            if ((mCurrent[byte] ^ previous[byte]) & mask) {
                if (records) {
                    DIDEVICEOBJECTDATA& record = records[reported];
                    record.dwOfs = byte * 8 + static_cast<unsigned>(bit);
                    record.dwData = mCurrent[byte] & mask ? 0x80 : 0;
                    record.dwTimeStamp = now;
                    record.dwSequence = sequence;
                }
                previous[byte] = static_cast<std::uint8_t>(previous[byte] ^ mask);
                ++reported;
            }
        }
    }
    if (reported)
        mSequence = sequence;
    if (!(flags & DIGDD_PEEK))
        mPrevious = previous;
    *inOut = reported;
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacKeyboard::GetProperty(REFDIPROP property, DIPROPHEADER* header) {
    if (property != DIPROP_KEYNAME || !header || header->dwSize != sizeof(DIPROPSTRING) ||
        header->dwHow != DIPH_BYOFFSET)
        return DIERR_INVALIDPARAM;
    auto* name = reinterpret_cast<DIPROPSTRING*>(header);
    GetKeyNameTextW(static_cast<LONG>(header->dwObj << 16), name->wsz, kKeyNameLength);
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacKeyboard::SetDataFormat(const DIDATAFORMAT* format) {
    return format == &c_dfDIKeyboard ? DI_OK : DIERR_INVALIDPARAM;
}
