/*
 * Swaps the HID device layer beneath the joystick code, so that a test can plug in a joystick,
 * move it and pull it out. A successful plug builds the device, installs its layer and resets the
 * joystick state; the setters then act on that device until unplug puts an empty layer in its
 * place. The rigs own their layers and the installation holds a plain pointer, so a layer must be
 * replaced before it is freed.
 */
#pragma once
// Joysticks a test plugs in: of the fake HID layer, or virtual joysticks of SDL's (2.24 and newer), which
// need no device. Both make the elements the window system's joysticks have: axes from X, buttons, 8-way hats.
#include "platform/host/client/QueuedInput.h"
#include "platform/host/client/SdlJoysticks.h"
#include "platform/mac/Joystick.h"
#include "tests/fakes/FakeHidDevices.h"

#include <memory>

// The defaults make a six-axis joystick with one hat. Vendor and product also name the saved
// calibration, so two models need different ids to keep theirs apart.
struct JoystickModel {
    std::uint16_t vendor = 0x1234;
    std::uint16_t product = 0x5678;
    int axes = 6;
    int buttons = 4;
    int hats = 1;
};

class JoystickRig {
public:
    virtual ~JoystickRig() {
        tarvos::host::installHidDeviceLayer(nullptr);
        PSL::ResetJoystick();
    }
    // False when this layer cannot make the model.
    virtual bool plug(const JoystickModel& model) = 0;
    virtual void unplug() = 0;
    virtual void axis(int index, int value) = 0;
    virtual void button(int index, bool down) = 0;
    // 0 centred, 1 to 8 from up clockwise.
    virtual void hat(int index, int value) = 0;

protected:
    // Resets the joystick state after the new layer is in, so that the next lookup starts from
    // that layer. The caller keeps ownership.
    void plugged(tarvos::host::HidDeviceLayer* layer) {
        tarvos::host::installHidDeviceLayer(layer);
        PSL::ResetJoystick();
    }
    void unplugged() { plugged(&mNone); }

private:
    // Never given a device, so installing it means no joystick. As a base member it outlives the
    // derived rigs' members and stays valid until the base destructor has installed null.
    tarvos::test::FakeHidLayer mNone;
};

class FakeJoystickRig final : public JoystickRig {
public:
    bool plug(const JoystickModel& model) override {
        auto device = std::make_unique<tarvos::test::FakeHidDevice>();
        device->vendor = model.vendor;
        device->product = model.product;
        // The adding order of axes, buttons, hats fixes the element numbers that the setters
        // compute. The first six axes take consecutive usages from X; further ones are sliders.
        for (int axis = 0; axis < model.axes; ++axis)
            device->addAxis(
                axis < 6 ? tarvos::host::kHidUsageX + static_cast<std::uint32_t>(axis) : tarvos::host::kHidUsageSlider);
        for (int button = 0; button < model.buttons; ++button)
            device->addButton(static_cast<std::uint32_t>(button + 1));
        // The hat's values run from 1 to 8, which leaves 0 outside them as the centred position.
        for (int hat = 0; hat < model.hats; ++hat)
            device->addHat(1, 8);
        mModel = model;
        mLayer.device = std::move(device);
        plugged(&mLayer);
        return true;
    }
    void unplug() override {
        // The empty layer goes in first, so the installed layer never loses its device while in
        // use.
        unplugged();
        mLayer.device.reset();
    }
    void axis(int index, int value) override { mLayer.device->set(static_cast<std::uint32_t>(index), value); }
    void button(int index, bool down) override {
        mLayer.device->set(static_cast<std::uint32_t>(mModel.axes + index), down ? 1 : 0);
    }
    void hat(int index, int value) override {
        // Hats follow axes and buttons: with the default model, hat 0 is element 6 + 4 + 0 = 10.
        mLayer.device->set(static_cast<std::uint32_t>(mModel.axes + mModel.buttons + index), value);
    }
    // Lets a test put in a device of its own. mModel doesn't follow such a device, so button and
    // hat would still count by the last plugged model.
    tarvos::test::FakeHidLayer& layer() { return mLayer; }

private:
    tarvos::test::FakeHidLayer mLayer;
    JoystickModel mModel;
};

class SdlJoystickRig final : public JoystickRig {
public:
    ~SdlJoystickRig() override { unplug(); }
    bool plug(const JoystickModel& model) override {
        unplug();
        mLayer = tarvos::host::SdlJoystickLayer::open();
        // The pad is only tried once the layer is open. If either is null, plug returns false with
        // the empty layer still installed, and the setters must not be called.
        mPad = mLayer ? tarvos::host::VirtualPad::plug(
                            {model.axes, model.buttons, model.hats, model.vendor, model.product})
                      : nullptr;
        if (!mPad)
            return false;
        plugged(mLayer.get());
        return true;
    }
    void unplug() override {
        unplugged();
        // The pad goes before the layer it was plugged in under, the reverse of plug.
        mPad.reset();
        mLayer.reset();
    }
    void axis(int index, int value) override { mPad->axis(index, value); }
    void button(int index, bool down) override { mPad->button(index, down); }
    void hat(int index, int value) override { mPad->hat(index, value); }

private:
    std::unique_ptr<tarvos::host::SdlJoystickLayer> mLayer;
    std::unique_ptr<tarvos::host::VirtualPad> mPad;
};
