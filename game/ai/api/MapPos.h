#pragma once
// A cell position of path finding: every map, search and path speaks in cells of one grid whose size and
// scale are class-wide, so a position means the same on every map of a level. Level 0 cells are the finest;
// a level-L cell covers a 2^L x 2^L block of them.
#include "core/Vector.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace quor::gw::ai {

class MapPos {
public:
    // Components left unset.
    MapPos() = default;
    MapPos(int x, int y, int z) : x(x), y(y), z(z) {}
    // World coordinates, each times its axis's inverse scale, truncated toward zero.
    explicit MapPos(const quor::tal2::Vec3& world) { set(world); }

    void set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    void set(const MapPos& other) { *this = other; }
    void set(const quor::tal2::Vec3& world) {
        x = toCell(world.x * mInvScaleX);
        y = toCell(world.y * mInvScaleY);
        z = toCell(world.z * mInvScaleZ);
    }

    int getX() const { return x; }
    int getY() const { return y; }
    int getZ() const { return z; }
    void setX(int value) { x = clipX(value); }
    void setY(int value) { y = value; }
    void setZ(int value) { z = clipZ(value); }
    static int clipX(int value) { return value; }
    static int clipZ(int value) { return value; }

    // 0 <= x < mSizeX and 0 <= z < mSizeZ (an unbounded axis takes every value); y is not looked at.
    bool isValid() const {
        return (static_cast<unsigned>(x) & ~static_cast<unsigned>(mMaskX)) == 0 &&
               (static_cast<unsigned>(z) & ~static_cast<unsigned>(mMaskZ)) == 0;
    }
    // Both axes inside [min, max); an axis whose min equals its max is not bounded. y is ignored.
    bool isInsideXZ(const MapPos& min, const MapPos& max) const {
        return (min.x == max.x || (min.x <= x && x < max.x)) && (min.z == max.z || (min.z <= z && z < max.z));
    }

    bool operator==(const MapPos& other) const = default;

    // Sizes of 32 bits or more leave the axis unbounded (size 0, mask all ones).
    static void setSizeInBits(int xBits, int yBits, int zBits) {
        setAxis(xBits, mSizeXInBits, mSizeX, mMaskX);
        setAxis(yBits, mSizeYInBits, mSizeY, mMaskY);
        setAxis(zBits, mSizeZInBits, mSizeZ, mMaskZ);
    }
    static void setScale(float scaleX, float scaleY, float scaleZ) {
        mScaleX = scaleX;
        mScaleY = scaleY;
        mScaleZ = scaleZ;
        mInvScaleX = static_cast<float>(1.0 / static_cast<double>(scaleX));
        mInvScaleY = static_cast<float>(1.0 / static_cast<double>(scaleY));
        mInvScaleZ = static_cast<float>(1.0 / static_cast<double>(scaleZ));
    }
    static int getSizeX() { return mSizeX; }
    static int getSizeZ() { return mSizeZ; }

    // A float truncated toward zero; NaN and values beyond the int range land off the map.
    static int toCell(float value) {
        if (!(value > -2147483648.0f))
            return INT_MIN;  // NaN too
        if (value >= 2147483648.0f)
            return INT_MAX;
        return static_cast<int>(value);
    }

    std::int32_t x, y, z;

    static inline int mSizeXInBits = 0, mSizeYInBits = 0, mSizeZInBits = 0;
    static inline int mSizeX = 0, mSizeY = 0, mSizeZ = 0;
    static inline int mMaskX = 0, mMaskY = 0, mMaskZ = 0;
    static inline float mScaleX = 0.0f, mScaleY = 0.0f, mScaleZ = 0.0f;
    static inline float mInvScaleX = 0.0f, mInvScaleY = 0.0f, mInvScaleZ = 0.0f;

private:
    static void setAxis(int bits, int& storedBits, int& size, int& mask) {
        storedBits = bits;
        size = bits >= 32 ? 0 : 1 << (bits < 0 ? 0 : bits);
        mask = static_cast<int>(static_cast<unsigned>(size) - 1u);
    }
};

}  // namespace quor::gw::ai
