// Seeds of the geometry readers: trees built and saved by the tree itself, meshes and height files by the
// collision writer, shadow-bit records saved by the patches, palettes and light samples byte by byte.
#include "fuzz/Seeds.h"

#include "geom/collision/Bsp.h"
#include "geom/collision/PortalMesh.h"
#include "geom/terrain/patchdraw/PatchCell.h"
#include "tests/geom/GeomStreams.h"
#include "tools/content/CollisionWriter.h"

namespace tarvos::fuzz::seeds {

using quor::tal2::Vec3;
using quor::tal2::tool::ByteWriter;

namespace {

// A mode byte in front of a reader's bytes.
std::string withMode(unsigned char mode, const std::string& bytes) { return std::string(1, char(mode)) + bytes; }

// Twelve faces of a stepped floor, wide enough for its tree to split.
struct Floor {
    Floor() {
        for (std::uint16_t i = 0; i < 16; ++i)
            vertices.push_back({Vec3(float(i % 4) * 3, float(i / 4 % 2), float(i / 4) * 3), i});
        for (std::uint16_t row = 0; row < 3; ++row)
            for (std::uint16_t column = 0; column < 3; ++column) {
                const std::uint16_t at = std::uint16_t(row * 4 + column);
                faces.push_back({{at, std::uint16_t(at + 1), std::uint16_t(at + 4)}, std::uint16_t(column + 1)});
                if (column < 1 || row == 1)
                    faces.push_back({{std::uint16_t(at + 1), std::uint16_t(at + 5), std::uint16_t(at + 4)}, 9});
            }
    }
    // The tree the build makes over the faces, as it saves it.
    std::string treeBytes() const {
        std::vector<quor::tal2::geom::CollisionVertex> corners;
        for (const quor::tal2::tool::TestVertex& v : vertices)
            corners.push_back({v.position, v.tag});
        std::vector<quor::tal2::geom::BspFace> treeFaces;
        for (const quor::tal2::tool::TestFace& f : faces) {
            quor::tal2::geom::BspFace face;
            for (int k = 0; k < 3; ++k)
                face.mVertex[k] = f.v[k];
            face.mTag = f.material;
            treeFaces.push_back(face);
        }
        quor::tal2::geom::Bsp tree;
        tree.addFaces(corners.data(), corners.size(), treeFaces);
        for (const Vec3& normal : {Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)})
            tree.autoAddSplitPlane(corners.data(), Vec3(0, 0, 0), Vec3(9, 1, 9), normal);
        test::ByteStream saved;
        tree.save(saved);
        return saved.bytes();
    }
    std::vector<quor::tal2::tool::TestVertex> vertices;
    std::vector<quor::tal2::tool::TestFace> faces;
};

std::vector<std::vector<Vec3>> doorways() {
    return {{Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(2, 2, 0), Vec3(0, 2, 0)},
        {Vec3(5, 0, 1), Vec3(5, 2, 1), Vec3(5, 2, 4), Vec3(5, 1, 5), Vec3(5, 0, 4)}, {Vec3(9, 9, 9)}};
}

}  // namespace

std::vector<std::string> collisionMeshes() {
    const Floor floor;
    const std::string tree = floor.treeBytes();
    using T = std::array<Vec3, 3>;
    const std::vector<T> triangles = {T{Vec3(0, 0, 0), Vec3(6, 0, 0), Vec3(0, 1, 6)},
        T{Vec3(2, 2, 2), Vec3(4, 1, 2), Vec3(2, 3, 5)}};
    return {withMode(0, tree), withMode(1, quor::tal2::tool::simpleMeshBytes(floor.vertices, floor.faces, tree)),
        withMode(2, quor::tal2::tool::buildTestGrid(triangles, -1, -1, 8, 2, 2, true).bytes()),
        withMode(2, quor::tal2::tool::buildTestGrid(triangles, 0, 0, 6, 1, 3, false).bytes())};
}

std::vector<std::string> portalMeshes() {
    std::vector<std::string> list = {quor::tal2::tool::portalMeshBytes(1, doorways()),
        quor::tal2::tool::portalMeshBytes(3, doorways(), Floor().treeBytes())};
    quor::tal2::SmartPtr<quor::tal2::geom::PortalMesh> built(new quor::tal2::geom::PortalMesh());
    built->load(test::ByteStream(list.front()));
    test::ByteStream saved;
    built->save(saved);
    list.push_back(saved.bytes());
    return list;
}

std::vector<std::string> heightMaps() {
    const auto hill = quor::tal2::tool::heightSamples(8, [](int x, int z) { return 300 * (x + z) + 7 * x * z; });
    ByteWriter samples;
    for (std::uint16_t sample : hill)
        samples.u16(sample);
    // Bits 2 to 4 give the side (8 = 1 << 3), bit 1 sixteen bits, bit 0 a detail plane; bit 7 a raw file.
    return {withMode(0x80, quor::tal2::tool::heightFile16(hill)), withMode(0x80, quor::tal2::tool::heightFile8(hill)),
        withMode(3 << 2 | 2, samples.bytes),
        withMode(3 << 2 | 1, quor::tal2::tool::heightFile8(hill) + quor::tal2::tool::heightFile8(hill, true))};
}

std::vector<std::string> lightmaps() {
    test::ByteStream records;
    for (unsigned int width : {0u, 8u, 3u}) {
        quor::tal2::geom::Patch patch;
        patch.initLightmapBits(width, width == 0 ? 0 : 4);
        for (unsigned int row = 0; row < patch.getRowCount(); ++row) {
            auto& runs = patch.row(row);
            runs.assign(1, {static_cast<std::uint16_t>(width)});
            if (row % 2 == 1 && width > 2)
                runs = {{2}, {static_cast<std::uint16_t>((width - 2) | quor::tal2::geom::RLEShadowBit::kShadowBit)}};
        }
        patch.save(records);
    }
    ByteWriter riff, act;
    for (const char* word : {"RIFF", "\x14\x04\0\0", "PAL ", "data", "\x08\x04\0\0", "\0\x03\0\x01"})
        riff.bytes.append(word, 4);
    for (int i = 0; i < 256; ++i) {
        riff.u8(i).u8(255 - i).u8(i / 2).u8(0);
        act.u8(255 - i).u8(i).u8(i / 3);
    }
    return {withMode(0, records.bytes()), withMode(1, riff.bytes), withMode(2, act.bytes)};
}

std::vector<std::string> lightSamples() {
    ByteWriter four;
    four.u32(4).u32(4);
    for (int texel = 0; texel < 16; ++texel) {
        const bool covered = texel % 3 != 0;
        four.vec3(covered ? Vec3(float(texel % 4) + 1, 0.5f, float(texel / 4) + 1) : Vec3(0, 0, 0)).vec3(Vec3(0, 1, 0));
    }
    ByteWriter empty;
    empty.u32(0).u32(9);
    return {four.bytes, empty.bytes};
}

}  // namespace tarvos::fuzz::seeds
