#pragma once
// Input devices for tests of code that configures them: a device manager that hands out the devices a
// test gives it by their exact flags, a device with axes that records what it is told, and a keyboard
// (which has no axes).
#include "io/api/IInputDevice.h"

#include <map>
#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::tal2;

class FakeAxisDevice : public io::IAdvancedInputDevice {
public:
    int addRef() override { return 1; }
    int release() override { return 1; }
    IBase* queryInterface(unsigned int iid) override {
        return iid == IID_IBase || iid == io::IID_IInputDevice || iid == io::IID_IAdvancedInputDevice ? this
                                                                                                       : nullptr;
    }
    void setInvertAxis(io::InputDeviceAxes axis, bool invert) override {
        calls.push_back("invert " + std::to_string(axis) + " " + std::to_string(invert));
    }
    void setAxisScale(io::InputDeviceAxes axis, float scale) override {
        calls.push_back("scale " + std::to_string(axis) + " " + std::to_string(scale));
    }
    std::vector<std::string> calls;
};

class FakeKeyboard : public io::IInputDevice {
public:
    int addRef() override { return 1; }
    int release() override { return 1; }
    IBase* queryInterface(unsigned int iid) override {
        return iid == IID_IBase || iid == io::IID_IInputDevice ? this : nullptr;
    }
};

class FakeInputDeviceManager : public io::IInputDeviceManager {
public:
    int addRef() override { return 1; }
    int release() override { return 1; }
    IBase* queryInterface(unsigned int iid) override {
        return iid == IID_IBase || iid == io::IID_IInputDeviceManager ? this : nullptr;
    }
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
