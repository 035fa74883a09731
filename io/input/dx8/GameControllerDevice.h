#pragma once
// A game controller over a DirectInput joystick: its present axes packed from index 0 (X, Y, Z, Rx, Ry,
// Rz, two sliders) in -1 to 1 before scaling, up to four POVs, and its buttons followed by four virtual
// buttons per POV (north, east, south, west).
#include "core/RefCounted.h"
#include "io/input/dx8/InputDeviceBase.h"

namespace quor::tal2::io {

inline constexpr int kGameControllerAxes = 8;

class GameControllerDevice final
    : public RefCountedOn<AxisDeviceBase<IGameControllerDevice, kGameControllerAxes>, IGameControllerDevice> {
public:
    static constexpr int kAxes = kGameControllerAxes;
    static constexpr int kPOVs = 4;
    // Presence flags of the axes.
    enum AxisPresence : unsigned int {
        HasX = 1,
        HasY = 2,
        HasZ = 4,
        HasRx = 8,
        HasRy = 16,
        HasRz = 32,
        HasSlider = 64
    };

    int getType() const override { return IDTGameController; }
    void update(float seconds) override;
    float readAxis(InputDeviceAxes axis, bool perSecond) const override;
    void setAxisAdd(InputDeviceAxes axis, float add) override { mAxes.setAdd(axis, add); }
    float getAxisAdd(InputDeviceAxes axis) const override { return mAxes.add(axis); }
    int getNumButtons() const override { return mButtonCount + 4 * mPOVCount; }
    int getNumPOVs() const override { return mPOVCount; }
    int readPOV(InputDevicePOVs pov) const override;

    // The index-th attached controller (from 0); false when there is none or it cannot be opened.
    virtual bool init(int index);
    // The index given to init; -1 before.
    virtual int getDeviceNumber() const { return mDeviceNumber; }
    virtual bool init() { return false; }

    unsigned int getAxisPresence() const { return mPresence; }
    int getSliderCount() const { return mSliders; }

private:
    bool openDevice(int index);
    bool findAxes();
    // The virtual button of a POV's direction, or 0 (diagonals, centred, past bit 31).
    unsigned int povButton(int pov, DWORD direction) const;

    int mPOVCount = 0;
    float mValue[kAxes] = {};
    int mPOV[kPOVs] = {-1, -1, -1, -1};
    unsigned int mPresence = 0;
    int mSliders = 0;
    int mDeviceNumber = -1;
};

}  // namespace quor::tal2::io
