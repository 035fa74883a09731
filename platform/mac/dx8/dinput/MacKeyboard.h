#pragma once
// The emulated keyboard: the keys held, read from the host as a map of 256 DirectInput key codes, give the
// state; the buffered records are the presses and releases the window system reported since the previous
// buffered read, in order (a key pressed and released between two reads gives both), then any change of the
// map no reported event explains. Both name a key by the same code.
#include "platform/mac/dx8/dinput/DInputDevice.h"

#include <array>
#include <deque>

class IDirectInputDeviceA_MacKeyboard final : public DInputFlaggedDevice,
                                              public DInputSingleton<IDirectInputDeviceA_MacKeyboard> {
public:
    IDirectInputDeviceA_MacKeyboard();
    ~IDirectInputDeviceA_MacKeyboard() override { leave(this); }

    HRESULT GetProperty(REFDIPROP property, DIPROPHEADER* header) override;
    HRESULT GetDeviceState(DWORD size, void* data) override;
    HRESULT GetDeviceData(DWORD recordSize, DIDEVICEOBJECTDATA* records, DWORD* inOut, DWORD flags) override;
    HRESULT SetDataFormat(const DIDATAFORMAT* format) override;

    // Bit k mod 8 of byte k / 8: key code k is down.
    using KeyMap = std::array<std::uint8_t, 32>;
    static void GetKeys(KeyMap& keys);

private:
    struct Change {
        unsigned code;
        bool down;
    };
    // The host's new key changes join the waiting ones (at most the host's capacity, the oldest go first).
    void takeHostChanges();

    DWORD mSequence = 0;
    std::deque<Change> mWaiting;
    KeyMap mPrevious{};
    KeyMap mCurrent{};
};
