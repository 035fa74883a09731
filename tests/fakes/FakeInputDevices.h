#pragma once
// Input devices for tests of code that reads or configures them: a device manager that hands out the
// devices a test gives it by their exact flags, a device with axes (a mouse, or with type 2 a game
// controller with POVs) whose readings the test sets and which records what it is told, and a keyboard
// (which has no axes). A test sets what is held; each update() makes what was held at the update before
// the previous state, so a press reads as pressed in the update that first sees it.
#include "core/RefCounted.h"
#include "io/api/IInputDevice.h"
#include "io/api/IInputDeviceManager.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarvos::test {

using namespace quor::tal2;

// The state a fake device keeps: its type, mode and active flag.
template <class Itf>
class FakeDevice : public RefCounted<Itf> {
public:
    explicit FakeDevice(int type) : type(type) {}
    int getType() const override { return type; }
    bool setCooperativeMode(io::InputDeviceMode value) override {
        mode = value;
        return true;
    }
    io::InputDeviceMode getCooperativeMode() const override { return mode; }
    bool activate() override { return active = true; }
    bool deActivate() override {
        active = false;
        return true;
    }
    bool isActive() const override { return active; }

    int type;
    io::InputDeviceMode mode = 0;
    bool active = false;
};

class FakeAxisDevice : public FakeDevice<io::IGameControllerDevice> {
public:
    explicit FakeAxisDevice(int type = io::IDTMouse) : FakeDevice(type) {}
    ~FakeAxisDevice() override;
    void update(float) override {
        previousButtons = mButtonsSeen;
        mButtonsSeen = buttons;
    }
    int getNumAxes() const override { return static_cast<int>(axes.size()); }
    float readAxis(io::InputDeviceAxes axis, bool) const override {
        auto it = axes.find(axis);
        return it == axes.end() ? 0.0f : it->second;
    }
    void setInvertAxis(io::InputDeviceAxes axis, bool invert) override {
        calls.push_back("invert " + std::to_string(axis) + " " + std::to_string(invert));
    }
    bool getInvertAxis(io::InputDeviceAxes) const override { return false; }
    void setAxisScale(io::InputDeviceAxes axis, float scale) override {
        calls.push_back("scale " + std::to_string(axis) + " " + std::to_string(scale));
    }
    float getAxisScale(io::InputDeviceAxes) const override { return 1.0f; }
    void setAxisAdd(io::InputDeviceAxes, float) override {}
    float getAxisAdd(io::InputDeviceAxes) const override { return 0.0f; }
    int getNumButtons() const override { return 32; }
    bool buttonDown(io::InputDeviceButtons mask) const override { return (buttons & mask) != 0; }
    bool buttonPressed(io::InputDeviceButtons mask) const override {
        return (previousButtons & mask) == 0 && (buttons & mask) != 0;
    }
    bool buttonReleased(io::InputDeviceButtons mask) const override {
        return (previousButtons & mask) != 0 && (buttons & mask) == 0;
    }
    int getNumPOVs() const override { return static_cast<int>(povs.size()); }
    int readPOV(io::InputDevicePOVs pov) const override {
        return pov >= 0 && pov < getNumPOVs() ? povs[static_cast<std::size_t>(pov)] : -1;
    }

    std::vector<std::string> calls;
    unsigned int buttons = 0;  // the buttons held
    unsigned int previousButtons = 0;
    std::map<int, float> axes;  // the readings of the axes it has
    std::vector<int> povs;

private:
    unsigned int mButtonsSeen = 0;
};

class FakeKeyboard : public FakeDevice<io::IKeyboardDevice> {
public:
    FakeKeyboard() : FakeDevice(io::IDTKeyboard) {}
    ~FakeKeyboard() override;
    void update(float) override {
        previousKeys = mKeysSeen;
        mKeysSeen = keys;
    }
    bool keyDown(io::InputDeviceKeys key) const override { return keys.count(key) != 0; }
    bool keyPressed(io::InputDeviceKeys key) const override { return keyDown(key) && !previousKeys.count(key); }
    bool keyReleased(io::InputDeviceKeys key) const override { return !keyDown(key) && previousKeys.count(key); }

    std::set<int> keys;  // the keys held
    std::set<int> previousKeys;

private:
    std::set<int> mKeysSeen;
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
    // Every device's state now becomes its previous one.
    void update(float seconds) override {
        for (auto& [flag, device] : devices)
            device->update(seconds);
    }
    unsigned int getActiveInputDevices() override { return 0; }

    std::map<unsigned int, io::IInputDevice*> devices;
};

}  // namespace tarvos::test
