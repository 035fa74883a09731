#pragma once
// The light samples of a standard mesh for the lightmap ray tracer, read from the ".samples" file beside
// the mesh: one record per texel of the mesh's lightmap (position and normal in the mesh's space; a
// position of exactly (0, 0, 0) marks a texel no triangle covers, never sampled). The traced light is
// gathered into one byte per texel; the last release grows the covered areas by three texels into the
// uncovered ones and writes the image as the mesh's 8-bit palettized lightmap.
//
// .samples (little-endian): u32 width, u32 height, then width x height records of six f32 (position x, y,
// z, normal x, y, z), row after row.
#include "core/RefCounted.h"
#include "geom/api/ILightSampling.h"
#include "io/api/GamePath.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {

// Covered texels grow into uncovered inner ones by one texel: each zero inner texel with non-zero
// neighbours (3 x 3) takes their mean; borders never change. scratch holds width x height bytes.
void filterTexture(unsigned char* image, unsigned char* scratch, unsigned int width, unsigned int height);
// Writes the bytes as an 8-bit palettized image through the texture manager; its save result.
bool saveTGA(const std::string& fileName, unsigned int width, unsigned int height, const unsigned char* bytes);

class StandardMeshLightSampling final : public RefCounted<ILightSampling2> {
public:
    // Reads name + ".samples"; false when it does not open or does not hold the texels its header
    // claims (reported).
    bool init(const io::GamePath& name, const std::string& lightmapName);

    unsigned int getNumBlocks() override { return 1; }
    LightSampleBlock getBlock(unsigned int index) override;
    unsigned int getSamples(unsigned int block, unsigned int maximum, LightSample* results) override;
    bool updateSamples() override;

    const std::vector<unsigned char>& getIntensities() const { return mIntensities; }

private:
    ~StandardMeshLightSampling() override;

    struct Record {
        Vec3 position;
        Vec3 normal;
        bool covered() const { return !(position.x == 0.0f && position.y == 0.0f && position.z == 0.0f); }
    };

    std::vector<Record> mSamples;
    unsigned int mWidth = 0, mHeight = 0;
    unsigned int mValidCount = 0;
    std::vector<unsigned char> mIntensities;
    std::size_t mCursor = 0;
    std::size_t mMark = 0;
    unsigned int mDelivered = 0;
    LightSample* mResults = nullptr;
    std::string mLightmapName;
};

}  // namespace quor::tal2::geom
