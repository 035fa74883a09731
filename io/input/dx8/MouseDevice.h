#pragma once
// The mouse over the DirectInput mouse: X, Y and the wheel as movement per second and last movement,
// scaled and inverted per axis, and up to eight buttons with the presses between two updates.
#include "core/RefCounted.h"
#include "io/input/dx8/InputDeviceBase.h"

namespace quor::tal2::io {

inline constexpr int kMouseAxes = 4;

class MouseDevice final : public RefCountedOn<AxisDeviceBase<IAdvancedInputDevice, kMouseAxes>, IAdvancedInputDevice> {
public:
    static constexpr int kAxes = kMouseAxes;

    int getType() const override { return IDTMouse; }
    void update(float seconds) override;
    float readAxis(InputDeviceAxes axis, bool perSecond) const override;
    // The mouse has no offsets.
    void setAxisAdd(InputDeviceAxes, float) override {}
    float getAxisAdd(InputDeviceAxes) const override { return 0.0f; }
    int getNumButtons() const override { return mButtonCount; }

    virtual bool init();

private:
    float mRate[kAxes] = {};
    float mDelta[kAxes] = {};
};

}  // namespace quor::tal2::io
