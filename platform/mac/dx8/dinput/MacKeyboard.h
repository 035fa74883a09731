#pragma once
// The emulated keyboard: the keys held, read from the host as a map of 256 DirectInput key codes, give the
// state; the changes since the previous buffered read give the buffered records. Both name a key by the same
// code.
#include "platform/mac/dx8/dinput/DInputDevice.h"

#include <array>

class IDirectInputDeviceA_MacKeyboard final : public DInputFlaggedDevice,
                                              public DInputSingleton<IDirectInputDeviceA_MacKeyboard> {
public:
    ~IDirectInputDeviceA_MacKeyboard() override { leave(this); }

    HRESULT GetProperty(REFDIPROP property, DIPROPHEADER* header) override;
    HRESULT GetDeviceState(DWORD size, void* data) override;
    HRESULT GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) override;
    HRESULT SetDataFormat(const DIDATAFORMAT* format) override;

    // Bit k mod 8 of byte k / 8: key code k is down.
    using KeyMap = std::array<std::uint8_t, 32>;
    static void GetKeys(KeyMap& keys);

private:
    DWORD mSequence = 0;
    KeyMap mPrevious{};
    KeyMap mCurrent{};
};
