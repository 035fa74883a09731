/*
 * Builds collision meshes and a soldier's animation content in memory, so that no file on the real
 * disk is needed. Box and field geometry is first made as vertex and face lists, then written to a
 * memory stream and read back through the mesh's own loader; BodyGeometry wraps such a mesh as an
 * object's geometry. The soldier half is driven by one table of states: addSoldierFiles writes a
 * clip for each row, and makeSoldierStates creates a state that plays the clip at the same path.
 */
#include "bench/ServerContent.h"

#include "anim/machine/AnimationStateMachine.h"
#include "geom/collision/Bsp.h"
#include "geom/collision/CollisionStream.h"
#include "io/file/MemStream.h"
#include "io/file/StreamHelpers.h"
#include "tests/fakes/FakeArchive.h"
#include "tools/content/AnimationFileWriter.h"
#include "world/game/soldier/GWSoldierTemplate.h"

#include <cmath>

namespace quor::tal2::bench {

namespace {

using geom::BspFace;
using geom::CollisionFace;
using geom::CollisionVertex;

// The mesh's stream form, its tree split split times across x and z in turn, loaded into a mesh.
SmartPtr<geom::SimpleCollisionMesh> loadMesh(const std::vector<CollisionVertex>& vertices,
    const std::vector<CollisionFace>& faces, const Vec3& low, const Vec3& high, int splits) {
    // The tree gets the same faces in the same order as the face list written to the stream below.
    std::vector<BspFace> bspFaces;
    for (const CollisionFace& f : faces)
        bspFaces.push_back({Vec3(), 0, {f.mVertex[0], f.mVertex[1], f.mVertex[2]}, f.mMaterial});
    geom::Bsp bsp;
    bsp.addFaces(vertices.data(), vertices.size(), bspFaces);
    // Even rounds split across x and odd ones across z, never y: 24 splits give 12 of each. With 0
    // splits the loop is skipped and low and high go unused.
    for (int round = 0; round < splits; ++round)
        bsp.autoAddSplitPlane(vertices.data(), low, high, round % 2 ? Vec3(0, 0, 1) : Vec3(1, 0, 0));
    SmartPtr<io::MemStream> stream(new io::MemStream());
    io::IStream* s = static_cast<io::IMemStream*>(stream.get());
    // The write order is version, vertices, faces, tree. It has to match what
    // SimpleCollisionMesh::load reads, so change the two together.
    io::write(s, geom::SimpleCollisionMesh::kVersion);
    geom::writeCollisionVector(s, vertices);
    geom::writeCollisionVector(s, faces);
    bsp.save(s);
    // Writing leaves the position at the end; without going back to the start, load would find
    // nothing to read.
    stream->seek(io::SEEK_ORIGIN_BEGIN, 0);
    SmartPtr<geom::SimpleCollisionMesh> mesh(new geom::SimpleCollisionMesh());
    mesh->load(s);
    return mesh;
}

// Bones 0 "Bip01" to 6 "Bip01 Head", each one unit above its parent, as a soldier's skeleton names them.
std::vector<quor::tal2::tool::SkeletonBone> soldierBones() {
    const char* names[] = {"Bip01", "Bip01 Spine", "Bip01 Spine1", "Bip01 Spine2", "Bip01 Neck", "Bip01 R Hand",
        "Bip01 Head"};
    // Each entry is an index into names, with -1 for the root, and a parent stands before its
    // children. Hand and head both hang from bone 4, the neck.
    const int parents[] = {-1, 0, 1, 2, 3, 4, 4};
    std::vector<quor::tal2::tool::SkeletonBone> bones;
    for (int i = 0; i < 7; ++i) {
        quor::tal2::tool::SkeletonBone bone{names[i], parents[i], Mat4::getIdentity()};
        // The offset is relative to the parent, so heights add up: the neck stands at 4, and the
        // hand and the head both at 5.
        bone.local.at(3) = Vec3(0, i ? 1.0f : 0.0f, 0);
        bones.push_back(bone);
    }
    return bones;
}

// The name serves twice, as the state's name and as its clip's file name.
struct StateOf {
    const char* name;
    unsigned int flags;
    float speed;
};

const StateOf kStates[] = {{"Lb_Stand", 0, 1}, {"Ub_StandAim", 0, 1},
    {"Lb_Crouch", world::GWSoldierTemplate::IsCrouching, 1}, {"Lb_Lie", world::GWSoldierTemplate::IsLying, 1},
    {"Ub_Crouch", 0, 1}, {"Ub_Lie", 0, 1}, {"Lb_ParachuteFall", 0, 1}, {"Ub_ParachuteFall", 0, 1},
    {"Lb_ParachuteHitGround", 0, 1}, {"Ub_ParachuteHitGround", 0, 1},
    {"Lb_StartSwim", world::GWSoldierTemplate::IsSwimming, 1}, {"Ub_StartSwim", 0, 1}};

// Writer and states both take the path from here, so they cannot drift apart: "Lb_Stand" gives
// "Animations/3P/Lb_Stand.baf".
std::string clipPath(const char* state) { return std::string("Animations/3P/") + state + ".baf"; }

// Thirty frames of every bone swinging about its own axis, a different phase per bone.
std::string clipOfAllBones(float phase) {
    quor::tal2::tool::Clip clip;
    int index = 0;
    for (const quor::tal2::tool::SkeletonBone& bone : soldierBones()) {
        std::vector<Quat> rotations;
        std::vector<Vec3> translations;
        for (int frame = 0; frame < 30; ++frame) {
            // The swing peaks at 0.3 radians, about 17 degrees. Thirty frames cover 29 x 0.2 = 5.8
            // radians of phase, a little less than one full cycle.
            const float angle = 0.3f * std::sin(phase + 0.2f * float(frame) + float(index));
            // A unit quaternion for a turn about x, hence the half angles.
            rotations.push_back(Quat(std::sin(angle / 2), 0, 0, std::cos(angle / 2)));
            // The translation stays at the skeleton's own offset in every frame, so bones turn
            // without moving off their parents.
            translations.push_back(bone.local.at(3));
        }
        clip.bones.push_back(quor::tal2::tool::clipBone(bone.name, rotations, translations));
        ++index;
    }
    return quor::tal2::tool::clipBytes(clip);
}

}  // namespace

BodyGeometry::BodyGeometry(SmartPtr<geom::SimpleCollisionMesh> mesh) : mMesh(std::move(mesh)) {
    // Read from mMesh, since the parameter was emptied by the move. The radius is measured from
    // the local origin, not the box's centre: a box of half (1, 1, 1) lifted by 3 has its upper
    // corner at (1, 4, 1), which gives about 4.24.
    const LocalBoundingBox& box = mMesh->getBox();
    mRadius = std::max(Vec3(box.mMin).getMagnitude(), Vec3(box.mMax).getMagnitude());
}

IBase* BodyGeometry::queryInterface(unsigned int iid) {
    if (IBase* own = RefCountedOn::queryInterface(iid))
        return own;
    // Collision queries are answered by the mesh itself, so the pointer handed out is the mesh's
    // and not this object's.
    if (iid == geom::IID_ICollisionMesh)
        return static_cast<geom::ICollisionMesh*>(mMesh.get());
    if (iid == geom::IID_IVectorCollider)
        return static_cast<geom::IVectorCollider*>(mMesh.get());
    return nullptr;
}

SmartPtr<geom::SimpleCollisionMesh> boxMesh(const Vec3& half, float lift) {
    std::vector<CollisionVertex> vertices;
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // Lower corners become 0 to 3 and upper ones 4 to 7, so corner i + 4 lies straight above
    // corner i; the side quads below count on it.
    for (float y : {lift - half.y, lift + half.y})
        for (const auto& c : corners)
            vertices.push_back({Vec3(c[0] * half.x, y, c[1] * half.z), 0});
    const Vec3 centre(0, lift, 0);
    std::vector<CollisionFace> faces;
    auto addQuad = [&](unsigned short a, unsigned short b, unsigned short c, unsigned short d) {
        const Vec3 middle =
            (vertices[a].mPosition + vertices[b].mPosition + vertices[c].mPosition + vertices[d].mPosition) * 0.25f;
        // The quad is cut along a-c into (a, b, c) and (a, c, d), so its corners must be given in
        // order around the edge.
        for (const auto& [p, q] : {std::pair{b, c}, std::pair{c, d}}) {
            CollisionFace face;
            face.mVertex[0] = a;
            face.mVertex[1] = p;
            face.mVertex[2] = q;
            // Outward facing, with the trees' normal (p2 - p1) x (p1 - p0).
            Vec3 normal;
            normal.cross(vertices[q].mPosition - vertices[p].mPosition, vertices[p].mPosition - vertices[a].mPosition);
            // In a convex box the way from the centre to the quad's middle points outward. For
            // half (1, 1, 1), face (0, 1, 2) of the bottom has the normal (0, 4, 0) and the way
            // out is (0, -1, 0); the dot product is -4, so the face becomes (0, 2, 1).
            if (normal.dot(middle - centre) < 0)
                std::swap(face.mVertex[1], face.mVertex[2]);
            faces.push_back(face);
        }
    };
    addQuad(0, 1, 2, 3);
    addQuad(4, 5, 6, 7);
    for (unsigned short i = 0; i < 4; ++i) {
        // The last side wraps round: i = 3 gives j = 0 and the quad (3, 0, 4, 7).
        const auto j = static_cast<unsigned short>((i + 1) % 4);
        addQuad(i, j, static_cast<unsigned short>(j + 4), static_cast<unsigned short>(i + 4));
    }
    return loadMesh(vertices, faces, Vec3(), Vec3(), 0);
}

// Heights stay between 0 and 3, within the -5 to 5 that fieldMesh gives the tree splitting as its
// y range.
float fieldHeight(float x, float z) { return 1.5f + std::sin(x * 0.05f) + 0.5f * std::cos(z * 0.07f); }

SmartPtr<geom::SimpleCollisionMesh> fieldMesh(int side, float spacing) {
    std::vector<CollisionVertex> vertices;
    for (int z = 0; z <= side; ++z)
        for (int x = 0; x <= side; ++x) {
            const float px = float(x) * spacing, pz = float(z) * spacing;
            vertices.push_back({Vec3(px, fieldHeight(px, pz), pz), 0});
        }
    // Vertices run along x first, side + 1 to a row. Indices are 16 bits, so side may be at most
    // 255; a side of 100 makes 10,201 vertices and 20,000 triangles.
    const auto at = [side](int x, int z) { return static_cast<unsigned short>(z * (side + 1) + x); };
    std::vector<CollisionFace> faces;
    for (int z = 0; z < side; ++z)
        for (int x = 0; x < side; ++x) {
            faces.push_back({{at(x, z), at(x, z + 1), at(x + 1, z)}, 0});
            faces.push_back({{at(x + 1, z), at(x, z + 1), at(x + 1, z + 1)}, 0});
        }
    const float extent = float(side) * spacing;
    return loadMesh(vertices, faces, Vec3(0, -5, 0), Vec3(extent, 5, extent), 24);
}

void addSoldierFiles(tarvos::test::FakeArchive& disk) {
    disk.add("Objects/soldier.ske", quor::tal2::tool::skeletonBytes(soldierBones()));
    float phase = 0;
    for (const StateOf& s : kStates) {
        disk.add(clipPath(s.name), clipOfAllBones(phase));
        // Shifting the phase gives each state's clip different rotations.
        phase += 0.7f;
    }
}

void makeSoldierStates() {
    quor::anim::AnimationStateMachine::init();
    quor::anim::AnimationStateMachine* machine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    for (const StateOf& s : kStates) {
        machine->createState(s.name);
        // The new state is fetched as the active one, so this must directly follow its
        // createState; the animation, flag and speed then go to that state.
        quor::anim::AnimationState* state = machine->getActiveState();
        state->addAnimation(io::GamePath::confine(clipPath(s.name)).value(), 1.0f, true);
        state->setFlag(static_cast<int>(s.flags));
        state->setSpeed(s.speed, 1.0f, 1.0f);
    }
}

}  // namespace quor::tal2::bench
