#pragma once
// What the skinning set-up and the skinned drawing share: the position hash of skin vertices, the normal
// conversion into the skeleton's frame, and the software vertex.
#include "anim/skin/Skin.h"
#include "core/Vector.h"

#include <vector>

namespace quor::tal2::geom {

constexpr unsigned int kSkinBuckets = 4096;
constexpr unsigned int kSkinVertexBytes = 32;
constexpr float kSkinSamePosition = 1e-8f;

// A coordinate times 10, truncated, held inside the int range.
inline int tenths(float value) {
    const float scaled = value * 10.0f;
    if (!(scaled > -2147483520.0f && scaled < 2147483520.0f))
        return 0;
    return static_cast<int>(scaled);
}

inline unsigned int bucketOf(const Vec3& p) {
    return static_cast<unsigned int>(tenths(p.x) + tenths(p.y) + tenths(p.z)) & (kSkinBuckets - 1);
}

// Bind-pose normals into the skeleton's frame: (x, y, z) becomes (-x, z, y).
inline Vec3 convertNormal(const Vec3& n) { return Vec3(-n.x, n.z, n.y); }

// A 32-byte software vertex: position, normal, u, v.
struct SoftwareVertex {
    Vec3 position;
    Vec3 normal;
    float u, v;
};
static_assert(sizeof(SoftwareVertex) == kSkinVertexBytes);

// Skin vertices by position, in 4,096 buckets of positions rounded to a tenth.
struct SkinHash {
    explicit SkinHash(const std::vector<anim::VerBlend>& skin) : skin(skin), buckets(kSkinBuckets) {
        for (std::size_t i = 0; i < skin.size(); ++i)
            buckets[bucketOf(skin[i].position)].push_back(static_cast<int>(i));
    }
    // The skin vertex at the position: its bucket, the one below, the one above; -1 when none.
    int find(const Vec3& p) const {
        const unsigned int b = bucketOf(p);
        for (unsigned int bucket : {b, (b + kSkinBuckets - 1) % kSkinBuckets, (b + 1) % kSkinBuckets})
            for (int index : buckets[bucket])
                if ((skin[static_cast<std::size_t>(index)].position - p).getMagnitudeSqr() < kSkinSamePosition)
                    return index;
        return -1;
    }
    const std::vector<anim::VerBlend>& skin;
    std::vector<std::vector<int>> buckets;
};

}  // namespace quor::tal2::geom
