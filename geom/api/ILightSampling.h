#pragma once
// Light sampling: a geometry that the lightmap ray tracer can light hands out sample points block by
// block (one block per lightmap) and takes the traced intensities back.
#include "core/BoundingBox.h"
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::geom {

inline constexpr unsigned int IID_ILightSampleable2 = 0xB99F8EFC;
inline constexpr unsigned int IID_ILightSampling2 = 0xB19EC2FC;

// One point to trace: the sampler writes position and normal, the ray tracer the intensity (0 to 1, 1
// fully lit) into colour.x.
struct LightSample {
    Vec3 position{0, 0, 0};
    Vec3 normal{0, 0, 0};
    Vec3 colour;
    unsigned char flag;
};

struct LightSampleBlock {
    unsigned int sampleCount = 0;
    LocalBoundingBox bounds;
};

class ILightSampling2 : public IBase {
public:
    static constexpr unsigned int IID = IID_ILightSampling2;

    virtual unsigned int getNumBlocks() = 0;
    // index below getNumBlocks().
    virtual LightSampleBlock getBlock(unsigned int index) = 0;
    // Fills at most count samples of the block from the next one not handed out; 0 once it is exhausted.
    virtual unsigned int getSamples(unsigned int block, unsigned int count, LightSample* samples) = 0;
    // Takes back the intensities of the samples the last getSamples filled.
    virtual bool updateSamples() = 0;

protected:
    ~ILightSampling2() = default;
};

class ILightSampleable2 : public IBase {
public:
    static constexpr unsigned int IID = IID_ILightSampleable2;

    virtual bool isActive() = 0;
    // A sampling with one reference for the caller, or null.
    virtual ILightSampling2* begin() = 0;
    // Releases a sampling begin handed out; false for null.
    virtual bool end(ILightSampling2* sampling) = 0;

protected:
    ~ILightSampleable2() = default;
};

}  // namespace quor::tal2::geom
