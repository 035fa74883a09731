#pragma once
// The null height map ("quor.tal2.geom.HeightMap.Null"): the "HeightMap" singleton of a program whose
// application chose no other class. It holds no samples and answers every query with a constant.
#include "core/RefCounted.h"
#include "geom/api/IHeightMap.h"

namespace quor::tal2::geom {

inline constexpr unsigned int CID_NullHeightMap = 0x5E5BEEFE;

class NullHeightMap : public RefCounted<IHeightMap> {
public:
    static IBase* create(unsigned int iid, IBase* outer) { return standardFactory<NullHeightMap>(iid, outer); }

    void clear() override {}
    bool intersectRay(const Vec3&, const Vec3&, const Vec3&, Vec3&) override { return false; }
    int getSizeX() override { return -1; }
    int getSizeZ() override { return -1; }
    // -1 in the unsigned result type.
    unsigned short getHeight(int, int) override { return static_cast<unsigned short>(-1); }
    unsigned short* getDataPtr() override { return nullptr; }
};

}  // namespace quor::tal2::geom
