#pragma once
// The patch terrain's side of its lightmaps. As a light sampling it cuts the terrain into one block per
// patch lightmap, hands the lightmap ray tracer a sample point per texel, takes the traced intensities back
// and saves each finished lightmap as an 8-bit TGA ("..00x00_lgt.tga"). Its merge multiplies every patch's
// lightmap through a colour palette into the patch's colour texture (written under "/Merged/") and rebuilds
// the patch's shadow bits, written to the terrain's "LightmapShadowBits.lsb".
#include "core/BoundingBox.h"
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "geom/api/ILightSampling.h"
#include "rend/api/ITexture2D.h"

#include <string>
#include <vector>

namespace quor::tal2::geom {

class Patch;
class PatchTerrain;
class PatchTerrainDrawing;

// One entry of the merge's colour palette, each channel 0 to 1.
struct PaletteEntry {
    float red = 0, green = 0, blue = 0, fourth = 0;
};
// Filled by every merge; only the merge reads it.
extern PaletteEntry palette[256];

// The name with its last "/" (or, without one, its last "\") made "/"; the name, "/" and the name again
// when it has neither.
std::string withSlash(const std::string& name);
// The lightmap file of a lightmap's column and row: the base name with its last separator made "/" (the
// base name, "/" and the base name again when it has none), the two numbers and "_lgt.tga".
std::string lightmapFileName(const std::string& texBaseName, int column, int row);

class PatchTerrainLightSampling final : public RefCounted<ILightSampling2> {
public:
    struct Lightmap {
        LocalBoundingBox bounds;
        unsigned int width = 0, height = 0;
        int column = 0, row = 0;
    };

    explicit PatchTerrainLightSampling(PatchTerrainDrawing& drawing);

    // Builds the lightmap list. True.
    bool init();

    unsigned int getNumBlocks() override { return static_cast<unsigned int>(mLightmaps.size()); }
    LightSampleBlock getBlock(unsigned int index) override;
    unsigned int getSamples(unsigned int block, unsigned int count, LightSample* samples) override;
    bool updateSamples() override;

    void createLightmapList();
    // Makes the block current with a texture of its size; false (reported) when the texture cannot be made.
    bool initLightmap(int index);
    // Saves the current lightmap, if any, and makes none current.
    void saveLightmap();
    // Merges every patch's lightmap and writes the shadow-bit file; false (reported) when the file cannot be
    // opened or a record not written.
    bool mergeLightmaps(float scale, float threshold);
    // Merges one patch; false when it was skipped (its bits then stay as they were).
    bool mergeLightmap(const char* name, Patch& patch, float scale, float threshold);

    const std::vector<Lightmap>& getLightmaps() const { return mLightmaps; }

private:
    ~PatchTerrainLightSampling() override = default;

    PatchTerrainDrawing& mDrawing;
    PatchTerrain* mTerrain;
    std::vector<Lightmap> mLightmaps;
    SmartPtr<rend::IMemTexture2D> mTexture;
    unsigned int mTextureWidth = 0, mTextureHeight = 0;
    int mCurrentIndex = -1;
    // The block whose last texel came back last; getSamples answers 0 for it until another is asked for.
    int mFinishedIndex = -1;
    Lightmap* mCurrent = nullptr;
    unsigned int mSampleColumn = 0, mSampleRow = 0;
    unsigned int mWriteColumn = 0, mWriteRow = 0;
    unsigned int mHandedOut = 0;
    LightSample* mSamples = nullptr;
};

}  // namespace quor::tal2::geom
