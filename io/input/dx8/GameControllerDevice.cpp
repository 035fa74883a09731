/*
 * Opens one attached game controller and turns its DirectInput state into packed axis values, POV
 * angles and one button mask. init finds the pad by position, configures it, reads its
 * capabilities and records which axes exist. update then polls the pad, stores a snapshot and adds
 * short presses from the buffered records, while the read methods only look at what update stored.
 */
#include "io/input/dx8/GameControllerDevice.h"

#include <algorithm>
#include <utility>

namespace quor::tal2::io {

namespace {

// Sizes both the buffer DirectInput is asked to keep and the array that receives it, so one read
// can take everything buffered.
constexpr DWORD kPadRecords = 10;
constexpr int kPadStateButtons = 128;
constexpr LONG kPadRange = 1000;
// The records of the last buffered read, shared by every controller: updates never overlap.
DIDEVICEOBJECTDATA g_joyDod[kPadRecords];

// Counts of the capabilities, kept to what a state record could hold.
int capped(DWORD count) { return static_cast<int>(std::min<DWORD>(count, kPadStateButtons)); }

struct PadEnumeration {
    IDirectInputA* input;
    int index;
    int seen = 0;
    IDirectInputDevice7A* device = nullptr;
};

BOOL EnumGameControllerCallback(const DIDEVICEINSTANCEA* instance, void* reference) {
    auto* found = static_cast<PadEnumeration*>(reference);
    // seen counts the pads passed so far: for index 1 the first pad compares 0 with 1 and goes on,
    // the second compares 1 with 1 and is opened.
    if (found->seen++ != found->index)
        return DIENUM_CONTINUE;
    if (found->input->CreateDevice(instance->guidInstance, &found->device, nullptr) != DI_OK)
        found->device = nullptr;
    // The search ends here even when the pad could not be created; the null device then makes
    // openDevice fail, and no other pad takes its place.
    return DIENUM_STOP;
}

struct PadAxes {
    IDirectInputDevice7A* device;
    unsigned int presence = 0;
    int sliders = 0;
};

BOOL EnumAxesCallback(const DIDEVICEOBJECTINSTANCEA* object, void* reference) {
    auto* axes = static_cast<PadAxes*>(reference);
    DIPROPRANGE range{};
    range.diph.dwSize = sizeof range;
    range.diph.dwHeaderSize = sizeof range.diph;
    range.diph.dwObj = object->dwType;
    range.diph.dwHow = DIPH_BYID;
    // Every axis gets the same symmetric range, so update can divide by kPadRange alone to reach
    // -1 to 1.
    range.lMin = -kPadRange;
    range.lMax = kPadRange;
    if (axes->device->SetProperty(DIPROP_RANGE, &range.diph) != DI_OK)
        return DIENUM_STOP;
    const std::pair<const GUID*, unsigned int> kinds[] = {{&GUID_XAxis, GameControllerDevice::HasX},
        {&GUID_YAxis, GameControllerDevice::HasY}, {&GUID_ZAxis, GameControllerDevice::HasZ},
        {&GUID_RxAxis, GameControllerDevice::HasRx}, {&GUID_RyAxis, GameControllerDevice::HasRy},
        {&GUID_RzAxis, GameControllerDevice::HasRz}, {&GUID_Slider, GameControllerDevice::HasSlider}};
    for (const auto& [guid, flag] : kinds) {
        if (object->guidType != *guid)
            continue;
        axes->presence |= flag;
        if (flag == GameControllerDevice::HasSlider)
            ++axes->sliders;
        break;
    }
    return DIENUM_CONTINUE;
}

}  // namespace

bool GameControllerDevice::openDevice(int index) {
    PadEnumeration found{mDirectInput, index};
    if (mDirectInput->EnumDevices(DI8DEVCLASS_GAMECTRL, &EnumGameControllerCallback, &found, DIEDFL_ATTACHEDONLY) !=
            DI_OK ||
        !found.device) {
        // The callback may have created a device although the enumeration itself reported failure,
        // so it is released here.
        releaseDirectInput(found.device);
        return false;
    }
    mDevice = found.device;
    return true;
}

bool GameControllerDevice::findAxes() {
    PadAxes axes{mDevice};
    if (mDevice->EnumObjects(&EnumAxesCallback, &axes, DIDFT_AXIS) != DI_OK)
        return false;
    mPresence = axes.presence;
    mSliders = axes.sliders;
    return true;
}

bool GameControllerDevice::init(int index) {
    // Format, buffer size and cooperative level are set before the device is first acquired,
    // because DirectInput refuses these changes on an acquired device.
    if (!initAPISpecifics() || !openDevice(index) || mDevice->SetDataFormat(&c_dfDIJoystick2) != DI_OK)
        return false;
    askBufferedMode(*mDevice, kPadRecords);
    if (!setCooperativeMode(0))
        return false;
    DIDEVCAPS caps{};
    caps.dwSize = sizeof caps;
    if (mDevice->GetCapabilities(&caps) != DI_OK)
        return false;
    mAxes.setCount(capped(caps.dwAxes));
    mButtonCount = capped(caps.dwButtons);
    mPOVCount = capped(caps.dwPOVs);
    if (!findAxes())
        return false;
    mDeviceNumber = index;
    return true;
}

float GameControllerDevice::readAxis(InputDeviceAxes axis, bool) const {
    if (!mAxes.valid(axis))
        return 0.0f;
    // The offset is added after inversion and is not flipped by it: a stored 0.5, inverted, with
    // an offset of 0.1 reads as -0.4.
    const float value = mAxes.invert(axis) ? -mValue[axis] : mValue[axis];
    return value + mAxes.add(axis);
}

int GameControllerDevice::readPOV(InputDevicePOVs pov) const {
    return pov >= 0 && pov < mPOVCount && pov < kPOVs ? mPOV[pov] : -1;
}

unsigned int GameControllerDevice::povButton(int pov, DWORD direction) const {
    // Angles are hundredths of a degree. With 12 real buttons, POV 0 at 9000 (east) gives bit 12 +
    // 0 + 1 = 13, while 4500 gives none.
    if (direction % 9000 != 0 || direction > 27000)
        return 0;
    return ButtonMasks::bit(mButtonCount + 4 * pov + static_cast<int>(direction / 9000));
}

void GameControllerDevice::update(float) {
    if (!mDevice)
        return;
    if (mDevice->Poll() != DI_OK) {
        // Acquired again for the next update; a device that stays lost is tried a bounded number of times.
        for (int tries = 0; tries < kAcquireTries && mDevice->Acquire() == DIERR_INPUTLOST; ++tries) {
        }
        return;
    }
    DIJOYSTATE2 state{};
    if (mDevice->GetDeviceState(sizeof state, &state) != DI_OK)
        return;
    // Both sliders share one presence flag, so the slider count decides how many take part; a flag
    // of 0 fails the presence test below.
    const std::pair<unsigned int, LONG> fields[] = {{HasX, state.lX}, {HasY, state.lY}, {HasZ, state.lZ},
        {HasRx, state.lRx}, {HasRy, state.lRy}, {HasRz, state.lRz}, {mSliders > 0 ? HasSlider : 0u, state.rglSlider[0]},
        {mSliders > 1 ? HasSlider : 0u, state.rglSlider[1]}};
    int packed = 0;
    for (const auto& [flag, field] : fields) {
        if (!(mPresence & flag) || packed >= kAxes)
            continue;
        // An absent axis takes no index: a pad with X, Y and Rz stores Rz at 2. A raw 500 with
        // scale 2 becomes 1.0, and a changed scale shows from the next update.
        mValue[packed] = static_cast<float>(field) / static_cast<float>(kPadRange) * mAxes.scale(packed);
        ++packed;
    }
    const int keptPOVs = std::min(mPOVCount, kPOVs);
    // Testing the low word alone catches a centred POV reported as either 0xFFFF or 0xFFFFFFFF.
    for (int p = 0; p < keptPOVs; ++p)
        mPOV[p] = (state.rgdwPOV[p] & 0xFFFF) == 0xFFFF ? -1 : static_cast<int>(state.rgdwPOV[p]);
    unsigned int now = ButtonMasks::held(state.rgbButtons, std::min(mButtonCount, kPadStateButtons));
    for (int p = 0; p < keptPOVs; ++p)
        now |= povButton(p, state.rgdwPOV[p]);
    // Called once per update, before the buffered read, so the previous mask is that of the last
    // update. If the read fails, the polled state stands.
    mButtons.advance(now);
    DWORD count = 0;
    if (!readBuffered(*mDevice, g_joyDod, count))
        return;
    for (DWORD i = 0; i < count; ++i) {
        const DWORD offset = g_joyDod[i].dwOfs;
        const DWORD data = g_joyDod[i].dwData;
        // A button pressed and released between two updates is absent from the polled state, but
        // its press record sets the bit, so buttonPressed still sees it. Release records are
        // ignored.
        if (offset >= DIJOFS_BUTTON(0) && offset < DIJOFS_BUTTON(static_cast<DWORD>(mButtonCount)) && (data & 0x80))
            now |= ButtonMasks::bit(static_cast<int>(offset - DIJOFS_BUTTON(0)));
        else if (offset >= DIJOFS_POV(0) && offset < DIJOFS_POV(static_cast<DWORD>(keptPOVs)) &&
                 (offset - DIJOFS_POV(0)) % 4 == 0)
            now |= povButton(static_cast<int>((offset - DIJOFS_POV(0)) / 4), data);
    }
    mButtons.setCurrent(now);
}

}  // namespace quor::tal2::io
