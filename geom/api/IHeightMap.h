#pragma once
// A square grid of 16-bit height samples: the level's terrain heights and the terrain editor's brushes.
// Sample (x, z) wraps: both coordinates are taken modulo the side. Positions and sizes are in samples,
// heights in raw units (0 to 65535).
#include "core/IBase.h"
#include "core/Vector.h"
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::geom {

inline constexpr unsigned int IID_IHeightMap = 0x6FB4F5FD;
inline constexpr unsigned int IID_IHeightMapDeformable = 0x6C5FC3FD;
inline constexpr unsigned int CID_HeightMap = 0x8B039BFD;

// A map's samples as plain data, for queries that read a few of them per call and cannot afford a call
// each: row after row of a square with a power-of-two side (mask = side - 1, shift = log2 side); no data
// for an empty map.
struct HeightSamples {
    const unsigned short* data = nullptr;
    int mask = 0;
    int shift = 0;
};

class IHeightMap : public IBase {
public:
    static constexpr unsigned int IID = IID_IHeightMap;

    // The samples without a call; the map keeps this view current as they change.
    const HeightSamples& getSamples() const { return mSamples; }

    // Frees the samples; both sizes become 0.
    virtual void clear() = 0;
    // The first point where the ray from start (direction, reaching end) meets the surface of the samples.
    virtual bool intersectRay(const Vec3& start, const Vec3& end, const Vec3& direction, Vec3& point) = 0;
    virtual int getSizeX() = 0;
    virtual int getSizeZ() = 0;
    // 0 for an empty map.
    virtual unsigned short getHeight(int x, int z) = 0;
    // Row after row of increasing z, each of increasing x; null for an empty map.
    virtual unsigned short* getDataPtr() = 0;

protected:
    ~IHeightMap() = default;

    HeightSamples mSamples;
};

// Loading, saving and the editing brushes of a height map. A brush is any height map; it lands with its
// sample (0, 0) at (x, z) truncated, wrapping at the map's edges. An edit answers false when it could not
// be made (no samples to change, a brush without samples).
class IHeightMapDeformable : public IBase {
public:
    static constexpr unsigned int IID = IID_IHeightMapDeformable;

    // name: the base name; the file is name + ".raw" (and name + "_d.raw" for the low bytes of 8-bit maps).
    virtual bool load(const io::GamePath& name) = 0;
    virtual bool save(const io::GamePath& name, bool eightBit, bool detail) = 0;
    virtual bool addArea(float x, float z, IHeightMap* brush) = 0;
    virtual bool addArea(float x, float z, IHeightMap* brush, float strength) = 0;
    virtual bool subArea(float x, float z, IHeightMap* brush) = 0;
    virtual bool subArea(float x, float z, IHeightMap* brush, float strength) = 0;
    virtual bool setArea(float x, float z, float width, float depth, float value) = 0;
    virtual bool setArea(float x, float z, IHeightMap* brush, float value) = 0;
    virtual bool smoothArea(float x, float z, IHeightMap* brush, float strength) = 0;

protected:
    ~IHeightMapDeformable() = default;
};

// The level's height map (singleton "HeightMap"); the null height map until a level chooses its class.
extern IHeightMap* heightMap;

}  // namespace quor::tal2::geom
