#pragma once
// The values a sound patch measures for one of its buffers before each evaluation of its effects, and the
// extern values set from outside by index.
#include <vector>

namespace quor::gw {

struct CtrlSrcParam {
    enum Type : int {
        Default = 0,
        Extern = 1,
        Speed = 2,
        Acceleration = 3,
        Distance = 4,
        Altitude = 5,
        Time = 6,
        TimeRelease = 7,
    };
};

class ControlSources {
public:
    void setSpeed(float value) { mSpeed = value; }
    void setAcceleration(float value) { mAcceleration = value; }
    void setDistance(float value) { mDistance = value; }
    void setAltitude(float value) { mAltitude = value; }
    void setTime(float value) { mTime = value; }
    void setTimeRelease(float value) { mTimeRelease = value; }
    // Grows the extern values to index + 1 (new ones 0).
    void setExtern(unsigned int index, float value);
    // 0 for an unknown type or an extern index past the values.
    float getControlSource(CtrlSrcParam::Type type, unsigned int index) const;

    const std::vector<float>& externValues() const { return m_extern; }

private:
    float mSpeed = 0.0f;
    float mAcceleration = 0.0f;
    float mDistance = 0.0f;
    float mAltitude = 0.0f;
    float mTime = 0.0f;
    float mTimeRelease = 0.0f;
    std::vector<float> m_extern;
};

}  // namespace quor::gw
