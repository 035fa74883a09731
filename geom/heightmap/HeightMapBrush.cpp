// The editing brushes of a height map. Every operation wraps at the map's edges in both directions, also
// for brushes and rectangles wider than the map.
#include "geom/heightmap/HeightMap.h"

#include "core/SmartPtr.h"

#include <algorithm>
#include <cmath>

namespace quor::tal2::geom {

namespace {

constexpr float kFullHeight = 65535.0f;

// trunc(v) & mask: the origin column or row of a brush. Values too large to hold count as 0.
int brushOrigin(float v, int mask) {
    const double t = std::trunc(double(v));
    if (!(std::fabs(t) < 4.0e18))
        return 0;
    return static_cast<int>(static_cast<std::int64_t>(t) & mask);
}

// The low 16 bits of v truncated toward zero; 0 when v is not finite or too large to hold.
std::uint16_t heightBits(float v) {
    const double t = std::trunc(double(v));
    if (!(std::fabs(t) < 4.0e18))
        return 0;
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(t) & 0xFFFF);
}

// Calls rule(sample, brush sample, column, row) for every brush sample and stores its result; false when
// the map or the brush has no samples.
template <class Rule>
bool applyHeightBrush(std::uint16_t* data, int mask, int shift, float x, float z, IHeightMap* brush, Rule rule) {
    const std::uint16_t* samples = brush ? brush->getDataPtr() : nullptr;
    if (!data || !samples)
        return false;
    const int width = brush->getSizeX(), depth = brush->getSizeZ();
    const int originX = brushOrigin(x, mask), originZ = brushOrigin(z, mask);
    for (int i = 0; i < depth; ++i) {
        const int row = (originZ + i) & mask;
        for (int j = 0; j < width; ++j) {
            const int column = (originX + j) & mask;
            std::uint16_t& h = data[(std::size_t(row) << shift) + column];
            h = rule(h, samples[std::size_t(i) * width + j], column, row);
        }
    }
    return true;
}

}  // namespace

bool HeightMap::addArea(float x, float z, IHeightMap* brush) {
    return applyHeightBrush(getDataPtr(), mMask, mShift, x, z, brush,
        [](int h, int b, int, int) { return static_cast<std::uint16_t>(min(h + b, 65535)); });
}

bool HeightMap::addArea(float x, float z, IHeightMap* brush, float strength) {
    return applyHeightBrush(getDataPtr(), mMask, mShift, x, z, brush, [strength](int h, int b, int, int) {
        return static_cast<std::uint16_t>(min(h + heightBits(float(b) * strength), 65535));
    });
}

bool HeightMap::subArea(float x, float z, IHeightMap* brush) {
    return applyHeightBrush(getDataPtr(), mMask, mShift, x, z, brush,
        [](int h, int b, int, int) { return static_cast<std::uint16_t>(h - b > 0 ? h - b : 0); });
}

bool HeightMap::subArea(float x, float z, IHeightMap* brush, float strength) {
    return applyHeightBrush(getDataPtr(), mMask, mShift, x, z, brush, [strength](int h, int b, int, int) {
        const int a = heightBits(float(b) * strength);
        return static_cast<std::uint16_t>(h - a > 0 ? h - a : 0);
    });
}

bool HeightMap::setArea(float x, float z, IHeightMap* brush, float value) {
    return applyHeightBrush(getDataPtr(), mMask, mShift, x, z, brush,
        [value](int h, int b, int, int) { return heightBits(float(h) + float(b) * (value - float(h)) / kFullHeight); });
}

bool HeightMap::smoothArea(float x, float z, IHeightMap* brush, float strength) {
    if (mData.empty())
        return false;
    // The means come from the map as it was before the pass.
    SmartPtr<HeightMap> before(new HeightMap());
    before->createFromRect(0, 0, mSizeX, mSizeZ, this);
    return applyHeightBrush(getDataPtr(), mMask, mShift, x, z, brush, [&](int h, int b, int column, int row) {
        if (b == 0)
            return static_cast<std::uint16_t>(h);
        int sum = 0;
        for (int dz = -1; dz <= 1; ++dz)
            for (int dx = -1; dx <= 1; ++dx)
                sum += before->getHeight(column + dx, row + dz);
        const int mean = sum / 9;
        return heightBits(float(h) + float(mean - h) * float(b) * strength / kFullHeight);
    });
}

bool HeightMap::setArea(float x, float z, float width, float depth, float value) {
    if (mData.empty())
        return false;
    const int originX = brushOrigin(x, mMask), originZ = brushOrigin(z, mMask);
    const std::uint16_t height = heightBits(value);
    // The columns a row takes; more than the side only repeats columns already set.
    int columns = 0;
    if (float(originX) + width > float(mSizeX)) {
        const double rest = std::trunc(double(width) - double(mSizeX - originX));
        columns = mSizeX - originX + static_cast<int>(std::min(rest, double(mSizeX)));
    } else {
        while (columns < mSizeX && float(columns) < width)
            ++columns;
    }
    columns = min(columns, mSizeX);
    for (int i = 0; i < mSizeZ && float(i) < depth; ++i)
        for (int j = 0; j < columns; ++j)
            mData[indexOf(originX + j, originZ + i)] = height;
    return true;
}

}  // namespace quor::tal2::geom
