/*
 * Finds one game controller through the host's HID layer and sorts its elements into axes, buttons
 * and hat switches. InitJoystick picks the device and keeps it in sJoyDevice, which the three
 * element queries then walk. Before a device is found, and after ResetJoystick, those queries
 * return 0.
 */
#include "platform/mac/Joystick.h"

#include <cstring>

namespace host = tarvos::host;

host::HidDevice* PSL::sJoyDevice = nullptr;
char PSL::sJoyDeviceName[256] = {};

namespace {

// The HID usages X, Y, Z, Rx, Ry, Rz and Slider are consecutive, so one range covers them; the hat
// switch lies above it and is left to isPOV.
bool isAxis(const host::HidElement& element) {
    return element.usagePage == host::kHidPageGenericDesktop && element.usage >= host::kHidUsageX &&
           element.usage <= host::kHidUsageSlider;
}

bool isButton(const host::HidElement& element) { return element.type == host::kHidElementButton; }

bool isPOV(const host::HidElement& element) {
    return element.usagePage == host::kHidPageGenericDesktop && element.usage == host::kHidUsageHatSwitch;
}

// With a null out it just counts, so a caller can size its array first. Otherwise out needs room
// for every match, as no length is passed.
int collect(bool (*kind)(const host::HidElement&), host::HidElement** out) {
    if (!PSL::sJoyDevice)
        return 0;
    int count = 0;
    for (host::HidElement& element : PSL::sJoyDevice->elements()) {
        if (!kind(element))
            continue;
        if (out)
            out[count] = &element;
        ++count;
    }
    return count;
}

}  // namespace

bool PSL::InitJoystick(const char** name, host::HidDevice** device) {
    // A device already held is kept until ResetJoystick; a new search prefers a game pad to a
    // joystick.
    if (!sJoyDevice) {
        if (host::HidDeviceLayer* layer = host::hidDeviceLayer()) {
            sJoyDevice = layer->firstDevice(host::kHidUsageGamePad);
            if (!sJoyDevice)
                sJoyDevice = layer->firstDevice(host::kHidUsageJoystick);
        }
    }
    if (!sJoyDevice)
        return false;
    if (device)
        *device = sJoyDevice;
    std::strncpy(sJoyDeviceName, sJoyDevice->productName().c_str(), sizeof sJoyDeviceName - 1);
    // strncpy writes no terminator when the name fills all 255 bytes it may use.
    sJoyDeviceName[sizeof sJoyDeviceName - 1] = '\0';
    if (name)
        *name = sJoyDeviceName;
    return true;
}

int PSL::GetJoystickAxes(host::HidElement** elements) { return collect(isAxis, elements); }

int PSL::GetJoystickButtons(host::HidElement** elements) { return collect(isButton, elements); }

int PSL::GetJoystickPOVs(host::HidElement** elements) { return collect(isPOV, elements); }

void PSL::ResetJoystick() {
    sJoyDevice = nullptr;
    sJoyDeviceName[0] = '\0';
}
