/*
 * Sorts circles into a grid stored as two flat arrays, then answers rectangle look-ups from it.
 * build must run first: it picks the bin size, counts the entries per bin, turns the counts into
 * start offsets and fills in the leaf indices. gather refuses a look-up that would cost too much
 * before it changes anything, then collects the leaves of the covered bins. Stamps keep a leaf
 * that lies in several bins from being appended twice, and since gather writes them, two look-ups
 * on one object must not overlap.
 */
#include "world/object/SphereTreeBins.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quor::tal2::world {

namespace {

// Bins per side at most, and about two leaves per bin.
constexpr std::uint32_t kMaxBinsPerSide = 256;
constexpr float kLeavesPerBin = 2.0f;

bool finite(float value) { return std::isfinite(value); }

}  // namespace

std::uint32_t SphereTreeBins::binOf(float value, float origin, std::uint32_t count) const {
    // Rounds the same way for leaves and look-ups, and never down for a larger value: a look-up meets every
    // bin of a leaf whose square overlaps its rectangle.
    const float at = std::floor((value - origin) * mInverseSize);
    // Written as a negation so that NaN lands in bin 0 as well. Values beyond either edge go to
    // the border bins, and the clamp comes before the cast because converting an out-of-range
    // float is undefined.
    if (!(at >= 0.0f))
        return 0;
    if (at >= float(count - 1))
        return count - 1;
    return static_cast<std::uint32_t>(at);
}

void SphereTreeBins::build(const std::vector<Vec3>& centres, const std::vector<float>& radii) {
    const std::size_t count = centres.size();
    float lowX = 0.0f, lowZ = 0.0f, highX = 0.0f, highZ = 0.0f;
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& c = centres[i];
        if (!finite(c.x) || !finite(c.z))
            continue;
        lowX = any ? std::min(lowX, c.x) : c.x, highX = any ? std::max(highX, c.x) : c.x;
        lowZ = any ? std::min(lowZ, c.z) : c.z, highZ = any ? std::max(highZ, c.z) : c.z;
        any = true;
    }
    const float width = highX - lowX, depth = highZ - lowZ;
    // An extent of 200 by 100 with 100 leaves gives sqrt(20000 * 2 / 100) = 20, hence 11 columns
    // and 6 rows.
    float size = std::sqrt(width * depth * kLeavesPerBin / float(std::max<std::size_t>(count, 1)));
    // Dividing by one less than the maximum leaves room for the extra column or row added below.
    size = std::max({size, width / float(kMaxBinsPerSide - 1), depth / float(kMaxBinsPerSide - 1), 1.0f});
    // Bins no smaller than most leaves: every look-up tests each leaf larger than a bin.
    const auto largerThan = [&radii](float binSize) {
        return std::count_if(radii.begin(), radii.end(), [binSize](float r) { return std::fabs(r) > binSize; });
    };
    // Infinite radii stay larger than any size, so the extent bound is what ends the loop for
    // them.
    while (largerThan(size) > std::ptrdiff_t(kMaxEverywhere) && size < std::max(width, depth))
        size *= 2.0f;
    // A huge extent can overflow the product above; the largest finite size keeps the inverse
    // above zero.
    if (!finite(size))
        size = std::numeric_limits<float>::max();
    mOriginX = lowX, mOriginZ = lowZ;
    mInverseSize = 1.0f / size;
    mColumns = std::min(kMaxBinsPerSide, static_cast<std::uint32_t>(std::min(width / size, 1e6f)) + 1);
    mRows = std::min(kMaxBinsPerSide, static_cast<std::uint32_t>(std::min(depth / size, 1e6f)) + 1);

    // Each leaf's bins as a range of columns and rows; the everywhere leaves have none.
    struct Range {
        std::uint32_t x0, x1, z0, z1;
    };
    std::vector<Range> ranges(count);
    mEverywhere.clear();
    mFirst.assign(std::size_t(mColumns) * mRows + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3& c = centres[i];
        const float r = std::fabs(radii[i]);
        if (!finite(c.x) || !finite(c.z) || !finite(r) || r > size) {
            mEverywhere.push_back(static_cast<std::uint32_t>(i));
            // Start above end makes the range empty, so the filling loops below skip this leaf.
            ranges[i] = {1, 0, 1, 0};
            continue;
        }
        ranges[i] = {binOf(c.x - r, mOriginX, mColumns), binOf(c.x + r, mOriginX, mColumns),
            binOf(c.z - r, mOriginZ, mRows), binOf(c.z + r, mOriginZ, mRows)};
        // Counts go one place past their bin, so that the running sum leaves each bin's start in
        // its own place: counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
        for (std::uint32_t z = ranges[i].z0; z <= ranges[i].z1; ++z)
            for (std::uint32_t x = ranges[i].x0; x <= ranges[i].x1; ++x)
                ++mFirst[std::size_t(z) * mColumns + x + 1];
    }
    for (std::size_t bin = 1; bin < mFirst.size(); ++bin)
        mFirst[bin] += mFirst[bin - 1];
    mLeaves.resize(mFirst.back());
    // A copy serves as write positions, because gather still needs the starts in mFirst.
    std::vector<std::uint32_t> next(mFirst.begin(), mFirst.end() - 1);
    for (std::size_t i = 0; i < count; ++i)
        for (std::uint32_t z = ranges[i].z0; z <= ranges[i].z1; ++z)
            for (std::uint32_t x = ranges[i].x0; x <= ranges[i].x1; ++x)
                mLeaves[next[std::size_t(z) * mColumns + x]++] = static_cast<std::uint32_t>(i);
    mStamps.assign(count, 0);
    mLookUp = 0;
}

bool SphereTreeBins::gather(float minX, float minZ, float maxX, float maxZ, std::vector<std::uint32_t>& leaves) {
    if (!finite(minX) || !finite(minZ) || !finite(maxX) || !finite(maxZ) || minX > maxX || minZ > maxZ ||
        mColumns == 0 || mEverywhere.size() > kMaxEverywhere)
        return false;
    const std::uint32_t x0 = binOf(minX, mOriginX, mColumns), x1 = binOf(maxX, mOriginX, mColumns);
    const std::uint32_t z0 = binOf(minZ, mOriginZ, mRows), z1 = binOf(maxZ, mOriginZ, mRows);
    if (x1 < x0 || z1 < z0 || (x1 - x0 + 1) * (z1 - z0 + 1) > kMaxBinsPerLookUp)
        return false;
    // Each candidate costs a climb to the root: crowded bins are slower than the walk.
    std::size_t entries = mEverywhere.size();
    // A row's bins lie next to each other in mFirst, so one subtraction counts them all. A leaf in
    // two covered bins counts twice here.
    for (std::uint32_t z = z0; z <= z1; ++z)
        entries += mFirst[std::size_t(z) * mColumns + x1 + 1] - mFirst[std::size_t(z) * mColumns + x0];
    if (entries > kMaxEntriesPerLookUp)
        return false;
    // Stamp 0 is that of leaves no look-up has appended.
    if (++mLookUp == 0) {
        std::fill(mStamps.begin(), mStamps.end(), 0);
        mLookUp = 1;
    }
    for (std::uint32_t z = z0; z <= z1; ++z)
        for (std::uint32_t x = x0; x <= x1; ++x) {
            const std::size_t bin = std::size_t(z) * mColumns + x;
            for (std::uint32_t i = mFirst[bin]; i < mFirst[bin + 1]; ++i) {
                const std::uint32_t leaf = mLeaves[i];
                if (mStamps[leaf] != mLookUp) {
                    mStamps[leaf] = mLookUp;
                    leaves.push_back(leaf);
                }
            }
        }
    // These leaves are in no bin, so they need no stamp to be appended once.
    leaves.insert(leaves.end(), mEverywhere.begin(), mEverywhere.end());
    return true;
}

}  // namespace quor::tal2::world
