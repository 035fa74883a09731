#pragma once
// A 3D sample buffer: a mono sample placed in the world; its 3D settings are deferred until the listener
// commits them.
#include "core/Vector.h"
#include "sound/tarn/IBufferData.h"

namespace quor::tarn {

using quor::tal2::Vec3;

class IBuffer3dData : public virtual IBufferData {
public:
    virtual void setPosition(Vec3 position) = 0;
    virtual void setVelocity(Vec3 velocity) = 0;
    virtual Vec3 getPosition() = 0;
    virtual Vec3 getVelocity() = 0;
    virtual void setMaxDistance(float distance) = 0;
    virtual float getMaxDistance() = 0;
    virtual void setMinDistance(float distance) = 0;
    virtual float getMinDistance() = 0;
    virtual void setSoundConeAngles(unsigned int inside, unsigned int outside) = 0;
    // False while the buffer has no sample bytes.
    virtual bool getSoundConeAngles(unsigned int* inside, unsigned int* outside) = 0;
    virtual void setSoundConeOrientation(Vec3 orientation) = 0;
    virtual Vec3 getSoundConeOrientation() = 0;
    virtual void setSoundConeOutsideVolume(float volume) = 0;
    virtual float getSoundConeOutsideVolume() = 0;

    static IBuffer3dData* create();
};

}  // namespace quor::tarn
