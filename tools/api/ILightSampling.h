#pragma once
// What the lightmap ray tracer asks of the objects it lights: an object answers ILightSampleable2 and,
// when active, hands out its light samples in blocks through an ILightSampling2 from begin; the tracer
// writes the traced light into each handed-out sample and gives them back with updateSamples.
#include "core/IBase.h"
#include "core/Vector.h"

namespace quor::tal2::tool {

inline constexpr unsigned int IID_ILightSampling2 = 0xB19EC2FC;
inline constexpr unsigned int IID_ILightSampleable2 = 0xB19EC2FD;

// One point to light: where, facing where, and the traced light (its first component is used).
struct LightSample {
    Vec3 position;
    Vec3 normal;
    Vec3 light;
    unsigned char flag = 0;
};

struct LightSampleBlock {
    unsigned int sampleCount = 0;
    float values[8] = {};
    unsigned char flag = 0;
};

class ILightSampling2 : public IBase {
public:
    static constexpr unsigned int IID = IID_ILightSampling2;

    virtual unsigned int getNumBlocks() = 0;
    virtual LightSampleBlock getBlock(unsigned int index) = 0;
    // Up to maximum samples of the block into results; how many.
    virtual unsigned int getSamples(unsigned int block, unsigned int maximum, LightSample* results) = 0;
    // Takes the traced light of the samples the last getSamples handed out.
    virtual bool updateSamples() = 0;

protected:
    ~ILightSampling2() = default;
};

class ILightSampleable2 : public IBase {
public:
    static constexpr unsigned int IID = IID_ILightSampleable2;

    virtual bool isActive() = 0;
    // The object's samples (one reference for the caller), or null.
    virtual ILightSampling2* begin() = 0;
    // Releases the sampling (which writes the traced lightmap) and loads the lightmap again.
    virtual void end(ILightSampling2* sampling) = 0;

protected:
    ~ILightSampleable2() = default;
};

}  // namespace quor::tal2::tool
