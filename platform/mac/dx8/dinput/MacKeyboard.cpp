#include "platform/mac/dx8/dinput/MacKeyboard.h"

#include "platform/host/EventSource.h"
#include "platform/host/KeyChanges.h"
#include "platform/host/client/SdlKeyCodes.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/WinUser.h"

#include <cstring>

namespace {

constexpr int kKeyNameLength = MAX_PATH;

bool isDown(const IDirectInputDeviceA_MacKeyboard::KeyMap& keys, unsigned code) {
    return (keys[code / 8] >> (code % 8)) & 1u;
}

}  // namespace

// The changes from before the keyboard existed are nobody's.
IDirectInputDeviceA_MacKeyboard::IDirectInputDeviceA_MacKeyboard() { tarvos::host::clearKeyChanges(); }

void IDirectInputDeviceA_MacKeyboard::takeHostChanges() {
    tarvos::host::KeyChange change;
    while (tarvos::host::takeKeyChange(change))
        if (const unsigned code = tarvos::host::dikCodeOfScancode(change.scancode))
            mWaiting.push_back({code, change.down});
    while (mWaiting.size() > tarvos::host::kKeyChangeCapacity)
        mWaiting.pop_front();
}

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
    takeHostChanges();
    GetKeys(mCurrent);
    // At most the count is reported; what is not reported stays for the next read, as only the reported
    // changes move into the previous map and leave the waiting ones.
    const DWORD wanted = *inOut;
    DWORD reported = 0;
    const DWORD sequence = mSequence + 1;
    const DWORD now = GetTickCount();
    KeyMap previous = mPrevious;
    const auto report = [&](unsigned code, bool down) {
        if (records) {
            DIDEVICEOBJECTDATA& record = records[reported];
            record.dwOfs = code;
            record.dwData = down ? 0x80 : 0;
            record.dwTimeStamp = now;
            record.dwSequence = sequence;
        }
        previous[code / 8] = static_cast<std::uint8_t>(previous[code / 8] ^ (1u << (code % 8)));
        ++reported;
    };
    // The window system's presses and releases in order; one that changes nothing (a second press of a held
    // key) is passed over.
    std::size_t taken = 0;
    for (; taken < mWaiting.size() && reported < wanted; ++taken)
        if (isDown(previous, mWaiting[taken].code) != mWaiting[taken].down)
            report(mWaiting[taken].code, mWaiting[taken].down);
    // Then the keys the map holds otherwise than the events told (a change the events did not carry), byte by
    // byte, each byte's bits from 7 down.
    for (unsigned at = 0; taken == mWaiting.size() && at < 256 && reported < wanted; ++at) {
        const unsigned code = (at & ~7u) | (7u - at % 8);
        if (isDown(previous, code) != isDown(mCurrent, code))
            report(code, isDown(mCurrent, code));
    }
    if (reported)
        mSequence = sequence;
    if (!(flags & DIGDD_PEEK)) {
        mPrevious = previous;
        mWaiting.erase(mWaiting.begin(), mWaiting.begin() + static_cast<std::ptrdiff_t>(taken));
    }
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
