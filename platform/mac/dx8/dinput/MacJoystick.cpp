/*
 * Turns the HID layer's joystick into a polled DirectInput device. Initialize collects the
 * elements and gives them their places in the state record; enumeration, properties and state
 * reads then all work from that one table. Buttons and hats are found in it by counting past the
 * axes, so its order must not change. The calls build on each other: Initialize, then
 * SetDataFormat, which limits the buttons to the chosen record, then acquisition, without which
 * GetDeviceState refuses to read.
 */
#include "platform/mac/dx8/dinput/MacJoystick.h"

#include "platform/mac/Joystick.h"

#include <cstring>

namespace host = tarvos::host;

namespace {

constexpr DWORD kCentred = 0xFFFFFFFFu;
// Slots below this, X to Rz, are read with calibration; the two slider slots are not.
constexpr int kNamedAxes = 6;
constexpr DWORD kButtonsOf(const DIDATAFORMAT* format) { return format == &c_dfDIJoystick2 ? 128 : 32; }

}  // namespace

IDirectInputDeviceA_MacJoystick::~IDirectInputDeviceA_MacJoystick() {
    leave(this);
    SaveCalibration();
}

HRESULT IDirectInputDeviceA_MacJoystick::Initialize(HINSTANCE, DWORD, REFGUID) {
    if (!PSL::InitJoystick(nullptr, &mDevice))
        return DIERR_DEVICENOTREG;
    mAxisCount = PSL::GetJoystickAxes(nullptr);
    mButtonCount = PSL::GetJoystickButtons(nullptr);
    mPOVCount = PSL::GetJoystickPOVs(nullptr);
    // The calls with null gave the counts; the next three fill one array part by part. With 4
    // axes, 10 buttons and 1 hat, the axes take 0 to 3, the buttons 4 to 13 and the hat 14.
    std::vector<host::HidElement*> found(static_cast<std::size_t>(mAxisCount + mButtonCount + mPOVCount));
    PSL::GetJoystickAxes(found.data());
    PSL::GetJoystickButtons(found.data() + mAxisCount);
    PSL::GetJoystickPOVs(found.data() + mAxisCount + mButtonCount);
    mElements.resize(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        MacJoyElement& element = mElements[i];
        element.element = found[i];
        element.instance = MakeJoyObjectInstance(*found[i], static_cast<DWORD>(i));
        // A tenth of the range, taken in double so that the difference of two extreme limits
        // cannot overflow: 0 to 255 gives 25.5, cut to 25.
        element.threshold =
            static_cast<std::int32_t>((static_cast<double>(found[i]->max) - static_cast<double>(found[i]->min)) * 0.1);
    }
    // Needs the type GUIDs set in the loop above, as it matches axes to slots by them.
    placeAxes();
    LoadCalibration();
    for (int button = 0; button < mButtonCount; ++button)
        mElements[static_cast<std::size_t>(mAxisCount + button)].offset =
            static_cast<std::int32_t>(DIJOFS_BUTTON(static_cast<DWORD>(button)));
    // Hats past the fourth have no field in the record; they keep offset -1 and are not
    // enumerated.
    for (int pov = 0; pov < mPOVCount && pov < kPOVSlots; ++pov) {
        MacJoyElement& element = mElements[static_cast<std::size_t>(mAxisCount + mButtonCount + pov)];
        element.offset = static_cast<std::int32_t>(DIJOFS_POV(static_cast<DWORD>(pov)));
        mPOVs[pov] = &element;
    }
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacJoystick::GetCapabilities(DIDEVCAPS* caps) {
    if (!caps)
        return DIERR_INVALIDPARAM;
    // The clearing below would wipe the caller's dwSize, so it is held and put back.
    const DWORD size = caps->dwSize;
    std::memset(caps, 0, sizeof(DIDEVCAPS));
    caps->dwSize = size;
    caps->dwFlags = DIDC_ATTACHED;
    caps->dwAxes = static_cast<DWORD>(mAxisCount);
    caps->dwButtons = static_cast<DWORD>(mButtonCount);
    caps->dwPOVs = static_cast<DWORD>(mPOVCount);
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacJoystick::EnumObjects(LPDIENUMDEVICEOBJECTSCALLBACKA callback, void* reference,
    DWORD flags) {
    if (mElements.empty())
        return DIERR_NOTINITIALIZED;
    if (!callback)
        return DIERR_INVALIDPARAM;
    for (const MacJoyElement& element : mElements) {
        // Flags of 0 let every placed element through. Otherwise a type bit must match:
        // DIDFT_AXIS, 3, takes an absolute axis, 2. The mask keeps the instance number out of the
        // comparison.
        if (element.offset < 0 || (flags && !(element.instance.dwType & flags & 0xFF)))
            continue;
        if (callback(&element.instance, reference) != DIENUM_CONTINUE)
            break;
    }
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacJoystick::SetProperty(REFDIPROP property, const DIPROPHEADER* header) {
    if (!header)
        return DIERR_INVALIDPARAM;
    if (property == DIPROP_RANGE) {
        MacJoyElement* element = findElement(*header);
        if (!element || header->dwSize < sizeof(DIPROPRANGE))
            return DIERR_INVALIDPARAM;
        const auto* range = reinterpret_cast<const DIPROPRANGE*>(header);
        element->element->userMin = range->lMin;
        element->element->userMax = range->lMax;
        return DI_OK;
    }
    if (property == DIPROP_BUFFERSIZE) {
        if (header->dwSize >= sizeof(DIPROPDWORD))
            mBufferSize = reinterpret_cast<const DIPROPDWORD*>(header)->dwData;
        // A success code that tells the caller to poll; the size is kept, but GetDeviceData
        // delivers no records whatever it is.
        return DI_POLLEDDEVICE;
    }
    // Dead zone, saturation and the rest.
    return DIERR_INVALIDPARAM;
}

HRESULT IDirectInputDeviceA_MacJoystick::SetDataFormat(const DIDATAFORMAT* format) {
    // The formats are told apart by address, so a copy with equal contents is refused.
    if (format != &c_dfDIJoystick && format != &c_dfDIJoystick2)
        return DIERR_INVALIDPARAM;
    mFormat = format;
    // No button beyond the record is written.
    for (int button = 0; button < mButtonCount; ++button) {
        const auto index = static_cast<DWORD>(button);
        // Worked out afresh on each call, so a change to the larger format brings buttons back.
        // With 40 buttons and c_dfDIJoystick, 0 to 31 lie at bytes 48 to 79 and 32 to 39 get -1.
        mElements[static_cast<std::size_t>(mAxisCount + button)].offset =
            index < kButtonsOf(format) ? static_cast<std::int32_t>(DIJOFS_BUTTON(index)) : -1;
    }
    return DI_OK;
}

std::int32_t IDirectInputDeviceA_MacJoystick::readAxis(MacJoyElement& axis, bool calibrated) {
    host::HidElement& element = *axis.element;
    std::int32_t value = host::readHidElement(*mDevice, element);
    // Until the travel seen exceeds the threshold, the raw value is scaled as it is; stretching a
    // tiny travel to the full range would make the axis jump. The subtraction is done in 64 bits
    // against overflow.
    if (calibrated && static_cast<std::int64_t>(element.calMax) - element.calMin > axis.threshold)
        value = host::calibrateHidValue(element, value);
    return host::scaleHidValue(element, value);
}

// Brings hats of different numbering to 0 to 7, in steps of 45 degrees given in hundredths. A
// four-way 3 becomes 6, thus 27000; on a hat numbered 1 to 8, 3 becomes 2, thus 9000. What falls
// outside 0 to 7 is centred.
DWORD IDirectInputDeviceA_MacJoystick::readPOV(host::HidDevice& device, host::HidElement& element) {
    std::int32_t value = host::readHidElement(device, element);
    if (element.max < 7)
        value *= 2;  // a four-way hat
    else if (static_cast<std::int64_t>(element.max) - element.min < 8)
        value = value == 0 ? 8 : value - 1;  // an eight-way hat whose 0 is centred
    return value >= 0 && value <= 7 ? static_cast<DWORD>(value) * 4500 : kCentred;
}

HRESULT IDirectInputDeviceA_MacJoystick::GetDeviceState(DWORD size, void* data) {
    if (!acquired())
        return DIERR_NOTACQUIRED;
    if (!data || !mFormat || size != mFormat->dwDataSize)
        return DIERR_INVALIDPARAM;
    std::memset(data, 0, size);
    mDevice->update();
    // The fields up to the buttons are the same in both records.
    DIJOYSTATE state{};
    LONG* axes[kAxisSlots] = {&state.lX, &state.lY, &state.lZ, &state.lRx, &state.lRy, &state.lRz, &state.rglSlider[0],
        &state.rglSlider[1]};
    for (int slot = 0; slot < kAxisSlots; ++slot)
        if (mAxes[slot])
            *axes[slot] = readAxis(*mAxes[slot], slot < kNamedAxes);
    for (int slot = 0; slot < kPOVSlots; ++slot)
        if (mPOVs[slot])
            state.rgdwPOV[slot] = readPOV(*mDevice, *mPOVs[slot]->element);
    // Stops short of the buttons, which go straight into the caller's record, since in the larger
    // one they reach beyond a DIJOYSTATE.
    std::memcpy(data, &state, offsetof(DIJOYSTATE, rgbButtons));
    auto* bytes = static_cast<BYTE*>(data);
    for (int button = 0; button < mButtonCount; ++button) {
        MacJoyElement& element = mElements[static_cast<std::size_t>(mAxisCount + button)];
        // Button offsets start at 48, so this passes over just those that SetDataFormat set to -1.
        if (element.offset > 0)
            bytes[element.offset] = host::readHidElement(*mDevice, *element.element) ? 0x80 : 0;
    }
    return DI_OK;
}

HRESULT IDirectInputDeviceA_MacJoystick::GetDeviceData(DWORD, DIDEVICEOBJECTDATA*, DWORD* inOut, DWORD) {
    // Polled only: there is no buffer.
    if (inOut)
        *inOut = 0;
    return DIERR_NOTACQUIRED;
}
