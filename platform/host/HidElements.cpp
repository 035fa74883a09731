/*
 * Builds input elements, reads them and maps values linearly between ranges. Reading widens the
 * element's calibration extremes, which calibrateHidValue then uses as its source range; both
 * mapping functions leave the element unchanged.
 */
#include "platform/host/HidElements.h"

#include <cmath>

namespace tarvos::host {

namespace {

// The 64-bit parameters keep differences of 32-bit bounds from overflowing. 128 from 0..255 onto
// 0..100 gives 50.2, so 50; a value outside the source range is extrapolated, not clamped.
std::int32_t linearMap(std::int64_t value, std::int64_t fromLow, std::int64_t fromHigh, std::int64_t toLow,
    std::int64_t toHigh) {
    if (fromHigh == fromLow)
        return static_cast<std::int32_t>(value);
    const double mapped = static_cast<double>(value - fromLow) * static_cast<double>(toHigh - toLow) /
                              static_cast<double>(fromHigh - fromLow) +
                          static_cast<double>(toLow);
    return static_cast<std::int32_t>(std::lround(mapped));
}

}  // namespace

HidElement makeHidElement(std::uint32_t type, std::uint32_t usagePage, std::uint32_t usage, std::int32_t min,
    std::int32_t max) {
    HidElement element;
    element.type = type;
    element.usagePage = usagePage;
    element.usage = usage;
    element.min = min;
    element.max = max;
    // Starting inverted lets the first reading set both extremes: for 0..255 they start as 255 and
    // 0, and a reading of 100 makes both 100.
    element.calMin = max;
    element.calMax = min;
    return element;
}

std::int32_t readHidElement(HidDevice& device, HidElement& element) {
    const std::int32_t value = device.value(element);
    if (value < element.calMin)
        element.calMin = value;
    if (value > element.calMax)
        element.calMax = value;
    return value;
}

std::int32_t calibrateHidValue(const HidElement& element, std::int32_t value) {
    return linearMap(value, element.calMin, element.calMax, element.min, element.max);
}

std::int32_t scaleHidValue(const HidElement& element, std::int32_t value) {
    return linearMap(value, element.min, element.max, element.userMin, element.userMax);
}

}  // namespace tarvos::host
