#pragma once
// The porting shell's joystick: the first game pad, else the first joystick, of the HID layer, and the
// counts of its elements the DirectInput joystick reports. The game's.
#include "platform/host/HidElements.h"

namespace PSL {

// The chosen device (null until one is found) and a copy of its product name.
extern tarvos::host::HidDevice* sJoyDevice;
extern char sJoyDeviceName[256];

// Finds the device once; true when there is one, with its name and the device stored where asked.
bool InitJoystick(const char** name, tarvos::host::HidDevice** device);
// The device's axes (X to the sliders), buttons and hat switches: their count, and the elements stored
// where an array is given. 0 without a device.
int GetJoystickAxes(tarvos::host::HidElement** elements);
int GetJoystickButtons(tarvos::host::HidElement** elements);
int GetJoystickPOVs(tarvos::host::HidElement** elements);
// Forgets the device, so that the next InitJoystick looks again (a new HID layer).
void ResetJoystick();

}  // namespace PSL
