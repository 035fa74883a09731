#pragma once
// A 2D sample buffer: played centred, mono or stereo.
#include "core/Vector.h"
#include "sound/tarn/IBufferData.h"

namespace quor::tarn {

using quor::tal2::Vec3;

class IBuffer2dData : public virtual IBufferData {
public:
    virtual void setPan(float pan) = 0;
    virtual float getPan() = 0;
    virtual bool hasStereoData() = 0;

    // Null when memory runs out.
    static IBuffer2dData* create();
};

}  // namespace quor::tarn
