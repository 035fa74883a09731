#pragma once
// Game pads and joysticks as the HID element lists the DirectInput joystick was written against: a device
// with its product name, vendor and product ids and input elements (axes, buttons, hat switches), each with
// its logical range, the calibration extremes seen so far and the target range of scaling. The window
// system's joysticks (SDL) give one layer, a test's fake another. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

namespace tarvos::host {

// Element types.
inline constexpr std::uint32_t kHidElementMisc = 1;
inline constexpr std::uint32_t kHidElementButton = 2;
inline constexpr std::uint32_t kHidElementAxis = 3;
// Usage pages and usages.
inline constexpr std::uint32_t kHidPageGenericDesktop = 1;
inline constexpr std::uint32_t kHidPageButton = 9;
inline constexpr std::uint32_t kHidUsageJoystick = 4;
inline constexpr std::uint32_t kHidUsageGamePad = 5;
inline constexpr std::uint32_t kHidUsageX = 0x30;
inline constexpr std::uint32_t kHidUsageSlider = 0x36;
inline constexpr std::uint32_t kHidUsageHatSwitch = 0x39;

struct HidElement {
    std::uint32_t type = kHidElementMisc;
    std::uint32_t usagePage = 0;
    std::uint32_t usage = 0;
    std::uint32_t cookie = 0;
    std::int32_t min = 0;  // logical range
    std::int32_t max = 0;
    bool relative = false;
    bool preferredState = true;
    std::uint32_t units = 0;
    std::int32_t unitExponent = 0;
    std::string name;
    // The extremes seen, widened by every read; inverted until the first.
    std::int32_t calMin = 0;
    std::int32_t calMax = 0;
    // The range scaling maps onto.
    std::int32_t userMin = 0;
    std::int32_t userMax = 255;
};

// An element of the logical range, not yet read.
HidElement makeHidElement(std::uint32_t type, std::uint32_t usagePage, std::uint32_t usage, std::int32_t min,
    std::int32_t max);

class HidDevice {
public:
    virtual ~HidDevice() = default;
    virtual std::string productName() = 0;
    virtual std::uint32_t vendorId() = 0;
    virtual std::uint32_t productId() = 0;
    // The input elements, cookies their indexes.
    virtual std::vector<HidElement>& elements() = 0;
    // Takes the device's values now; value() answers them until the next update.
    virtual void update() = 0;
    virtual std::int32_t value(const HidElement& element) = 0;
};

class HidDeviceLayer {
public:
    virtual ~HidDeviceLayer() = default;
    // The first device of the generic-desktop usage (game pad, joystick); null when there is none.
    virtual HidDevice* firstDevice(std::uint32_t usage) = 0;
};

// The element's value now, the calibration extremes widened by it.
std::int32_t readHidElement(HidDevice& device, HidElement& element);
// The value from the extremes seen onto the logical range, and from the logical range onto the user range:
// linear, rounded to nearest; a range of no width leaves the value as it is.
std::int32_t calibrateHidValue(const HidElement& element, std::int32_t value);
std::int32_t scaleHidValue(const HidElement& element, std::int32_t value);

// The game's layer: a test's, else the window system's, opened on first use (null when SDL has no joysticks).
HidDeviceLayer* hidDeviceLayer();
void installHidDeviceLayer(HidDeviceLayer* layer);

}  // namespace tarvos::host
