// The AI's drawing kit on the recording renderer and device: ribbons (segments, their cut at 170, the side
// vector, the vertex colour bytes, the eight blocks in turn, the states around each), a bot's waypoints and
// paths, and the AI-mesh display built once from the grid's objects.
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeAIMainParts.h"
#include "tests/game/ai/client/DrawKit.h"
#include "tests/game/ai/path/MapWorld.h"

#include "game/ai/api/BotOrders.h"
#include "game/ai/api/IAIMeshLoader.h"
#include "game/ai/render/AIRenderUtil.h"
#include "core/RefCounted.h"
#include "geom/api/ICollision.h"
#include "platform/mac/D3D8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <list>

namespace tarvos::test::ai_render {
namespace {

using namespace quor::gw::ai;
using quor::tal2::Pos3;
using quor::tal2::Vec3;

// The drawing functions are static and leave their results in a vertex block and in device states,
// so the tests draw something and then read both back from the recording fakes. Ribbons are fed by
// this helper, which lays its points along +x: three points at step 1 give x = 0, 1 and 2. The
// AI-mesh tests run in a world of placed objects, where a hooked loader supplies the meshes, and
// there the display has to be initialised before it draws and cleaned up after each test.
std::list<Pos3> line(int points, float step = 1.0f) {
    std::list<Pos3> list;
    for (int i = 0; i < points; ++i)
        list.emplace_back(step * i, 0.0f, 0.0f);
    return list;
}

// The position is the first three words of a vertex in both layouts read here, the coloured
// ribbon's and the mesh display's with its normal.
Vec3 positionOf(const FakeVertexBlock& block, unsigned int vertex) {
    return Vec3(block.word(vertex, 0), block.word(vertex, 1), block.word(vertex, 2));
}

class AIRenderUtilTest : public ::testing::Test {
protected:
    DrawKit kit;
};

// The last number of the draw call counts triangles, two for each segment. 171 points make 170
// segments and so 340 triangles; 200 points are cut to the same 340. A single point still issues a
// draw, of no triangles, while an empty list issues none.
TEST_F(AIRenderUtilTest, ARibbonHasASegmentPerPairOfPointsUpToOneHundredAndSeventy) {
    struct Case {
        int points;
        const char* draw;  // the draw call, or none
    };
    const Case cases[] = {{0, nullptr}, {1, "drawBlock 4 0 0"}, {2, "drawBlock 4 0 2"}, {171, "drawBlock 4 0 340"},
        {200, "drawBlock 4 0 340"}};
    for (const Case& c : cases) {
        kit.renderer->calls.clear();
        AIRenderUtil::renderAreaLine(line(c.points), 0xFF000000, 0.5f);
        EXPECT_EQ(kit.calls("drawBlock"), c.draw ? std::vector<std::string>{c.draw} : std::vector<std::string>{})
            << c.points;
    }
}

TEST_F(AIRenderUtilTest, ASegmentIsTwoTrianglesAcrossItsDirectionAndEqualPointsGiveNoWidth) {
    // The first pair runs 4 along +z, so its side vector (4, 0, 0) becomes +x and the edges lie at
    // x = -0.5 and 0.5. The second pair is the same point twice: its side is zero and all six
    // vertices fall on that point.
    AIRenderUtil::renderAreaLine({Pos3(0, 1, 0), Pos3(0, 1, 4), Pos3(0, 1, 4)}, 0x80FF4020, 0.5f);
    FakeVertexBlock& block = *kit.boundBlock();
    EXPECT_EQ(block.format, 65u);
    // The cut at 170 segments keeps a ribbon inside its block: 170 times 6 vertices is 1020, which
    // fits in 1024.
    EXPECT_EQ(block.count, 1024u);
    // Along +z the side is (z, 0, -x) normalised: +x, times the half width.
    const Vec3 expected[6] = {{-0.5f, 1, 0}, {0.5f, 1, 0}, {-0.5f, 1, 4}, {0.5f, 1, 0}, {0.5f, 1, 4}, {-0.5f, 1, 4}};
    for (unsigned int v = 0; v < 6; ++v)
        EXPECT_EQ(positionOf(block, v), expected[v]) << v;
    for (unsigned int v = 6; v < 12; ++v)
        EXPECT_EQ(positionOf(block, v), Vec3(0, 1, 4)) << v;
    // 0xAARRGGBB reaches the vertex as the bytes red, green, blue, alpha.
    const unsigned char bytes[4] = {0xFF, 0x40, 0x20, 0x80};
    // A vertex takes 16 bytes, with the colour after the 12 bytes of position. Stored as it is on
    // a little-endian machine, 0x80FF4020 would give 20 40 FF 80, so red and blue have to change
    // places on the way.
    EXPECT_EQ(std::memcmp(block.bytes.data() + 12, bytes, 4), 0);
    // Vertex 11 is the last of the two segments, so the segment without width gets its colour too.
    EXPECT_EQ(std::memcmp(block.bytes.data() + 11 * 16 + 12, bytes, 4), 0);
}

TEST_F(AIRenderUtilTest, RibbonsTakeTheEightBlocksInTurn) {
    // All eight blocks exist before the first ribbon is drawn, so drawing reuses them and makes
    // none of its own.
    ASSERT_EQ(kit.calls("createVertexBlock 2 65 1024").size(), 8u);
    std::vector<FakeVertexBlock*> used;
    for (int i = 0; i < 9; ++i) {
        AIRenderUtil::renderLineStrip(line(2), 0xFFFFFFFF);
        used.push_back(kit.boundBlock());
    }
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(used[i], kit.renderer->vertexBlocks[i].get()) << i;
    // The ninth ribbon comes round to the first block and overwrites what the first ribbon wrote
    // there.
    EXPECT_EQ(used[8], used[0]);
}

TEST_F(AIRenderUtilTest, EachRibbonDrawsFlatInsideItsOwnLevelOfStates) {
    // These three states start at values the ribbon has to change, so both the change and the
    // return to the old value can be seen.
    kit.device.SetRenderState(D3DRS_LIGHTING, 1);
    kit.device.SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    kit.device.SetRenderState(D3DRS_FOGENABLE, 1);
    // Without this the settings made just above would be in the log that is searched for the
    // ribbon's own.
    kit.device.clearLog();
    AIRenderUtil::renderAreaLine(line(3), 0xFFFFFFFF, 0.2f);
    const std::vector<std::string> set = kit.device.log("SetRenderState");
    // The log also holds the calls that restore the states, so each expected setting is searched
    // for and not compared by position. Cull mode 1 is D3DCULL_NONE: a ribbon shows from both
    // sides.
    for (const char* state : {"SetRenderState LIGHTING 0", "SetRenderState CULLMODE 1", "SetRenderState FOGENABLE 0",
             "SetRenderState ZENABLE 1", "SetRenderState ALPHABLENDENABLE 0"})
        EXPECT_NE(std::find(set.begin(), set.end(), state), set.end()) << state;
    const std::vector<std::string> stage = kit.device.log("SetTextureStageState 0 COLOROP");
    ASSERT_FALSE(stage.empty());
    // Operation 2 is D3DTOP_SELECTARG1, which passes one argument through unblended. It has to be
    // the first one set, since the restoring call may follow it in the log.
    EXPECT_EQ(stage.front(), "SetTextureStageState 0 COLOROP 2");
    // Popped: the device has its own states back.
    EXPECT_EQ(kit.device.renderState(D3DRS_LIGHTING), 1u);
    EXPECT_EQ(kit.device.renderState(D3DRS_CULLMODE), DWORD(D3DCULL_CCW));
    EXPECT_EQ(kit.device.renderState(D3DRS_FOGENABLE), 1u);
}

TEST_F(AIRenderUtilTest, WaypointListsWithoutCoordinatesDrawNothing) {
    // Every kind returns the same two coordinates, so whether a ribbon appears depends on the kind
    // alone.
    struct Waypoints : WaypointList {
        explicit Waypoints(int kind) : kind(kind) {}
        int getId() override { return kind; }
        std::list<Pos3> getCoords() override { return {Pos3(0, 0, 0), Pos3(5, 0, 0)}; }
        int kind;
    };
    struct Case {
        int kind;
        bool draws;
    };
    for (const Case c :
        {Case{WPKMoveTo, true}, Case{WPKPatrol, true}, Case{WPKBeachLanding, false}, Case{WPKMoveToBeachLanding, true},
            Case{WPKAltitudeMoveTo, true}, Case{WPKAltitudePatrol, true}, Case{WPKEmpty, false}}) {
        Waypoints waypoints(c.kind);
        FakeBot bot;
        bot.waypoints = &waypoints;
        kit.renderer->calls.clear();
        AIRenderUtil::renderWaypointList(&bot);
        EXPECT_EQ(kit.calls("drawBlock").size(), c.draws ? 1u : 0u) << c.kind;
    }
    // A null bot has to be accepted; the call passes by returning without a crash.
    AIRenderUtil::renderWaypointList(nullptr);
}

TEST_F(AIRenderUtilTest, PathsLieOneUnitOverTheHigherOfWaterAndGround) {
    // At x = 1 the ground at 5 is above the water at 0, so the path lies at 6; at x = 3 the ground
    // is at -3 and the water decides, giving 1.
    kit.terrain->height = [](float x, float) { return x < 2.0f ? 5.0f : -3.0f; };
    kit.terrain->waterLevel = [](float, float) { return 0.0f; };
    const MapPos path[] = {MapPos(1, 0, 7), MapPos(3, 0, 7)};
    AIRenderUtil::renderLocalPath(path, 2, 0xFFFFFFFF);
    FakeVertexBlock& block = *kit.boundBlock();
    EXPECT_FLOAT_EQ(block.word(0, 1), 6.0f);
    // In a segment's six vertices, 0 and 1 belong to its first point and 2 to its second, so
    // vertex 2 carries the height of the other end.
    EXPECT_FLOAT_EQ(block.word(2, 1), 1.0f);
    EXPECT_EQ(kit.calls("drawBlock"), (std::vector<std::string>{"drawBlock 4 0 2"}));
}

TEST_F(AIRenderUtilTest, ABotsPlaceOnItsPathAndItsGoalAreCirclesInTheMiddleOfTheirCells) {
    FakeBot bot;
    bot.localPath = {MapPos(2, 0, 3), MapPos(4, 0, 3)};
    bot.localPathPosition = 1;
    bot.goal = quor::tal2::Pos2(-1.5f, 8.75f);
    // Position 1 picks the second path cell, 4/3, whose middle is 4.5/3.5. The goal is cut to
    // whole numbers toward zero before the half is added: -1.5 becomes -1 and then -0.5, and 8.75
    // becomes 8 and then 8.5.
    AIRenderUtil::renderPathFinding(&bot);
    EXPECT_EQ(kit.drawn("circle"),
        (std::vector<std::string>{"circle 0/1/0 4.5/1/3.5 0.5 ffff00ff", "circle 0/1/0 -0.5/1/8.5 0.5 ff00ffff"}));
}

// The AI-mesh display over a world of real objects with AI meshes.
class AIMeshDisplayTest : public MapWorld {
protected:
    AIMeshDisplayTest() {
        // The hook is a plain function pointer and its lambda can't capture, so the fixture's
        // loader reaches it through this static pointer. Each call hands out a copy of the loader
        // as it is then, so meshes have to be registered before the display is initialised.
        loaderOf() = &loader;
        hook.set([]() -> IAIMeshLoader* { return new FakeAIMeshLoader(*loaderOf()); });
    }
    // The display's state is static and would carry over into the next test. The destructor's body
    // runs before the members go, so the kit is still there for the clean-up.
    ~AIMeshDisplayTest() override { AIRenderUtil::cleanUpAIMeshRendering(); }
    static FakeAIMeshLoader*& loaderOf() {
        static FakeAIMeshLoader* current = nullptr;
        return current;
    }
    // An object at the position whose AI mesh is one triangle.
    void placeWithAIMesh(const Vec3& at) {
        // The count of meshes made so far keeps the template names apart: hut0, hut1 and so on.
        MapTemplate* kind = makeTemplate("hut" + std::to_string(meshes.size()));
        auto* object = place(kind, at, Vec3(0, 0, 0), Vec3(1, 1, 1));
        meshes.push_back(triangleMesh(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0)));
        // The loader's table holds a bare pointer; the reference kept in meshes is what keeps the
        // mesh alive.
        loader.byGeometry[object->getGeometry()] = meshes.back().get();
    }

    DrawKit kit;
    FakeAIMeshLoader loader;
    std::vector<quor::tal2::SmartPtr<quor::tal2::geom::SimpleCollisionMesh>> meshes;
    ScopedSlot<IAIMeshLoader* (*)()> hook{createAIMeshLoader, nullptr};
};

TEST_F(AIMeshDisplayTest, SwitchedOnTwiceItBuildsOnceAndOnAgainItRebuildsFromTheObjectsThen) {
    placeWithAIMesh(Vec3(10, 0, 20));
    AIRenderUtil::initAIMeshRendering();
    AIRenderUtil::initAIMeshRendering();
    EXPECT_EQ(kit.calls("createVertexBlock 1 17"), (std::vector<std::string>{"createVertexBlock 1 17 3"}));
    FakeVertexBlock& block = *kit.renderer->vertexBlocks.back();
    // Carried to the object's place; the normal (c - a) x (b - a) of the flat triangle a, b, c: x cross z.
    EXPECT_EQ(Vec3(block.word(1, 0), block.word(1, 1), block.word(1, 2)), Vec3(10, 0, 21));
    EXPECT_EQ(Vec3(block.word(1, 3), block.word(1, 4), block.word(1, 5)), Vec3(0, -1, 0));

    // The scene's light 0, which the display switches on (a device refuses to enable a light never set).
    D3DLIGHT8 sun{};
    sun.Type = D3DLIGHT_DIRECTIONAL;
    kit.device.SetLight(0, &sun);
    kit.renderer->calls.clear();
    AIRenderUtil::renderAIMeshes();
    EXPECT_EQ(kit.calls("drawBlock"), (std::vector<std::string>{"drawBlock 4 0 1"}));
    const std::vector<std::string> depth = kit.device.log("SetRenderState ZFUNC");
    ASSERT_FALSE(depth.empty());
    EXPECT_EQ(depth.front(), "SetRenderState ZFUNC 4");
    EXPECT_EQ(kit.device.log("LightEnable 0").front(), "LightEnable 0 1");

    // Adding a reference and taking one off the result gives the count as it was; the release that
    // follows undoes the addition.
    const int referencesWhileOn = block.addRef() - 1;
    block.release();
    AIRenderUtil::cleanUpAIMeshRendering();
    EXPECT_FALSE(AIRenderUtil::isAIMeshRenderingOn());
    // Cleaning up gives back exactly one reference, the display's. The fake renderer still holds
    // the block, so it can be read here.
    EXPECT_EQ(block.addRef() - 1, referencesWhileOn - 1);
    block.release();
    kit.renderer->calls.clear();
    AIRenderUtil::renderAIMeshes();
    EXPECT_TRUE(kit.calls("drawBlock").empty());

    placeWithAIMesh(Vec3(30, 0, 0));
    AIRenderUtil::initAIMeshRendering();
    // The rebuild covers both huts, three vertices each. The log was cleared after the first
    // build, so this is the only creation in it.
    EXPECT_EQ(kit.calls("createVertexBlock 1 17"), (std::vector<std::string>{"createVertexBlock 1 17 6"}));
}

// A face that names a vertex its mesh does not have is left out instead of read past the mesh.
class BrokenMesh : public quor::tal2::RefCounted<quor::tal2::geom::ICollisionMesh> {
public:
    void setCollisionLod(unsigned int) override {}
    unsigned int getCollisionLod() override { return 0; }
    unsigned int getNumCollisionLods() override { return 1; }
    unsigned int getVertexCount() override { return 3; }
    const quor::tal2::geom::CollisionVertex* getVertices() override { return vertices; }
    unsigned int getFaceCount() override { return 2; }
    const quor::tal2::geom::CollisionFace* getFaces() override { return faces; }
    quor::tal2::geom::CollisionVertex vertices[3] = {{Vec3(0, 0, 0)}, {Vec3(0, 0, 1)}, {Vec3(1, 0, 0)}};
    // With three vertices the valid indices are 0 to 2, so the 7 makes the first face the broken
    // one. Placing it before the good face shows that the faces after it are still taken.
    quor::tal2::geom::CollisionFace faces[2] = {{{0, 7, 2}, 0}, {{0, 1, 2}, 0}};
};

TEST_F(AIMeshDisplayTest, AFaceNamingAVertexTheMeshDoesNotHaveIsLeftOut) {
    MapTemplate* kind = makeTemplate("broken");
    auto* object = place(kind, Vec3(0, 0, 0), Vec3(0, 0, 0), Vec3(1, 1, 1));
    quor::tal2::SmartPtr<BrokenMesh> mesh{new BrokenMesh()};
    loader.byGeometry[object->getGeometry()] = mesh.get();
    AIRenderUtil::initAIMeshRendering();
    FakeVertexBlock& block = *kit.renderer->vertexBlocks.back();
    // The block is sized from the face count, two faces times three vertices, and does not shrink
    // when a face is left out.
    ASSERT_EQ(block.count, 6u);
    // The good face fills the first three vertices; the slots of the broken one stay zero.
    EXPECT_EQ(Vec3(block.word(1, 0), block.word(1, 1), block.word(1, 2)), Vec3(0, 0, 1));
    EXPECT_EQ(Vec3(block.word(4, 0), block.word(4, 1), block.word(4, 2)), Vec3(0, 0, 0));
}

}  // namespace
}  // namespace tarvos::test::ai_render
