#pragma once
// The sphere tree's leaves sorted into square bins over the horizontal plane: which leaves may reach a
// small rectangle, without a walk from the root. A leaf goes into every bin its circle's square overlaps;
// one larger than a bin, or with a centre or radius that is not finite, is a candidate of every look-up.
#include "core/Vector.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::world {

class SphereTreeBins {
public:
    // A look-up covering more bins than this is left to the walk.
    static constexpr std::uint32_t kMaxBinsPerLookUp = 16;
    // With more leaves than this in every look-up, each is left to the walk.
    static constexpr std::size_t kMaxEverywhere = 16;
    // A look-up whose bins hold more entries than this is left to the walk.
    static constexpr std::size_t kMaxEntriesPerLookUp = 64;

    void build(const std::vector<Vec3>& centres, const std::vector<float>& radii);
    // Appends the leaves that may reach the rectangle (x and z), each once; false when the rectangle is not
    // finite, is empty, covers more than kMaxBinsPerLookUp bins or more than kMaxEntriesPerLookUp entries,
    // or when more than kMaxEverywhere leaves are candidates of every look-up (nothing appended then).
    bool gather(float minX, float minZ, float maxX, float maxZ, std::vector<std::uint32_t>& leaves);

private:
    std::uint32_t binOf(float value, float origin, std::uint32_t count) const;

    float mOriginX = 0.0f, mOriginZ = 0.0f;
    float mInverseSize = 1.0f;
    std::uint32_t mColumns = 0, mRows = 0;
    std::vector<std::uint32_t> mFirst;   // per bin, row by row, where its leaves start; one more at the end
    std::vector<std::uint32_t> mLeaves;  // the bins' leaves, each bin's in increasing order
    std::vector<std::uint32_t> mEverywhere;
    std::vector<std::uint32_t> mStamps;  // per leaf: the last look-up that appended it
    std::uint32_t mLookUp = 0;
};

}  // namespace quor::tal2::world
