/*
 * Builds a square grid of heights in memory, stored row by row with z as the row. The constructor
 * keeps only the side; load ignores its path and fills the grid, so it must run before a height is
 * read. Until then, and after clear, both sizes are 0. Ray tests and saves report failure, and
 * area edits change nothing.
 */
#pragma once
// The benchmarks' terrain height map: rolling hills of a power-of-two side, made by load.
#include "core/RefCounted.h"
#include "geom/api/IHeightMap.h"

#include <cmath>
#include <string>
#include <vector>

namespace quor::tal2::geom {

// A height map whose load makes rolling hills of the bench's side.
class HillMap : public RefCounted<IHeightMap, IHeightMapDeformable> {
public:
    explicit HillMap(int side) : mSide(side) {}

    void clear() override { mData.clear(); }
    bool intersectRay(const Vec3&, const Vec3&, const Vec3&, Vec3&) override { return false; }
    int getSizeX() override { return mData.empty() ? 0 : mSide; }
    int getSizeZ() override { return getSizeX(); }
    // The masks wrap the coordinates, which holds only for a power-of-two side: with 256, x = 256
    // reads column 0 and x = -1 column 255.
    unsigned short getHeight(int x, int z) override { return mData[std::size_t(z & (mSide - 1)) * mSide + (x & (mSide - 1))]; }
    unsigned short* getDataPtr() override { return mData.data(); }
    bool load(const io::GamePath&) override {
        mData.resize(std::size_t(mSide) * mSide);
        // The waves keep heights within 15000 to 45000, inside the range of unsigned short.
        for (int z = 0; z < mSide; ++z)
            for (int x = 0; x < mSide; ++x)
                mData[std::size_t(z) * mSide + x] = static_cast<unsigned short>(
                    30000 + 12000 * std::sin(x * 0.013) * std::cos(z * 0.021) + 3000 * std::sin((x + z) * 0.1));
        return true;
    }
    bool save(const io::GamePath&, bool, bool) override { return false; }
    void addArea(float, float, IHeightMap*) override {}
    void addArea(float, float, IHeightMap*, float) override {}
    void subArea(float, float, IHeightMap*) override {}
    void subArea(float, float, IHeightMap*, float) override {}
    void setArea(float, float, float, float, float) override {}
    void setArea(float, float, IHeightMap*, float) override {}
    void smoothArea(float, float, IHeightMap*, float) override {}

    int mSide;
    std::vector<unsigned short> mData;
};

}  // namespace quor::tal2::geom
