#pragma once
// A geometry's light sampling the test fills: blocks of samples (position, normal) that getSamples hands out in
// order; every batch the tracer gives back is kept with the values it wrote, and begin and end are counted.
#include "core/RefCounted.h"
#include "geom/api/ILightSampling.h"

#include <algorithm>
#include <vector>

namespace tarvos::test {

class FakeLightSampling : public quor::tal2::RefCounted<quor::tal2::geom::ILightSampleable2,
                              quor::tal2::geom::ILightSampling2> {
public:
    struct Block {
        std::vector<quor::tal2::geom::LightSample> samples;
        quor::tal2::LocalBoundingBox bounds;
        std::size_t handedOut = 0;
    };

    bool isActive() override { return active; }
    quor::tal2::geom::ILightSampling2* begin() override {
        ++begins;
        addRef();
        return this;
    }
    bool end(quor::tal2::geom::ILightSampling2* sampling) override {
        ++ends;
        if (sampling)
            sampling->release();
        return sampling != nullptr;
    }
    unsigned int getNumBlocks() override { return static_cast<unsigned int>(blocks.size()); }
    quor::tal2::geom::LightSampleBlock getBlock(unsigned int index) override {
        quor::tal2::geom::LightSampleBlock block;
        block.sampleCount = static_cast<unsigned int>(blocks[index].samples.size());
        block.bounds = blocks[index].bounds;
        return block;
    }
    unsigned int getSamples(unsigned int block, unsigned int count, quor::tal2::geom::LightSample* out) override {
        Block& from = blocks[block];
        const std::size_t n = std::min<std::size_t>(count, from.samples.size() - from.handedOut);
        std::copy_n(from.samples.begin() + std::ptrdiff_t(from.handedOut), n, out);
        last = out;
        lastCount = n;
        lastBlock = block;
        from.handedOut += n;
        return static_cast<unsigned int>(n);
    }
    bool updateSamples() override {
        updated.emplace_back(last, last + lastCount);
        updatedBlocks.push_back(lastBlock);
        return true;
    }

    bool active = true;
    std::vector<Block> blocks;
    int begins = 0, ends = 0;
    // Each batch given back, as the tracer left its records.
    std::vector<std::vector<quor::tal2::geom::LightSample>> updated;
    std::vector<unsigned int> updatedBlocks;

private:
    quor::tal2::geom::LightSample* last = nullptr;
    std::size_t lastCount = 0;
    unsigned int lastBlock = 0;
};

}  // namespace tarvos::test
