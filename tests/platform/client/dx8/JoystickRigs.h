#pragma once
// Joysticks a test plugs in: of the fake HID layer, or virtual joysticks of SDL's (2.24 and newer), which
// need no device. Both make the elements the window system's joysticks have: axes from X, buttons, 8-way hats.
#include "platform/host/client/SdlJoysticks.h"
#include "platform/mac/Joystick.h"
#include "tests/fakes/FakeHidDevices.h"

#include <SDL2/SDL.h>

#include <memory>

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
    void plugged(tarvos::host::HidDeviceLayer* layer) {
        tarvos::host::installHidDeviceLayer(layer);
        PSL::ResetJoystick();
    }
    void unplugged() { plugged(&mNone); }

private:
    tarvos::test::FakeHidLayer mNone;
};

class FakeJoystickRig final : public JoystickRig {
public:
    bool plug(const JoystickModel& model) override {
        auto device = std::make_unique<tarvos::test::FakeHidDevice>();
        device->vendor = model.vendor;
        device->product = model.product;
        for (int axis = 0; axis < model.axes; ++axis)
            device->addAxis(
                axis < 6 ? tarvos::host::kHidUsageX + static_cast<std::uint32_t>(axis) : tarvos::host::kHidUsageSlider);
        for (int button = 0; button < model.buttons; ++button)
            device->addButton(static_cast<std::uint32_t>(button + 1));
        for (int hat = 0; hat < model.hats; ++hat)
            device->addHat(1, 8);
        mModel = model;
        mLayer.device = std::move(device);
        plugged(&mLayer);
        return true;
    }
    void unplug() override {
        unplugged();
        mLayer.device.reset();
    }
    void axis(int index, int value) override { mLayer.device->set(static_cast<std::uint32_t>(index), value); }
    void button(int index, bool down) override {
        mLayer.device->set(static_cast<std::uint32_t>(mModel.axes + index), down ? 1 : 0);
    }
    void hat(int index, int value) override {
        mLayer.device->set(static_cast<std::uint32_t>(mModel.axes + mModel.buttons + index), value);
    }
    tarvos::test::FakeHidLayer& layer() { return mLayer; }

private:
    tarvos::test::FakeHidLayer mLayer;
    JoystickModel mModel;
};

class SdlJoystickRig final : public JoystickRig {
public:
    ~SdlJoystickRig() override { unplug(); }
    bool plug(const JoystickModel& model) override {
#if SDL_VERSION_ATLEAST(2, 24, 0)
        unplug();
        mLayer = tarvos::host::SdlJoystickLayer::open();
        if (!mLayer)
            return false;
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = static_cast<Uint16>(model.axes);
        desc.nbuttons = static_cast<Uint16>(model.buttons);
        desc.nhats = static_cast<Uint16>(model.hats);
        desc.vendor_id = model.vendor;
        desc.product_id = model.product;
        desc.name = "Virtual Pad";
        mIndex = SDL_JoystickAttachVirtualEx(&desc);
        mJoystick = mIndex >= 0 ? SDL_JoystickOpen(mIndex) : nullptr;
        if (!mJoystick)
            return false;
        plugged(mLayer.get());
        return true;
#else
        return false;
#endif
    }
    void unplug() override {
        unplugged();
        if (mJoystick) {
            SDL_JoystickClose(mJoystick);
            SDL_JoystickDetachVirtual(mIndex);
            mJoystick = nullptr;
        }
        mLayer.reset();
    }
    void axis(int index, int value) override {
        SDL_JoystickSetVirtualAxis(mJoystick, index, static_cast<Sint16>(value));
    }
    void button(int index, bool down) override { SDL_JoystickSetVirtualButton(mJoystick, index, down ? 1 : 0); }
    void hat(int index, int value) override {
        constexpr Uint8 kBits[] = {SDL_HAT_CENTERED, SDL_HAT_UP, SDL_HAT_RIGHTUP, SDL_HAT_RIGHT, SDL_HAT_RIGHTDOWN,
            SDL_HAT_DOWN, SDL_HAT_LEFTDOWN, SDL_HAT_LEFT, SDL_HAT_LEFTUP};
        SDL_JoystickSetVirtualHat(mJoystick, index, kBits[value]);
    }

private:
    std::unique_ptr<tarvos::host::SdlJoystickLayer> mLayer;
    SDL_Joystick* mJoystick = nullptr;
    int mIndex = -1;
};
