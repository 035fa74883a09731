/*
 * Opens the requested DirectInput devices and keeps those that succeed in a map keyed by their
 * flag. initDevices fills that map; lookup, activation and update then work only on its entries,
 * so before it they find nothing to act on.
 */
#include "io/input/dx8/DX8InputDeviceManager.h"

#include "core/IModule.h"
#include "io/input/dx8/GameControllerDevice.h"
#include "io/input/dx8/KeyboardDevice.h"
#include "io/input/dx8/MouseDevice.h"

namespace quor::tal2::io {

namespace {

template <class Device, class... Args>
IInputDevice* opened(Args... args) {
    auto* device = new Device();
    // A failed init can leave DirectInput objects in the device; releasing it, rather than just
    // dropping the pointer, lets the base destructor free them.
    if (device->init(args...))
        return device;
    device->release();
    return nullptr;
}

}  // namespace

IBase* DX8InputDeviceManager::create(unsigned int iid, IBase* outer) {
    return standardFactory<DX8InputDeviceManager>(iid, outer);
}

IInputDevice* DX8InputDeviceManager::open(unsigned int flag) {
    switch (flag) {
    case IDFMouse:
        return opened<MouseDevice>();
    case IDFKeyboard:
        return opened<KeyboardDevice>();
    case IDFGameController_0:
        return opened<GameControllerDevice>(0);
    case IDFGameController_1:
        return opened<GameControllerDevice>(1);
    default:
        return nullptr;
    }
}

bool DX8InputDeviceManager::initDevices(unsigned int* flags) {
    if (!flags)
        return false;
    unsigned int created = 0;
    for (unsigned int flag :
        {unsigned{IDFMouse}, unsigned{IDFKeyboard}, unsigned{IDFGameController_0}, unsigned{IDFGameController_1}}) {
        if (!(*flags & flag))
            continue;
        if (IInputDevice* device = open(flag)) {
            mDevices[flag] = SmartPtr<IInputDevice>(device);
            created |= flag;
        }
    }
    mActive = created;
    // Partial success returns false but keeps the devices that opened. Asked for mouse, keyboard
    // and controller 0 with no pad attached, it writes back mouse and keyboard, and both stay
    // usable.
    if (created == *flags)
        return true;
    *flags = created;
    return false;
}

IInputDevice* DX8InputDeviceManager::getInputDevice(InputDeviceFlags flag) {
    auto it = mDevices.find(flag);
    // The pointer comes straight from the map's holder and no reference is added here.
    return it == mDevices.end() ? nullptr : it->second.get();
}

unsigned int DX8InputDeviceManager::getInputDevices() {
    unsigned int flags = 0;
    for (const auto& [flag, device] : mDevices)
        flags |= flag;
    return flags;
}

bool DX8InputDeviceManager::activateDevices(unsigned int mask) {
    for (auto& [flag, device] : mDevices)
        if (mask & flag)
            device->activate();
    return true;
}

bool DX8InputDeviceManager::deActivateDevices(unsigned int mask) {
    for (auto& [flag, device] : mDevices)
        if (mask & flag)
            device->deActivate();
    return true;
}

void DX8InputDeviceManager::update(float seconds) {
    for (auto& [flag, device] : mDevices)
        device->update(seconds);
}

}  // namespace quor::tal2::io
