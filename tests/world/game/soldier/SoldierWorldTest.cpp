/*
 * Builds a small world in which soldiers can stand, walk and swim: a grid, ground that slopes down
 * past a shore, a water level, and an animation state machine with placeholder clips. The
 * constructor sets all this up; a test then calls dropSoldier, which makes the shared template on
 * first use, gives the soldier a box for a body, places him and hands him to the tick driver. The
 * fixture holds the geometries and meshes in its own lists, so they outlive the call that made
 * them.
 */
#include "tests/support/GamePaths.h"
#include "tests/support/SoldierSetup.h"
#include "tests/world/game/soldier/SoldierWorldTest.h"

#include "tools/content/CollisionWriter.h"
#include "tests/world/physics/CollisionTest.h"

#include <algorithm>

namespace tarvos::test {

using quor::tal2::tool::Clip;
using quor::tal2::tool::TestFace;
using quor::tal2::tool::TestVertex;
using quor::tal2::tool::clipBone;
using quor::tal2::tool::clipBytes;
using quor::tal2::tool::triangleNormal;

namespace {

// A box from the feet (y 0) to the height, the four foot corners first, then the four top corners.
SmartPtr<geom::SimpleCollisionMesh> soldierMesh(float halfWidth, float height) {
    // The x and z signs run round the square, so corners i and (i + 1) % 4 share an edge, and
    // vertex i + 4 lies straight above vertex i.
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::vector<TestVertex> vertices;
    for (float y : {0.0f, height})
        for (const auto& c : corners)
            vertices.push_back({Vec3(c[0] * halfWidth, y, c[1] * halfWidth)});
    // A point inside the box, from which "outward" is judged for every face.
    const Vec3 centre(0, height / 2, 0);
    std::vector<TestFace> faces;
    auto addQuad = [&](std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        const Vec3 middle =
            (vertices[a].position + vertices[b].position + vertices[c].position + vertices[d].position) * 0.25f;
        // Splits the quad into triangles a-b-c and a-c-d, so the four corners must be given in
        // order round its edge.
        for (const auto& [p, q] : {std::pair{b, c}, std::pair{c, d}}) {
            std::uint16_t v[3] = {a, p, q};
            // Outward facing.
            if (triangleNormal(vertices[v[0]].position, vertices[v[1]].position, vertices[v[2]].position)
                    .dot(middle - centre) < 0)
                std::swap(v[1], v[2]);
            faces.push_back({{v[0], v[1], v[2]}, 0});
        }
    };
    addQuad(0, 1, 2, 3);
    addQuad(4, 5, 6, 7);
    // The four sides; the last one wraps round, with i = 3 giving the quad 3, 0, 4, 7. With bottom
    // and top that makes 12 triangles.
    for (std::uint16_t i = 0; i < 4; ++i) {
        const auto j = static_cast<std::uint16_t>((i + 1) % 4);
        addQuad(i, j, static_cast<std::uint16_t>(j + 4), static_cast<std::uint16_t>(i + 4));
    }
    return collisionMeshOf(vertices, faces);
}

}  // namespace

SoldierWorldTest::SoldierWorldTest() {
    manager().initGrid(Vec2(-512, -512), Vec2(512, 512), 0, Vec3());
    mTerrain->setWaterLevel(kWaterLevel);
    // Level at 0 up to the shore, then falling 1 for every 2 along z until it stays at -4: 4 past
    // the shore is -2, and from 8 on it is -4.
    mTerrain->height = [](float, float z) { return z <= kShore ? 0.0f : std::max(-(z - kShore) / 2, -4.0f); };
    // A soldier's contacts have no friction: the ground's resistance pulls him to his walking speed.
    materials.materials[0].resistance = kGroundResistance;
    makeClipStates();
}

SoldierWorldTest::~SoldierWorldTest() {
    // The soldiers' nodes and responses leave the real managers before those go.
    manager().deleteAllRegisteredObjects();
}

void SoldierWorldTest::makeClipStates() {
    struct StateOf {
        const char* name;
        unsigned int flags;
        float speed;
    };
    // The posture flags sit on the lower-body states alone; the upper-body ones carry 0.
    const StateOf states[] = {{"Lb_Stand", 0, kStandSpeedFactor}, {"Ub_StandAim", 0, 1},
        {"Lb_Crouch", GWSoldierTemplate::IsCrouching, 1}, {"Lb_Lie", GWSoldierTemplate::IsLying, 1},
        {"Ub_Crouch", 0, 1}, {"Ub_Lie", 0, 1}, {"Lb_ParachuteFall", 0, 1}, {"Ub_ParachuteFall", 0, 1},
        {"Lb_ParachuteHitGround", 0, 1}, {"Ub_ParachuteHitGround", 0, 1},
        {"Lb_StartSwim", GWSoldierTemplate::IsSwimming, 1}, {"Ub_StartSwim", 0, 1}};
    // One clip with a single unmoved bone serves every state, so the states differ just in name,
    // flags and speed.
    Clip clip;
    clip.bones.push_back(clipBone("Bip01", {Quat()}, {Vec3()}));
    quor::anim::AnimationStateMachine::init();
    quor::anim::AnimationStateMachine* machine = quor::anim::AnimationStateMachine::getActiveAnimationStateMachine();
    for (const StateOf& s : states) {
        const std::string path = std::string("Animations/3P/") + s.name + ".baf";
        mDisk->add(path, clipBytes(clip));
        machine->createState(s.name);
        // The state just created is the active one, so it is the one set up below.
        quor::anim::AnimationState* state = machine->getActiveState();
        EXPECT_TRUE(state->addAnimation(tarvos::test::gamePath(path), 1.0f, true)) << path;
        state->setFlag(static_cast<int>(s.flags));
        state->setSpeed(s.speed, 1.0f, 1.0f);
    }
}

GWSoldierTemplate* SoldierWorldTest::soldierTemplate() {
    // Made once and then shared, so a change to its settings reaches every soldier of the test.
    if (mTemplate)
        return mTemplate;
    mTemplate = makeSoldierTemplate("soldier");
    SimpleObjectSettings& s = mTemplate->settings();
    s.hasMobilePhysics = true;
    s.hasCollisionPhysics = true;
    s.mass = 80;
    s.drag = 2;  // in the water it holds a sinking soldier to a steady speed
    return mTemplate;
}

GWSoldier* SoldierWorldTest::dropSoldier(const Pos3& at) {
    GWSoldier* soldier = makeSoldier(soldierTemplate());
    if (!soldier)
        return nullptr;
    FakeGeometry* geometry = mGeometries.emplace_back(new FakeGeometry()).get();
    SmartPtr<geom::SimpleCollisionMesh> mesh = mMeshes.emplace_back(soldierMesh(kHalfWidth, kHeight));
    geometry->box.mMin = Vec3(-kHalfWidth, 0, -kHalfWidth);
    geometry->box.mMax = Vec3(kHalfWidth, kHeight, kHalfWidth);
    // The distance from the origin at the feet to a top corner. No corner lies farther off, so the
    // sphere encloses the whole box.
    geometry->radius = geometry->box.mMax.getMagnitude();
    // The same mesh is handed over through both of its interfaces.
    geometry->collisionMesh = static_cast<geom::ICollisionMesh*>(mesh.get());
    geometry->collider = static_cast<geom::IVectorCollider*>(mesh.get());
    soldier->setComponent(geom::IID_IGeometry, geometry->asBase());
    // Must follow the change of geometry, so that no collision level cached before it stays in
    // use.
    soldier->mResponsePhysics->setDirtyCollisionLodCache();
    soldier->setAbsolutePosition(at);
    ticks.control(soldier);
    return soldier;
}

void SoldierWorldTest::replayTicks(GWSoldier* soldier, int n) {
    // The replaying mark is set only round these ticks, so later ones run as ordinary ticks again.
    SoldierSetup(soldier).replaying(true);
    ticks.replay(n);
    SoldierSetup(soldier).replaying(false);
}

}  // namespace tarvos::test
