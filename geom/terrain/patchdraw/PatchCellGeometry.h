#pragma once
// The pre-built triangulation of a patch terrain cell for one code: the vertex step (1, 2, 4 or 8
// samples: the level of detail) in the high byte, and in the low byte how the right and bottom edges are
// stitched to a neighbour one level coarser (1 right, 2 bottom) or finer (4 right, 8 bottom). Vertices
// are packed sample positions inside the cell (x in the high byte, z in the low byte, 0 to 16); indexes
// form a triangle list wound like (0, 0), (0, 1), (1, 1) in (x, z).
#include <cstdint>
#include <string>
#include <vector>

namespace quor::tal2::geom {

inline constexpr int kCellSize = 16;

class PatchCellGeometry {
public:
    PatchCellGeometry() = default;
    ~PatchCellGeometry();
    PatchCellGeometry(const PatchCellGeometry&) = delete;
    PatchCellGeometry& operator=(const PatchCellGeometry&) = delete;

    // The 26 codes that exist.
    static const std::vector<std::uint16_t>& allCodes();
    // Vertex step of a level of detail (0 to 3) shifted into a code.
    static std::uint16_t levelCode(unsigned int level) { return static_cast<std::uint16_t>((1u << level) << 8); }

    // Builds the code's triangles; false (and nothing built) for a code that does not exist.
    bool init(int code);
    int getCode() const { return mCode; }
    // The arrays stay the geometry's; the counts are returned.
    unsigned int getVertexPositions(const std::uint16_t*& positions) const;
    unsigned int getIndices(const std::uint16_t*& indexes) const;

private:
    // The memory statistics entry of a built geometry.
    std::string memoryEntry() const;
    unsigned int memoryBytes() const { return static_cast<unsigned int>((mPositions.size() + mIndexes.size()) * 2); }

    int mCode = 0;
    std::vector<std::uint16_t> mPositions;
    std::vector<std::uint16_t> mIndexes;
};

}  // namespace quor::tal2::geom
