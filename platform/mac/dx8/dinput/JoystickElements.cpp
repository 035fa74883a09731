// The joystick's elements as DirectInput objects: their instances, their places in the state record, and the
// element a property names.
#include "platform/mac/dx8/dinput/MacJoystick.h"

#include <cstdio>
#include <cstring>

namespace host = tarvos::host;

namespace {

// The axis usages X to the slider, by type GUID, with their state offsets.
const GUID* const kAxisGuids[] = {&GUID_XAxis, &GUID_YAxis, &GUID_ZAxis, &GUID_RxAxis, &GUID_RyAxis, &GUID_RzAxis,
    &GUID_Slider};

}  // namespace

// Sorts a HID element into hat, button or axis. One that fits none keeps GUID_Unknown and type 0,
// so placeAxes finds no slot for it.
DIDEVICEOBJECTINSTANCEA MakeJoyObjectInstance(const host::HidElement& element, DWORD number) {
    DIDEVICEOBJECTINSTANCEA instance{};
    instance.dwSize = sizeof instance;
    instance.guidType = GUID_Unknown;
    DWORD type = 0;
    if (element.usagePage == host::kHidPageGenericDesktop && element.usage == host::kHidUsageHatSwitch) {
        instance.guidType = GUID_POV;
        type = DIDFT_POV;
    } else if (element.usagePage == host::kHidPageButton) {
        instance.guidType = GUID_Button;
        type = element.preferredState ? DIDFT_PSHBUTTON : DIDFT_TGLBUTTON;
    } else if (element.usagePage == host::kHidPageGenericDesktop && element.usage >= host::kHidUsageX &&
               element.usage <= host::kHidUsageSlider) {
        // The table follows the order of the HID usages, so the distance from X is the index: Rx,
        // three past X, gives entry 3.
        instance.guidType = *kAxisGuids[element.usage - host::kHidUsageX];
        type = element.relative ? DIDFT_RELAXIS : DIDFT_ABSAXIS;
    }
    // The number goes above the low byte and the type into it: element 5 as an absolute axis
    // becomes 0x502.
    instance.dwType = DIDFT_MAKEINSTANCE(number) | type;
    instance.dwFlags = DIDOI_POLLED;
    std::snprintf(instance.tszName, sizeof instance.tszName, "%s", element.name.c_str());
    instance.wUsagePage = static_cast<WORD>(element.usagePage);
    instance.wUsage = static_cast<WORD>(element.usage);
    instance.dwDimension = element.units;
    instance.wExponent = static_cast<WORD>(element.unitExponent);
    return instance;
}

// The first axis of a kind wins: a second X axis finds its slot taken and keeps offset -1, which
// EnumObjects leaves out. The slots point into mElements, so that vector must not be resized
// afterwards.
void IDirectInputDeviceA_MacJoystick::placeAxes() {
    for (int axis = 0; axis < mAxisCount; ++axis) {
        MacJoyElement& element = mElements[static_cast<std::size_t>(axis)];
        for (int slot = 0; slot < kAxisSlots; ++slot) {
            // Both slider slots take the slider; the second only when the first is taken.
            const GUID& guid = *kAxisGuids[slot < 6 ? slot : 6];
            if (element.instance.guidType != guid || mAxes[slot])
                continue;
            mAxes[slot] = &element;
            // Eight LONGs open the record, so slot 6, the first slider, lies at byte 24.
            element.offset = 4 * slot;
            break;
        }
    }
}

MacJoyElement* IDirectInputDeviceA_MacJoystick::findElement(const DIPROPHEADER& header) {
    if (header.dwHow == DIPH_BYOFFSET) {
        const DWORD offset = header.dwObj;
        if (offset % 4 == 0 && offset < 4 * kAxisSlots)
            return mAxes[offset / 4];
        // Hats follow the axes at bytes 32 to 47: offset 36 gives mPOVs[1], which is null when
        // there is no second hat.
        if (offset % 4 == 0 && offset >= DIJOFS_POV(0) && offset < DIJOFS_POV(kPOVSlots))
            return mPOVs[(offset - DIJOFS_POV(0)) / 4];
        for (MacJoyElement& element : mElements)
            if (element.instance.guidType == GUID_Button && element.offset == static_cast<std::int32_t>(offset))
                return &element;
        return nullptr;
    }
    if (header.dwHow == DIPH_BYID) {
        // Initialize numbers the elements by their index, so the instance number alone decides and
        // the type bits of the ID are ignored.
        for (MacJoyElement& element : mElements)
            if (DIDFT_GETINSTANCE(element.instance.dwType) == DIDFT_GETINSTANCE(header.dwObj))
                return &element;
    }
    return nullptr;
}
