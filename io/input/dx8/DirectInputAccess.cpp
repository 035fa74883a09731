/*
 * Wraps the DirectInput calls that the devices share. A device first gets its DirectInput object
 * from openDirectInput, creates its own device from that, and then applies the buffer size and
 * cooperative level through the other two functions.
 */
#include "io/input/dx8/DirectInputAccess.h"

#include "core/Debug.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/WinUser.h"

#include <utility>

namespace quor::tal2::io {

DirectInputCreate directInputCreate = &DirectInput8Create;

namespace {

// The texts of the results DirectInput8Create is known to fail with.
constexpr std::pair<HRESULT, const char*> kOpenFailures[] = {
    {DIERR_BETADIRECTINPUTVERSION, "InputDeviceBase error betaversion"},
    {DIERR_INVALIDPARAM, "InputDeviceBase error invalid param"},
    {DIERR_OLDDIRECTINPUTVERSION, "InputDeviceBase error oldversion"},
    {DIERR_OUTOFMEMORY, "InputDeviceBase error out of memory"},
};

void reportOpenFailure(HRESULT result) {
    for (const auto& [known, text] : kOpenFailures) {
        if (known == result) {
            debugError() << text;
            return;
        }
    }
    debugError() << "InputDeviceBase error other error " << result;
}

}  // namespace

bool openDirectInput(IDirectInputA*& input) {
    void* made = nullptr;
    const HRESULT result =
        directInputCreate(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A, &made, nullptr);
    if (result != DI_OK) {
        reportOpenFailure(result);
        debugError() << "init failed";
        return false;
    }
    // Reached only on success, so after a failure the caller's pointer keeps its earlier value.
    input = static_cast<IDirectInputA*>(made);
    return input != nullptr;
}

void askBufferedMode(IDirectInputDevice7A& device, DWORD records) {
    DIPROPDWORD property{};
    // DirectInput checks both sizes, and requires dwObj to be 0 when the property addresses the
    // whole device.
    property.diph.dwSize = sizeof property;
    property.diph.dwHeaderSize = sizeof property.diph;
    property.diph.dwObj = 0;
    property.diph.dwHow = DIPH_DEVICE;
    property.dwData = records;
    // A polled device (the pads) keeps the size and answers the success code DI_POLLEDDEVICE.
    if (device.SetProperty(DIPROP_BUFFERSIZE, &property.diph) < 0)
        debugError() << "Failed to init buffered mode";
}

bool setCooperativeLevel(IDirectInputDevice7A& device, int mode, DWORD extra) {
    // The window is whichever has the focus at this moment. With the foreground level DirectInput
    // takes the device away when that window loses the foreground, so it must be acquired again
    // afterwards.
    const DWORD level = (mode == 0 ? DISCL_EXCLUSIVE : DISCL_NONEXCLUSIVE) | DISCL_FOREGROUND | extra;
    return device.SetCooperativeLevel(GetFocus(), level) == DI_OK;
}

}  // namespace quor::tal2::io
