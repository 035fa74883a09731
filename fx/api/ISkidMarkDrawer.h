#pragma once
// What the skid-mark store hands its drawing settings to, and the wheel tracks it resets. Nothing in the
// game attaches a drawer or registers a track yet; the store keeps to these calls when something does.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::fx {

class ISkidMarkDrawer : public IBase {
public:
    virtual void setTexture(std::string name) = 0;
    virtual void setBumpTexture(std::string name) = 0;
    virtual void setPatchSize(float size) = 0;
    virtual float getPatchSize() = 0;
    virtual void setNumPatches(unsigned int count) = 0;
    virtual unsigned int getNumPatches() = 0;
    virtual void setShowBump(bool show) = 0;
    virtual bool getShowBump() = 0;
    virtual void setMaterialSkidMarkExtraWidth(unsigned int material, float width) = 0;

protected:
    ~ISkidMarkDrawer() = default;
};

// A wheel's track on the ground, told when the store starts afresh.
class IWheelTrack {
public:
    virtual void reset() = 0;

protected:
    ~IWheelTrack() = default;
};

}  // namespace quor::tal2::fx
