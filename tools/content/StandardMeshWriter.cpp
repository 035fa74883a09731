/*
 * Turns a mesh description into one little-endian byte string: header, collision entries, LODs,
 * then the parts that depend on the version. The sections are appended to a single MeshBytes
 * buffer in file order, so the order of the calls is the layout. Counts and strides come from the
 * data unless the description overrides them, and an override changes the number written but not
 * the data after it. gridMeshBlock() builds a block that can be placed in a LOD of such a
 * description.
 */
#include "tools/content/StandardMeshWriter.h"

#include "rend/api/VertexFormat.h"

#include <bit>

namespace quor::tal2::tool {

namespace {

class MeshBytes {
public:
    void u32(std::uint32_t value) {
        // Shifting fixes the byte order whatever the host's is: 0x411 goes out as 11 04 00 00.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i)));
    }
    void u16(std::uint16_t value) {
        bytes.push_back(static_cast<char>(value));
        bytes.push_back(static_cast<char>(value >> 8));
    }
    // The bits are copied, not converted, so 1.0f goes out as 0x3F800000 and a packed colour held
    // in a float keeps its bytes.
    void f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }
    void vec3(const Vec3& v) {
        f32(v.x);
        f32(v.y);
        f32(v.z);
    }
    // No length is written, so a reader has to know from the class id where the object's bytes
    // end.
    void object(const MeshFileObject& object) {
        u32(object.classId);
        bytes += object.bytes;
    }

    std::string bytes;
};

// An explicit stride of 0 is kept, which is why writeLod() tests the stride before dividing by it.
unsigned int strideOf(const MeshFileBlock& block) {
    return block.vertexStride.value_or(rend::getVertexStride(block.vertexFormat));
}

void writeLod(MeshBytes& out, const MeshFileLod& lod) {
    out.u32(static_cast<std::uint32_t>(lod.blocks.size()));
    for (const MeshFileBlock& block : lod.blocks) {
        const unsigned int stride = strideOf(block);
        const unsigned int words = static_cast<unsigned int>(block.vertices.size());
        out.u32(static_cast<std::uint32_t>(block.name.size()));
        out.bytes += block.name;
        out.vec3(block.vector);
        out.u32(static_cast<std::uint32_t>(block.primitive));
        out.u32(block.vertexFormat);
        out.u32(stride);
        // Whole vertices in the data: 32 words at a stride of 32 give 32 * 4 / 32 = 4, and a
        // remainder is dropped. An overridden stride changes this count too, unless the count is
        // overridden as well.
        out.u32(block.vertexCount.value_or(stride ? words * 4 / stride : 0));
        out.u32(block.indexCount.value_or(static_cast<unsigned int>(block.indexes.size())));
        out.u32(block.flags);
    }
    // The data follows the headers of all blocks in the LOD. Each block's indexes come straight
    // after its own vertices, with no padding.
    for (const MeshFileBlock& block : lod.blocks) {
        for (float word : block.vertices)
            out.f32(word);
        for (std::uint16_t index : block.indexes)
            out.u16(index);
    }
}

}  // namespace

std::string standardMeshFileBytes(const MeshFileDescription& mesh) {
    MeshBytes out;
    out.u32(mesh.version);
    out.u32(0);
    out.vec3(mesh.boxMin);
    out.vec3(mesh.boxMax);
    // A single byte, so in version 10 the fields after it start at offset 33 and are no longer
    // aligned to 4.
    if (mesh.version >= 10)
        out.bytes.push_back(mesh.hasObjectLightmaps ? 1 : 0);
    out.u32(static_cast<std::uint32_t>(mesh.collision.size()));
    for (const auto& collision : mesh.collision) {
        // The flag keeps the entry's place in the list: an empty entry is written as a lone 0.
        out.u32(collision ? 1 : 0);
        if (collision)
            out.object(*collision);
    }
    out.u32(static_cast<std::uint32_t>(mesh.lods.size()));
    for (const MeshFileLod& lod : mesh.lods)
        writeLod(out, lod);
    // Below version 9 both parts are left out even when the description has them. A shadow list
    // that is present but empty is written as 1, 0, an absent one as 0.
    if (mesh.version >= 9) {
        out.u32(mesh.shadowLods ? 1 : 0);
        if (mesh.shadowLods) {
            out.u32(static_cast<std::uint32_t>(mesh.shadowLods->size()));
            for (const MeshFileLod& lod : *mesh.shadowLods)
                writeLod(out, lod);
        }
        out.u32(mesh.portalMesh ? 1 : 0);
        if (mesh.portalMesh)
            out.object(*mesh.portalMesh);
    }
    return out.bytes;
}

MeshFileBlock gridMeshBlock(const std::string& name, unsigned int columns, unsigned int rows, float size) {
    MeshFileBlock block;
    block.name = name;
    for (unsigned int row = 0; row <= rows; ++row)
        for (unsigned int column = 0; column <= columns; ++column) {
            // Columns and rows are divisors here, so both must be at least 1.
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            const float v = static_cast<float>(row) / static_cast<float>(rows);
            block.vertices.insert(block.vertices.end(), {u * size, 0.0f, v * size, 0.0f, 1.0f, 0.0f, u, v});
        }
    const unsigned int pitch = columns + 1;
    for (unsigned int row = 0; row < rows; ++row)
        for (unsigned int column = 0; column < columns; ++column) {
            // Indexes have 16 bits, so (columns + 1) * (rows + 1) must not exceed 65536; a 255 x
            // 255 grid just fits.
            const auto at = [&](unsigned int r, unsigned int c) { return static_cast<std::uint16_t>(r * pitch + c); };
            // In a 2 x 2 grid the pitch is 3 and the first quad gives 0, 3, 1 and 1, 3, 4. The
            // cross product of each triangle's edges in this order points along +y, as the normals
            // do.
            block.indexes.insert(block.indexes.end(), {at(row, column), at(row + 1, column), at(row, column + 1),
                                                          at(row, column + 1), at(row + 1, column),
                                                          at(row + 1, column + 1)});
        }
    return block;
}

}  // namespace quor::tal2::tool
