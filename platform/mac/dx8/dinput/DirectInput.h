#pragma once
// The emulated DirectInput object: at most one, making the mouse, keyboard and joystick devices (one of
// each kind, shared) and listing them.
#include "platform/mac/dx8/dinput/DInputDevice.h"

class IDirectInput_Mac final : public DInputCounted<IDirectInputA> {
public:
    // The one that exists; null when none does.
    static IDirectInput_Mac* current() { return sCurrent; }
    IDirectInput_Mac();
    ~IDirectInput_Mac() override;

    HRESULT CreateDevice(REFGUID guid, IDirectInputDevice7A** out, void* outer) override;
    HRESULT EnumDevices(DWORD deviceClass, LPDIENUMDEVICESCALLBACKA callback, void* reference, DWORD flags) override;
    HRESULT GetDeviceStatus(REFGUID) override { return DI_OK; }
    HRESULT RunControlPanel(HWND, DWORD) override { return DI_OK; }
    HRESULT Initialize(HINSTANCE, DWORD) override { return DI_OK; }

private:
    static inline IDirectInput_Mac* sCurrent = nullptr;
};
