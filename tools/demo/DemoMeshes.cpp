// The demo's meshes: boxes of every size the objects need, each with a simple collision mesh of its eight
// corners (a one-leaf tree) so that soldiers, vehicles and shots meet them, and the soldier's body, a box
// whose corners the skin binds to his bones.
#include "geom/api/ICollision.h"
#include "tools/content/AnimationFileWriter.h"
#include "tools/content/CollisionWriter.h"
#include "tools/content/StandardMeshWriter.h"
#include "tools/demo/DemoParts.h"

#include <array>
#include <string_view>

namespace quor::tal2::tool {

namespace {

// A box: its half sizes and the offset of its centre from the object's origin.
struct Box {
    const char* name;
    Vec3 half;
    Vec3 centre;
    // The collision material of its faces (materialManager numbers).
    std::uint16_t material;
    // Collides without being drawn: a level of detail without blocks.
    bool collisionOnly = false;
    // Drawn to be seen from inside (the sky).
    bool seenFromInside = false;
};

// Every static or moving part's box, named as its geometry template.
const Box kBoxes[] = {
    {"demo_crate", {0.75f, 0.75f, 0.75f}, {0, 0.75f, 0}, 2},
    {"demo_wall", {4.0f, 1.5f, 0.3f}, {0, 1.5f, 0}, 2},
    {"demo_bunker", {3.0f, 1.25f, 3.0f}, {0, 1.25f, 0}, 2},
    {"demo_flagpole", {0.1f, 3.0f, 0.1f}, {0, 3.0f, 0}, 3},
    {"demo_jeep_body", {0.9f, 0.45f, 2.0f}, {0, 0.6f, 0}, 3},
    {"demo_jeep_wheel", {0.15f, 0.35f, 0.35f}, {0, 0, 0}, 3},
    {"demo_boat_hull", {1.0f, 0.4f, 2.5f}, {0, 0.4f, 0}, 3},
    {"demo_plane_body", {0.5f, 0.5f, 4.0f}, {0, 1.0f, 0}, 7},
    {"demo_plane_wing", {3.5f, 0.05f, 0.8f}, {0, 0, 0}, 3},
    {"demo_rifle", {0.03f, 0.06f, 0.45f}, {0, 0, 0.2f}, 3},
    // The sidearms: the pistol, the knife's blade and the hand grenade.
    {"demo_pistol", {0.02f, 0.06f, 0.1f}, {0, 0, 0.05f}, 3},
    {"demo_knife", {0.005f, 0.02f, 0.12f}, {0, 0, 0.1f}, 3},
    {"demo_grenade", {0.04f, 0.05f, 0.04f}, {0, 0, 0}, 3},
    // The soldier's hull: what he stands, bumps and is hit with (the skinned body below has no collision
    // mesh). It is never drawn: in first person the eye lies inside it, in third person the body shows him.
    {"demo_soldier_hull", {0.3f, 0.9f, 0.3f}, {0, 0.9f, 0}, 4, true},
};

// The corners of the box, corner i at the signs of its bits (x bit 0, y bit 1, z bit 2).
std::array<Vec3, 8> corners(const Vec3& half, const Vec3& centre) {
    std::array<Vec3, 8> points;
    for (int i = 0; i < 8; ++i)
        points[i] = centre + Vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    return points;
}

// The six sides as corner quads, each turned so that its triangles (0 1 2) and (0 2 3) face out: the
// collision trees take (p2 - p1) x (p1 - p0) as a face's normal.
constexpr int kSides[6][4] = {
    {5, 7, 3, 1}, {2, 6, 4, 0},  // +x, -x
    {3, 7, 6, 2}, {4, 5, 1, 0},  // +y, -y
    {6, 7, 5, 4}, {1, 3, 2, 0},  // +z, -z
};
constexpr float kSideNormals[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};

MeshFileObject collisionOf(const std::array<Vec3, 8>& points, std::uint16_t material) {
    // The vertices carry the material too: a contact with the terrain or another object reads it from them.
    std::vector<TestVertex> vertices;
    for (const Vec3& p : points)
        vertices.push_back({p, material});
    std::vector<TestFace> faces;
    for (const auto& side : kSides) {
        faces.push_back({{std::uint16_t(side[0]), std::uint16_t(side[1]), std::uint16_t(side[2])}, material});
        faces.push_back({{std::uint16_t(side[0]), std::uint16_t(side[2]), std::uint16_t(side[3])}, material});
    }
    return {geom::CID_SimpleCollisionMesh,
        simpleMeshBytes(vertices, faces, TestBsp::singleLeaf(bspFacesOf(vertices, faces)).bytes())};
}

// Four vertices per side (position, normal, texture corner) in the default vertex format.
MeshFileBlock blockOf(const std::string& material, const std::array<Vec3, 8>& points, bool seenFromInside) {
    static constexpr float kCorners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    MeshFileBlock block;
    block.name = material;
    for (int s = 0; s < 6; ++s) {
        const std::uint16_t first = static_cast<std::uint16_t>(4 * s);
        for (int k = 0; k < 4; ++k) {
            const Vec3& p = points[kSides[s][k]];
            block.vertices.insert(block.vertices.end(), {p.x, p.y, p.z, kSideNormals[s][0], kSideNormals[s][1],
                                                            kSideNormals[s][2], kCorners[k][0], kCorners[k][1]});
        }
        // Drawn clockwise as seen from outside, as Direct3D's culling of counter-clockwise faces keeps them: the
        // reverse of the collision quads' order, which faces the inside (drawn so, the outside was culled).
        const std::uint16_t second = seenFromInside ? first + 1 : first + 3, fourth = seenFromInside ? first + 3 : first + 1;
        block.indexes.insert(block.indexes.end(), {first, second, std::uint16_t(first + 2), first,
                                                      std::uint16_t(first + 2), fourth});
    }
    return block;
}

MeshFileDescription boxFile(const Box& box, bool collision) {
    const std::array<Vec3, 8> points = corners(box.half, box.centre);
    MeshFileDescription mesh;
    mesh.boxMin = points[0];
    mesh.boxMax = points[7];
    if (collision)
        mesh.collision.push_back(collisionOf(points, box.material));
    mesh.lods.push_back(box.collisionOnly ? MeshFileLod{} : MeshFileLod{{blockOf(box.name, points, box.seenFromInside)}});
    // The crate casts a projected shadow: its shadow form is the box itself.
    if (std::string_view(box.name) == "demo_crate")
        mesh.shadowLods = std::vector<MeshFileLod>{{{blockOf(box.name, points, false)}}};
    return mesh;
}

}  // namespace

std::string demoBoxMeshBytes(
    const char* name, const Vec3& half, const Vec3& centre, std::uint16_t material, bool seenFromInside) {
    return standardMeshFileBytes(boxFile({name, half, centre, material, false, seenFromInside}, true));
}

bool DemoParts::addMeshes() {
    bool added = true;
    for (const Box& box : kBoxes)
        added = added && add(kMeshArchive, std::string("standardMesh/") + box.name + ".sm",
                             standardMeshFileBytes(boxFile(box, true)));
    // The crate's AI mesh (its own box: the AI's simplified form of it), which demo-path-maps compiles to
    // its triangle file beside it.
    added = added && addFile(std::string(kDemoAIMesh) + ".sm", standardMeshFileBytes(boxFile(kBoxes[0], true)));
    // The soldier's body: a box from his feet to his head (no collision mesh: his hull collides),
    // skinned with its lower corners to the pelvis and its upper ones to the spine.
    const Box body{"demo_soldier", {0.3f, 0.9f, 0.2f}, {0, 0.9f, 0}, 0};
    added = added && add(kMeshArchive, "standardMesh/demo_soldier.sm", standardMeshFileBytes(boxFile(body, false)));
    std::vector<SkinVertex> skin;
    for (const Vec3& corner : corners(body.half, body.centre)) {
        const bool upper = corner.y > body.centre.y;
        const Vec3 bone = upper ? Vec3(0, 1.2f, 0) : Vec3(0, 0.9f, 0);
        skin.push_back({corner, {{static_cast<unsigned short>(upper ? 1 : 0), 1.0f, corner - bone}}});
    }
    return added &&
           add(kObjectsArchive, "objects/soldiers/demo_soldier.skn", skinBytes(skin, {"Bip01", "Bip01 Spine"}));
}

}  // namespace quor::tal2::tool
