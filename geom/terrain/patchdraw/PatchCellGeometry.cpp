// Triangulating a cell: alternating diagonals inside, pairs of quads fanned to a coarser neighbour's
// edge, a fan over the extra edge vertex of a finer neighbour.
#include "geom/terrain/patchdraw/PatchCellGeometry.h"

#include "core/MemoryInfoCenter.h"
#include "core/StringHelpers.h"

#include <algorithm>
#include <array>
#include <map>

namespace quor::tal2::geom {

namespace {

// Turns a code into a triangle list over a 16 x 16 cell and then into shared vertices with 16-bit
// indexes. triangulate fills the plain quads and hands a stitched right column or bottom row to
// its own builder, so that the edge uses exactly the vertices of the neighbour's step. When both
// are stitched they share the corner quad, and each builder leaves out the half the other covers.
// PatchCellGeometry::init runs this once per object, after which the arrays stay fixed.
enum EdgeFlag : int { kRightCoarser = 1, kBottomCoarser = 2, kRightFiner = 4, kBottomFiner = 8 };

struct CellPoint {
    int x, z;
};

class TriangleList {
public:
    void add(CellPoint a, CellPoint b, CellPoint c) { mCorners.insert(mCorners.end(), {a, b, c}); }
    const std::vector<CellPoint>& corners() const { return mCorners; }

private:
    std::vector<CellPoint> mCorners;
};

// The two rule-one triangles of quad (i, j) with step s.
void addQuad(TriangleList& list, int i, int j, int s) {
    // Even quads are cut from q00 to q11, odd ones from q01 to q10; both cases keep the same
    // winding.
    const CellPoint q00{s * i, s * j}, q10{s * i + s, s * j}, q01{s * i, s * j + s}, q11{s * i + s, s * j + s};
    if ((i + j) % 2 == 0) {
        list.add(q00, q01, q11);
        list.add(q11, q10, q00);
    } else {
        list.add(q00, q01, q10);
        list.add(q01, q11, q10);
    }
}

// The right column. In the corner quad, when the bottom edge is stitched too, the triangle that lies in
// the corner quad alone is left to the bottom edge's rule.
void addRightColumn(TriangleList& list, int flags, int s, bool cornerShared) {
    const int n = kCellSize / s, x0 = kCellSize - s;
    if (flags & kRightCoarser) {
        // Each step takes two quads and skips the edge vertex between them, which the coarser
        // neighbour lacks. With s = 4 the first pair gives (12, 0) (12, 4) (16, 0), then (16, 0)
        // (12, 4) (16, 8), then (12, 4) (12, 8) (16, 8); (16, 4) is unused.
        for (int z0 = 0; z0 < kCellSize; z0 += 2 * s) {
            list.add({x0, z0}, {x0, z0 + s}, {kCellSize, z0});
            list.add({kCellSize, z0}, {x0, z0 + s}, {kCellSize, z0 + 2 * s});
            if (!(cornerShared && z0 + 2 * s == kCellSize))
                list.add({x0, z0 + s}, {x0, z0 + 2 * s}, {kCellSize, z0 + 2 * s});
        }
        return;
    }
    for (int j = 0; j < n; ++j) {
        const int z0 = s * j;
        const CellPoint q00{x0, z0}, q01{x0, z0 + s}, q10{kCellSize, z0}, q11{kCellSize, z0 + s};
        // Needs a step of at least 2, so step 1 has no code with a finer neighbour.
        const CellPoint mid{kCellSize, z0 + s / 2};
        // In the corner quad j = n - 1, so the sum below is 2 * (n - 1) and always even: only that
        // branch has to leave a triangle out.
        const bool corner = cornerShared && j == n - 1;
        if ((n - 1 + j) % 2 == 0) {
            if (!corner)
                list.add(q00, q01, q11);
            list.add(q00, mid, q10);
            list.add(q00, q11, mid);
        } else {
            list.add(q00, q01, q10);
            list.add(q01, q11, mid);
            list.add(q01, mid, q10);
        }
    }
}

// The bottom row, the right column's rules with x and z exchanged.
void addBottomRow(TriangleList& list, int flags, int s, bool cornerShared) {
    const int n = kCellSize / s, z0 = kCellSize - s;
    if (flags & kBottomCoarser) {
        for (int x0 = 0; x0 < kCellSize; x0 += 2 * s) {
            list.add({x0, z0}, {x0, kCellSize}, {x0 + s, z0});
            list.add({x0 + 2 * s, kCellSize}, {x0 + s, z0}, {x0, kCellSize});
            if (!(cornerShared && x0 + 2 * s == kCellSize))
                list.add({x0 + s, z0}, {x0 + 2 * s, kCellSize}, {x0 + 2 * s, z0});
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        const int x0 = s * i;
        const CellPoint q00{x0, z0}, q01{x0, kCellSize}, q10{x0 + s, z0}, q11{x0 + s, kCellSize};
        const CellPoint mid{x0 + s / 2, kCellSize};
        const bool corner = cornerShared && i == n - 1;
        if ((i + n - 1) % 2 == 0) {
            if (!corner)
                list.add(q11, q10, q00);
            list.add(q00, q01, mid);
            list.add(q00, mid, q11);
        } else {
            list.add(q00, q01, q10);
            list.add(q10, q01, mid);
            list.add(q10, mid, q11);
        }
    }
}

// Code 0x020c has s = 2 and n = 8: 7 * 7 quads give 98 triangles, and the two finer edges 8 * 3 -
// 1 = 23 each. That is 144 triangles or 432 indexes, the limit kLevelMaxIndexes sets for level 1.
TriangleList triangulate(int code) {
    const int s = code >> 8, flags = code & 0xFF;
    const int n = kCellSize / s;
    const bool right = (flags & (kRightCoarser | kRightFiner)) != 0;
    const bool bottom = (flags & (kBottomCoarser | kBottomFiner)) != 0;
    TriangleList list;
    for (int j = 0; j < (bottom ? n - 1 : n); ++j)
        for (int i = 0; i < (right ? n - 1 : n); ++i)
            addQuad(list, i, j, s);
    if (right)
        addRightColumn(list, flags, s, bottom);
    if (bottom)
        addBottomRow(list, flags, s, right);
    return list;
}

}  // namespace

// init accepts only what is listed here. A new code must also fit kLevelMaxVertices and
// kLevelMaxIndexes, which size the buffers.
const std::vector<std::uint16_t>& PatchCellGeometry::allCodes() {
    static const std::vector<std::uint16_t> codes{0x0100, 0x0101, 0x0102, 0x0103, 0x0200, 0x0201, 0x0202, 0x0203,
        0x0204, 0x0208, 0x020c, 0x0206, 0x0209, 0x0400, 0x0401, 0x0402, 0x0403, 0x0404, 0x0408, 0x040c, 0x0406,
        0x0409, 0x0800, 0x0804, 0x0808, 0x080c};
    return codes;
}

bool PatchCellGeometry::init(int code) {
    const std::vector<std::uint16_t>& codes = allCodes();
    if (std::find(codes.begin(), codes.end(), code) == codes.end())
        return false;
    // A built geometry never changes its code: asking for the same one again succeeds, another is
    // refused. 0 is not a listed code, so it can mark an unbuilt object.
    if (mCode)
        return mCode == code;
    mCode = code;
    // Vertices are numbered in the order of their first use.
    std::map<std::uint16_t, std::uint16_t> numbers;
    const TriangleList triangles = triangulate(code);
    for (const CellPoint& corner : triangles.corners()) {
        const auto packed = static_cast<std::uint16_t>((corner.x << 8) | corner.z);
        // emplace keeps the number of a known corner. For code 0x0100 the first quad stores
        // 0x0000, 0x0001, 0x0101, 0x0100 and the indexes 0, 1, 2, 2, 3, 0.
        auto [found, added] = numbers.emplace(packed, static_cast<std::uint16_t>(mPositions.size()));
        if (added)
            mPositions.push_back(packed);
        mIndexes.push_back(found->second);
    }
    // The list keeps the builder's row-by-row order, which already walks the vertices in strips.
    MemoryInfoCenter::registerMemory("PatchTerrain", "PatchCellGeometry", memoryEntry(), memoryBytes());
    return true;
}

// Entry text and size are computed again here and equal the registered ones because the arrays do
// not change after init.
PatchCellGeometry::~PatchCellGeometry() {
    if (mCode)
        MemoryInfoCenter::unregisterMemory("PatchTerrain", "PatchCellGeometry", memoryEntry(), memoryBytes());
}

std::string PatchCellGeometry::memoryEntry() const {
    return formatString("Code: %i  Vertices: %i  Indices: %i", mCode, static_cast<int>(mPositions.size()),
        static_cast<int>(mIndexes.size()));
}

// Before a successful init this gives null and 0, which PatchCellBlock::implement takes as nothing
// to build.
unsigned int PatchCellGeometry::getVertexPositions(const std::uint16_t*& positions) const {
    positions = mPositions.empty() ? nullptr : mPositions.data();
    return static_cast<unsigned int>(mPositions.size());
}

unsigned int PatchCellGeometry::getIndices(const std::uint16_t*& indexes) const {
    indexes = mIndexes.empty() ? nullptr : mIndexes.data();
    return static_cast<unsigned int>(mIndexes.size());
}

}  // namespace quor::tal2::geom
