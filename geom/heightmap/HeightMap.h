#pragma once
// A square grid of 16-bit height samples with a power-of-two side: the level's terrain heights, and the
// terrain editor's brushes. Reads and writes the headerless .raw height files (16-bit, or 8-bit with an
// optional "_d.raw" plane of low bytes), edits itself with brushes and meets rays with its surface.
#include "core/RefCounted.h"
#include "geom/api/IHeightMap.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::geom {

class HeightMap : public RefCounted<IHeightMap, IHeightMapDeformable> {
public:
    // Sides from 1 to 2048.
    static constexpr int kMaxShift = 11;

    void clear() override;
    bool intersectRay(const Vec3& start, const Vec3& end, const Vec3& direction, Vec3& point) override;
    int getSizeX() override { return mSizeX; }
    int getSizeZ() override { return mSizeZ; }
    unsigned short getHeight(int x, int z) override;
    unsigned short* getDataPtr() override { return mData.empty() ? nullptr : mData.data(); }

    bool load(const io::GamePath& name) override;
    bool save(const io::GamePath& name, bool eightBit, bool detail) override;
    // Brush sample (j, i) lands on column (x + j) and row (z + i) of the map, both wrapping.
    bool addArea(float x, float z, IHeightMap* brush) override;
    bool addArea(float x, float z, IHeightMap* brush, float strength) override;
    bool subArea(float x, float z, IHeightMap* brush) override;
    bool subArea(float x, float z, IHeightMap* brush, float strength) override;
    bool setArea(float x, float z, float width, float depth, float value) override;
    bool setArea(float x, float z, IHeightMap* brush, float value) override;
    // Moves each sample under a non-zero brush sample towards the mean of its 3x3 neighbourhood, the
    // means taken from the map as it was before the pass.
    bool smoothArea(float x, float z, IHeightMap* brush, float strength) override;

    // This map becomes a copy of the square, power-of-two region of source at (x, z); false (and the map
    // empty) when the region is not such a square or does not lie inside the source.
    bool createFromRect(int x, int z, int width, int depth, IHeightMap* source);
    // The side (and its log2) and the bits per sample (8 or 16) of a .raw file of that many bytes; false
    // when no height map has that size.
    static bool checkFileSize(std::uint64_t bytes, int& side, int& bits, int& shift);

private:
    ~HeightMap() override = default;

    std::size_t indexOf(int x, int z) const { return (std::size_t(z & mMask) << mShift) + std::size_t(x & mMask); }
    // Sets the side and its shift and mask, size x and z, and the samples' view (after the samples).
    void resize(int side, int shift);

    int mSizeX = 0;
    int mSizeZ = 0;
    int mShift = 0;
    int mMask = 0;
    std::vector<std::uint16_t> mData;
};

}  // namespace quor::tal2::geom
