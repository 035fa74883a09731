/*
 * Offers SDL's joysticks to the HID code one device at a time. The layer opens the first device
 * that fits a usage, and the device lists its axes, buttons and hats as elements once, in its
 * constructor. A later read goes from an element's cookie to SDL's own index and returns the state
 * SDL last polled, which update() refreshes. The accessor at the end gives the installed layer if
 * there is one, and otherwise a layer opened on first demand.
 */
#include "platform/host/client/SdlJoysticks.h"

#include <SDL2/SDL.h>

#include <string>
#include <utility>

namespace tarvos::host {

namespace {

// Axis 2 gets usage X + 2, while axes 6 and up share the slider usage and differ only in cookie
// and name.
constexpr int kNamedAxes = 6;

// The 8-way value of SDL's hat bits.
std::int32_t hatValue(Uint8 hat) {
    // SDL ORs the directions together, so up (1) with right (2) arrives as 3 and gives 2.
    switch (hat) {
    case SDL_HAT_UP:
        return 1;
    case SDL_HAT_RIGHTUP:
        return 2;
    case SDL_HAT_RIGHT:
        return 3;
    case SDL_HAT_RIGHTDOWN:
        return 4;
    case SDL_HAT_DOWN:
        return 5;
    case SDL_HAT_LEFTDOWN:
        return 6;
    case SDL_HAT_LEFT:
        return 7;
    case SDL_HAT_LEFTUP:
        return 8;
    default:
        return 0;
    }
}

class SdlJoystickDevice final : public HidDevice {
public:
    explicit SdlJoystickDevice(SDL_Joystick* joystick) : mJoystick(joystick) {
        const int axes = SDL_JoystickNumAxes(joystick);
        for (int axis = 0; axis < axes; ++axis) {
            const std::uint32_t usage =
                axis < kNamedAxes ? kHidUsageX + static_cast<std::uint32_t>(axis) : kHidUsageSlider;
            add(makeHidElement(kHidElementAxis, kHidPageGenericDesktop, usage, -32768, 32767), "Axis ", axis);
        }
        // Button usages count from 1 and SDL's indexes from 0: index 0 is usage 1, named "Button
        // 1".
        for (int button = 0; button < SDL_JoystickNumButtons(joystick); ++button)
            add(makeHidElement(kHidElementButton, kHidPageButton, static_cast<std::uint32_t>(button + 1), 0, 1),
                "Button ", button);
        for (int hat = 0; hat < SDL_JoystickNumHats(joystick); ++hat)
            add(makeHidElement(kHidElementMisc, kHidPageGenericDesktop, kHidUsageHatSwitch, 1, 8), "Hat ", hat);
    }
    ~SdlJoystickDevice() override { SDL_JoystickClose(mJoystick); }
    SdlJoystickDevice(const SdlJoystickDevice&) = delete;
    SdlJoystickDevice& operator=(const SdlJoystickDevice&) = delete;

    std::string productName() override {
        // SDL may have no name and return null, from which a std::string must not be built.
        const char* name = SDL_JoystickName(mJoystick);
        return name ? name : "";
    }
    std::uint32_t vendorId() override { return SDL_JoystickGetVendor(mJoystick); }
    std::uint32_t productId() override { return SDL_JoystickGetProduct(mJoystick); }
    std::vector<HidElement>& elements() override { return mElements; }
    void update() override { SDL_JoystickUpdate(); }
    std::int32_t value(const HidElement& element) override {
        // The cookie must come from this device's list, as it is not range-checked. With 2 axes
        // and 3 buttons, cookie 3 is the second button, SDL index 1.
        const int index = mIndexes[element.cookie];
        if (element.type == kHidElementAxis)
            return SDL_JoystickGetAxis(mJoystick, index);
        if (element.type == kHidElementButton)
            return SDL_JoystickGetButton(mJoystick, index);
        return hatValue(SDL_JoystickGetHat(mJoystick, index));
    }

private:
    void add(HidElement element, const char* kind, int index) {
        // Taken before the push, so the cookie equals the element's position; both vectors must
        // grow together.
        element.cookie = static_cast<std::uint32_t>(mElements.size());
        element.name = kind + std::to_string(index + 1);
        mElements.push_back(std::move(element));
        mIndexes.push_back(index);
    }

    SDL_Joystick* mJoystick;
    std::vector<HidElement> mElements;
    // SDL's index of each element, by cookie.
    std::vector<int> mIndexes;
};

std::unique_ptr<HidDeviceLayer> gOwnLayer;
HidDeviceLayer* gInstalled = nullptr;
bool gOpened = false;

}  // namespace

std::unique_ptr<SdlJoystickLayer> SdlJoystickLayer::open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        return nullptr;
    return std::unique_ptr<SdlJoystickLayer>(new SdlJoystickLayer());
}

SdlJoystickLayer::~SdlJoystickLayer() {
    // The device closes its joystick, which has to happen while the subsystem still runs; the
    // member's own destruction would come after the quit.
    mDevice.reset();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

HidDevice* SdlJoystickLayer::firstDevice(std::uint32_t usage) {
    if (mDevice)
        return mDevice.get();
    if (usage != kHidUsageGamePad && usage != kHidUsageJoystick)
        return nullptr;
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        // A game pad must be a device SDL has a controller mapping for; the joystick usage takes
        // any device.
        if (usage == kHidUsageGamePad && !SDL_IsGameController(index))
            continue;
        if (SDL_Joystick* joystick = SDL_JoystickOpen(index)) {
            mDevice = std::make_unique<SdlJoystickDevice>(joystick);
            return mDevice.get();
        }
    }
    return nullptr;
}

HidDeviceLayer* hidDeviceLayer() {
    if (gInstalled)
        return gInstalled;
    if (!gOpened) {
        // Set before the attempt, so a failed start is not tried again on each call.
        gOpened = true;
        gOwnLayer = SdlJoystickLayer::open();
    }
    return gOwnLayer.get();
}

// The layer is not owned and must outlive its use; null brings back the own layer.
void installHidDeviceLayer(HidDeviceLayer* layer) { gInstalled = layer; }

}  // namespace tarvos::host
