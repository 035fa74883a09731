/*
 * Hands out the emulated DirectInput object and its mouse, keyboard and joystick devices, creating
 * each on first request. Later requests get the existing object with its reference count raised,
 * so every successful create call needs its own Release. The current() slots hold no reference of
 * their own; they only let the next request find a live object.
 */
#include "platform/mac/dx8/dinput/DirectInput.h"

#include "platform/mac/Joystick.h"
#include "platform/mac/dx8/dinput/MacJoystick.h"
#include "platform/mac/dx8/dinput/MacKeyboard.h"
#include "platform/mac/dx8/dinput/MacMouse.h"

#include <cstring>

namespace {

// The kind's one device: the existing one with its count raised, else a new one if it initialises.
template <class Device>
HRESULT shared(REFGUID guid, IDirectInputDevice7A** out) {
    if (Device* existing = Device::current()) {
        existing->AddRef();
        *out = existing;
        return DI_OK;
    }
    auto* device = new Device();
    // From here current() answers this device, even while Initialize is still running.
    Device::setCurrent(device);
    const HRESULT result = device->Initialize(nullptr, DIRECTINPUT_VERSION, guid);
    if (result != DI_OK) {
        // The slot is emptied before Release drops the only reference and deletes the device, and
        // the caller's pointer is left unwritten.
        Device::setCurrent(nullptr);
        device->Release();
        return result;
    }
    *out = device;
    return DI_OK;
}

// Names longer than MAX_PATH - 1 characters are cut. strncpy adds no terminator in that case,
// hence the explicit one.
void copyName(char (&to)[MAX_PATH], const char* from) {
    std::strncpy(to, from, MAX_PATH - 1);
    to[MAX_PATH - 1] = '\0';
}

}  // namespace

IDirectInput_Mac::IDirectInput_Mac() { sCurrent = this; }

IDirectInput_Mac::~IDirectInput_Mac() {
    // Clears the slot only if it still names this object, so a different current one is kept.
    if (sCurrent == this)
        sCurrent = nullptr;
}

HRESULT IDirectInput_Mac::CreateDevice(REFGUID guid, IDirectInputDevice7A** out, void*) {
    if (!out)
        return DIERR_INVALIDPARAM;
    if (guid == GUID_SysMouse)
        return shared<IDirectInputDeviceA_MacMouse>(guid, out);
    if (guid == GUID_SysKeyboard)
        return shared<IDirectInputDeviceA_MacKeyboard>(guid, out);
    if (guid == GUID_Joystick)
        return shared<IDirectInputDeviceA_MacJoystick>(guid, out);
    return DIERR_DEVICENOTREG;
}

// Reports the joystick, then the mouse, then the keyboard, as far as the class asks for them. A
// callback that does not answer DIENUM_CONTINUE ends the listing, which still counts as DI_OK.
HRESULT IDirectInput_Mac::EnumDevices(DWORD deviceClass, LPDIENUMDEVICESCALLBACKA callback, void* reference, DWORD) {
    if (!callback)
        return DIERR_INVALIDPARAM;
    auto report = [&](const GUID& guid, DWORD type, const char* instance, const char* product) {
        // Lives only for the duration of the callback, which must copy whatever it wants to keep.
        DIDEVICEINSTANCEA device{};
        device.dwSize = sizeof device;
        device.guidInstance = guid;
        device.dwDevType = type;
        copyName(device.tszInstanceName, instance);
        copyName(device.tszProductName, product);
        return callback(&device, reference) == DIENUM_CONTINUE;
    };
    const bool all = deviceClass == DI8DEVCLASS_ALL;
    const char* name = nullptr;
    // The joystick is initialised only when the class includes it. If that fails, the listing goes
    // on with the mouse.
    if ((all || deviceClass == DI8DEVCLASS_GAMECTRL) && PSL::InitJoystick(&name, nullptr) &&
        !report(GUID_Joystick, DI8DEVTYPE_JOYSTICK, name, name))
        return DI_OK;
    if ((all || deviceClass == DI8DEVCLASS_POINTER) && !report(GUID_SysMouse, DI8DEVTYPE_MOUSE, "Mouse 1", "Mouse"))
        return DI_OK;
    if (all || deviceClass == DI8DEVCLASS_KEYBOARD)
        report(GUID_SysKeyboard, DI8DEVTYPE_KEYBOARD, "Keyboard 1", "Keyboard");
    return DI_OK;
}

HRESULT DirectInputCreateA(HINSTANCE instance, DWORD version, IDirectInputA** out, void*) {
    if (!out)
        return DIERR_INVALIDPARAM;
    // The instance and version of a later call are ignored, since the existing object is not
    // initialised again.
    if (IDirectInput_Mac* existing = IDirectInput_Mac::current()) {
        existing->AddRef();
        *out = existing;
        return DI_OK;
    }
    auto* input = new IDirectInput_Mac();
    const HRESULT result = input->Initialize(instance, version);
    if (result != DI_OK) {
        input->Release();
        return result;
    }
    *out = input;
    return DI_OK;
}

HRESULT DirectInput8Create(HINSTANCE instance, DWORD version, REFIID, void** out, void* outer) {
    if (!out)
        return DIERR_INVALIDPARAM;
    // Starts null because DirectInputCreateA leaves it unwritten on failure, so the caller then
    // receives null.
    IDirectInputA* input = nullptr;
    const HRESULT result = DirectInputCreateA(instance, version, &input, outer);
    *out = input;
    return result;
}
