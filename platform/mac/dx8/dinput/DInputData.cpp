// The published GUIDs and our data formats (compared by identity; only their sizes are filled).
#include "platform/mac/DInput.h"

namespace {

// The device ids share everything but their first field. Being constexpr, this lets the ids be
// initialised at compile time, so other static initialisers can read them in any order.
constexpr GUID deviceGuid(DWORD first) {
    return {first, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}
constexpr GUID objectGuid(DWORD first) {
    return {first, 0xC9F3, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
}

// The object count is 0 and the object list null, so nothing can learn a field layout from these
// formats.
constexpr DIDATAFORMAT format(DWORD flags, DWORD dataSize) {
    return {sizeof(DIDATAFORMAT), 16, flags, dataSize, 0, nullptr};
}

}  // namespace

const GUID IID_IDirectInput8A = {0xBF798030, 0x483A, 0x4DA2, {0xAA, 0x99, 0x5D, 0x64, 0xED, 0x36, 0x97, 0x00}};
// CreateDevice matches on this id and the next two, and EnumDevices reports the same three.
const GUID GUID_SysMouse = deviceGuid(0x6F1D2B60);
const GUID GUID_SysKeyboard = deviceGuid(0x6F1D2B61);
const GUID GUID_Joystick = deviceGuid(0x6F1D2B70);
const GUID GUID_XAxis = objectGuid(0xA36D02E0);
const GUID GUID_YAxis = objectGuid(0xA36D02E1);
const GUID GUID_ZAxis = objectGuid(0xA36D02E2);
const GUID GUID_RxAxis = objectGuid(0xA36D02F4);
const GUID GUID_RyAxis = objectGuid(0xA36D02F5);
const GUID GUID_RzAxis = objectGuid(0xA36D02E3);
const GUID GUID_Slider = objectGuid(0xA36D02E4);
const GUID GUID_Button = objectGuid(0xA36D02F0);
// Written out because its second field, 0xD33C, differs from the one objectGuid fills in.
const GUID GUID_Key = {0x55728220, 0xD33C, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};
const GUID GUID_POV = objectGuid(0xA36D02F2);
const GUID GUID_Unknown = objectGuid(0xA36D02F3);

// Axis modes: relative for the mouse, absolute for the joystick.
const DIDATAFORMAT c_dfDIMouse = format(2, sizeof(DIMOUSESTATE));
const DIDATAFORMAT c_dfDIMouse2 = format(2, 20);
// A keyboard has no axes, so no axis mode is set; its state is 256 bytes, one per key.
const DIDATAFORMAT c_dfDIKeyboard = format(0, 256);
const DIDATAFORMAT c_dfDIJoystick = format(1, sizeof(DIJOYSTATE));
const DIDATAFORMAT c_dfDIJoystick2 = format(1, sizeof(DIJOYSTATE2));
