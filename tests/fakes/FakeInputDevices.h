#pragma once
// Input devices for tests of code that configures them: a device manager that hands out the devices a
// test gives it by their exact flags, a device with axes that records what it is told, and a keyboard
// (which has no axes).
#include "core/RefCounted.h"
#include "io/api/IInputDevice.h"

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::tal2;

class FakeAxisDevice : public RefCounted<io::IAdvancedInputDevice> {
public:
    ~FakeAxisDevice() override;
    void setInvertAxis(io::InputDeviceAxes axis, bool invert) override {
        calls.push_back("invert " + std::to_string(axis) + " " + std::to_string(invert));
    }
    void setAxisScale(io::InputDeviceAxes axis, float scale) override {
        calls.push_back("scale " + std::to_string(axis) + " " + std::to_string(scale));
    }
    bool buttonDown(io::InputDeviceButtons mask) override { return (buttons & mask) != 0; }
    std::vector<std::string> calls;
    unsigned int buttons = 0;  // the buttons held
};

class FakeKeyboard : public RefCounted<io::IInputDevice> {
public:
    ~FakeKeyboard() override;
};

class FakeInputDeviceManager : public RefCounted<io::IInputDeviceManager> {
public:
    ~FakeInputDeviceManager() override;
    bool initDevices(unsigned int*) override { return true; }
    io::IInputDevice* getInputDevice(io::InputDeviceFlags flags) override {
        auto it = devices.find(flags);
        return it == devices.end() ? nullptr : it->second;
    }
    unsigned int getInputDevices() override { return 0; }
    bool activateDevices(unsigned int) override { return true; }
    bool deActivateDevices(unsigned int) override { return true; }
    void update(float) override {}
    unsigned int getActiveInputDevices() override { return 0; }

    std::map<unsigned int, io::IInputDevice*> devices;
};

}  // namespace tarvos::test
