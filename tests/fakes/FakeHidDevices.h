#pragma once
// A HID layer a test builds: one device of elements it lists, with values it sets; ranges the window system's
// joysticks never give (four-way hats) included.
#include "platform/host/HidElements.h"

#include <map>
#include <memory>

namespace tarvos::test {

class FakeHidDevice : public tarvos::host::HidDevice {
public:
    ~FakeHidDevice() override;
    // The element's cookie.
    std::uint32_t add(tarvos::host::HidElement element) {
        element.cookie = static_cast<std::uint32_t>(list.size());
        list.push_back(std::move(element));
        return list.back().cookie;
    }
    // As the window system's joysticks give them.
    std::uint32_t addAxis(std::uint32_t usage) {
        return add(tarvos::host::makeHidElement(tarvos::host::kHidElementAxis, tarvos::host::kHidPageGenericDesktop,
            usage, -32768, 32767));
    }
    std::uint32_t addButton(std::uint32_t number) {
        return add(
            tarvos::host::makeHidElement(tarvos::host::kHidElementButton, tarvos::host::kHidPageButton, number, 0, 1));
    }
    std::uint32_t addHat(std::int32_t min, std::int32_t max) {
        return add(tarvos::host::makeHidElement(tarvos::host::kHidElementMisc, tarvos::host::kHidPageGenericDesktop,
            tarvos::host::kHidUsageHatSwitch, min, max));
    }
    void set(std::uint32_t cookie, std::int32_t value) { values[cookie] = value; }

    std::string productName() override { return name; }
    std::uint32_t vendorId() override { return vendor; }
    std::uint32_t productId() override { return product; }
    std::vector<tarvos::host::HidElement>& elements() override { return list; }
    void update() override { ++updates; }
    std::int32_t value(const tarvos::host::HidElement& element) override {
        auto at = values.find(element.cookie);
        return at == values.end() ? 0 : at->second;
    }

    std::string name = "Fake Pad";
    std::uint32_t vendor = 0x045E;
    std::uint32_t product = 0x028E;
    std::vector<tarvos::host::HidElement> list;
    std::map<std::uint32_t, std::int32_t> values;
    int updates = 0;
};

// The device answers as a game pad; none when it is null.
class FakeHidLayer : public tarvos::host::HidDeviceLayer {
public:
    ~FakeHidLayer() override;
    tarvos::host::HidDevice* firstDevice(std::uint32_t usage) override {
        return usage == tarvos::host::kHidUsageGamePad ? device.get() : nullptr;
    }
    std::unique_ptr<FakeHidDevice> device;
};

}  // namespace tarvos::test
