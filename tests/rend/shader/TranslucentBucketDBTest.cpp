// The translucent items' depth buckets and their sprite batches: the bucket of a key, the order inside and
// across buckets, a twice-linked item that cannot hang the walk; batches per run of one sprite state, back
// to front, bounded by the sprite ring; the sprite vertex (corners, atlas cells, the colour's bytes); the
// frame's states and constants, set around the render-state stack and given back through its restore queue;
// the sprite programs and what a missing one leaves.
#include "rend/shader/SpriteVertices.h"
#include "rend/shader/TranslucentBucketDB.h"
#include "tests/fakes/FakeDeviceTexture.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/rend/states/StatesFixture.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <memory>
#include <tuple>

namespace quor::tal2::rend {
namespace {

using tarvos::test::FakeDeviceTexture;
using tarvos::test::ScopedSlot;

// The keys of the items in the order a walk visits them.
std::vector<float> walked(const TranslucentBuckets& buckets) {
    // Reads the keys without unlinking anything; the buckets hold the same items afterwards until
    // reset().
    std::vector<float> keys;
    buckets.walk([&](SortInfo& item) { keys.push_back(item.mDepth); });
    return keys;
}

// An item as the renderer links it: its key written into it first.
void linkAt(TranslucentBuckets& buckets, SortInfo& item, float key) {
    // The key has to be in the item as well as in the argument, because walked() reads it back
    // from there.
    item.mDepth = key;
    buckets.link(&item, key);
}

TEST(TranslucentBuckets, AKeyPicksItsBucket) {
    TranslucentBuckets buckets;
    buckets.init(1024);
    buckets.init(16);
    ASSERT_EQ(buckets.getBucketCount(), 1024) << "only the first count is taken";
    // A key is cut down to a whole number, 2.9 giving bucket 2, and held within 0 to 1023. NaN and
    // the infinities need a bucket of their own choosing, since converting them to an integer is
    // undefined.
    const std::pair<float, int> cases[] = {{1023.5f, 1023}, {5000.0f, 1023}, {2.9f, 2}, {0.0f, 0}, {-3.0f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0}, {-std::numeric_limits<float>::infinity(), 0}};
    for (const auto& [key, bucket] : cases)
        EXPECT_EQ(buckets.bucketOf(key), bucket) << key;
}

TEST(TranslucentBuckets, TheWalkGoesFromTheFarthestBucketAndNewestFirstAmongEqualKeys) {
    TranslucentBuckets buckets;
    buckets.init(1024);
    SortInfo older{nullptr, sortType(SKSprite), 0}, newer = older, larger = older, far = older, near = older;
    older.mType = newer.mType = sortType(SKSprite);
    // Linked in mixed order. The two 5.5 keys and 5.9 share bucket 5: the larger key goes ahead
    // although it is linked after them, and of the equal keys the one linked last comes first.
    linkAt(buckets, older, 5.5f);
    linkAt(buckets, near, 1.0f);
    linkAt(buckets, newer, 5.5f);
    linkAt(buckets, larger, 5.9f);
    linkAt(buckets, far, 700.0f);
    std::vector<SortInfo*> order;
    buckets.walk([&](SortInfo& item) { order.push_back(&item); });
    EXPECT_EQ(order, (std::vector<SortInfo*>{&far, &larger, &newer, &older, &near}));
    EXPECT_EQ(buckets.getLinkedCount(), 5u);

    // Empties the buckets and the count together; the walk before it left the count at 5.
    buckets.reset();
    EXPECT_TRUE(walked(buckets).empty());
    EXPECT_EQ(buckets.getLinkedCount(), 0u);
}

TEST(TranslucentBuckets, AnItemLinkedTwiceEndsTheWalkInsteadOfHangingIt) {
    struct Case {
        const char* what;
        float first, again;
    };
    // Into a bucket the walk visits earlier (a cycle through heads), and into its own bucket again (a cycle
    // of items alone, which a later link's search would loop in too).
    const Case cases[] = {{"an earlier bucket", 3.0f, 5.0f}, {"its own bucket", 3.0f, 3.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TranslucentBuckets buckets;
        buckets.init(1024);
        // The copies are made before anything is linked, so none of them starts out with another
        // item's links.
        SortInfo a{nullptr, sortType(SKSprite), 0}, b = a, twice = a, later = a;
        linkAt(buckets, a, 3.5f);
        linkAt(buckets, twice, c.first);
        linkAt(buckets, b, 5.2f);
        linkAt(buckets, twice, c.again);
        linkAt(buckets, later, 2.0f);
        // Five links were made, so five visits is the bound. The order is not checked, because
        // linking an item twice has already overwritten its place in the first list.
        EXPECT_LE(walked(buckets).size(), 5u);
    }
}

// Three sprite states, each with a device texture of its own, and the database over the fake renderer, with
// the render-state stack on the recording device inside a frame.
class TranslucentBucketDBTest : public tarvos::test::StatesFixture {
protected:
    TranslucentBucketDBTest() {
        for (int i = 0; i < 3; ++i) {
            // The vector owns the texture and the state below keeps only the raw pointer, so the
            // textures must live as long as the states are drawn.
            textures.emplace_back(new FakeDeviceTexture(mDevice.namedTexture("t" + std::to_string(i))));
            spriteStates[i].mShaderKind = 1;
            spriteStates[i].mTexture = textures.back().get();
            spriteStates[i].mSrcBlend = BMOne;
            spriteStates[i].mDestBlend = BMInvSourceAlpha;
        }
        // Records at the moment of the draw call, as the next batch locks the same vertex block
        // again and may bind another texture.
        mRenderer->onDrawIndexed = [this] { draws.push_back(drawn()); };
    }

    TranslucentBucketDB& database() {
        // Made on first use, so that a test can prepare the renderer, for example to refuse
        // shaders, before the constructor runs.
        if (!db)
            db = std::make_unique<TranslucentBucketDB>(*mRenderer);
        return *db;
    }
    // The first vertex block the database creates; database() must have run before, or at()
    // throws.
    tarvos::test::FakeVertexBlock& spriteVertices() { return *mRenderer->vertexBlocks.at(0); }

    // A sprite at depth z (its key too) in the state.
    SpriteInfo& sprite(float z, int state, int kind = -1) {
        // The buckets keep the address of this element. A deque leaves its elements in place when
        // it grows at the end, where a vector could move them and leave the links dangling.
        SpriteInfo& made = sprites.emplace_back();
        made.mPosition = Vec3(0, 0, z);
        made.mState = &spriteStates[state];
        // The kind belongs to the shared state, so giving one here changes it for the other
        // sprites in that state as well.
        if (kind >= 0)
            spriteStates[state].mShaderKind = kind;
        made.mDepth = z;
        database().linkBucketData2BucketArray(&made, z);
        return made;
    }

    struct Draw {
        std::string texture;        // stage 0's
        std::vector<float> depths;  // each quad's first vertex's z
        bool operator==(const Draw&) const = default;
    };
    Draw drawn() {
        Draw draw{mDevice.textureName(0), {}};
        // The size of the last lock gives the number of quads, as each batch locks just the bytes
        // it writes.
        const unsigned int quads = spriteVertices().lastLockSize / kSpriteQuadBytes;
        for (unsigned int q = 0; q < quads; ++q)
            draw.depths.push_back(spriteVertices().word(4 * q, 2));
        // Four vertices make a quad, so quad 1 starts at vertex 4; word 2 of a vertex is its z.
        return draw;
    }

    std::vector<SmartPtr<FakeDeviceTexture>> textures;
    SpriteStateData spriteStates[3];
    std::deque<SpriteInfo> sprites;
    tarvos::test::FakeRenderView view;
    std::vector<Draw> draws;
    // Declared last and therefore destroyed first, while the sprites, states and textures it
    // points to still exist.
    std::unique_ptr<TranslucentBucketDB> db;
};

TEST_F(TranslucentBucketDBTest, TheDatabaseMakesItsBlocksInClustersOfTheirOwnAndTheSpritePrograms) {
    database();
    // The log holds the calls in order, so this also fixes that each block is made between its own
    // begin and end of a cluster, and that the programs come after all the blocks.
    EXPECT_EQ(mRenderer->calls,
        (std::vector<std::string>{"beginBlockCluster ", "createVertexBlock 18 140353 0", "endBlockCluster",
            "beginBlockCluster ", "createIndexBlock 18 0", "endBlockCluster", "beginBlockCluster ",
            "createVertexBlock 2 1041 0", "endBlockCluster", "beginBlockCluster ", "createIndexBlock 2 0",
            "endBlockCluster", "createVertexShader Shaders/Sprite 1", "createVertexShader Shaders/SpriteFog 1",
            "createVertexShader Shaders/SpriteLighting 1", "createVertexShader Shaders/SpriteUVRot 1",
            "createVertexShader Shaders/SpriteUVRotLighting 1", "createVertexShader Shaders/SpritePointSprite 1"}));
    const char* programs[] = {nullptr, "Shaders/Sprite", "Shaders/SpriteFog", "Shaders/SpriteLighting",
        "Shaders/SpriteUVRot", "Shaders/SpriteUVRotLighting", nullptr, nullptr, "Shaders/SpritePointSprite"};
    // The index is the shader kind. Kinds 0, 6 and 7 have no program, and "none" stands in for
    // null on both sides so that the names can be compared.
    for (int kind = 0; kind < 9; ++kind) {
        auto* program = static_cast<tarvos::test::FakeVertexShader*>(database().getSpriteProgram(kind));
        EXPECT_EQ(program ? program->name : "none", programs[kind] ? programs[kind] : "none") << kind;
    }
}

TEST_F(TranslucentBucketDBTest, WithoutTheSpriteProgramNoSpriteHasOne) {
    // Must come before database(), whose constructor asks for the programs.
    mRenderer->refuseShaders = true;
    tarvos::test::DebugCapture log;
    database();
    // The first refusal ends the requests: the five other programs that would follow are not
    // tried.
    EXPECT_EQ(mRenderer->calls.back(), "createVertexShader Shaders/Sprite 1") << "nothing more is asked for";
    EXPECT_EQ(log.errors(), std::vector<std::string>{"warning  :Shaders/Sprite vertex shader not created"});
    for (int kind = 0; kind < 9; ++kind)
        EXPECT_EQ(database().getSpriteProgram(kind), nullptr) << kind;
}

TEST_F(TranslucentBucketDBTest, AFrameWithNothingLinkedDrawsNothingAndSetsNoState) {
    database();
    // Drops what the constructor logged, so that the empty logs below speak of the draw alone.
    mRenderer->calls.clear();
    mDevice.clearLog();
    database().drawTranslucent(&view);
    EXPECT_TRUE(mRenderer->calls.empty());
    EXPECT_TRUE(mDevice.log().empty());
}

TEST_F(TranslucentBucketDBTest, EachRunOfOneStateIsOneBatchDrawnBackToFront) {
    // Sorted by depth the states run 0, 0, 1, 1, 0, which makes three batches. The sprite at 500
    // cannot join the first batch of its state, because it would then be drawn before the farther
    // ones at 700 and 600.
    sprite(500, 0);
    sprite(900, 0);
    sprite(600, 1);
    sprite(800, 0);
    sprite(700, 1);
    database().drawTranslucent(&view);
    EXPECT_EQ(draws, (std::vector<Draw>{{"t0", {900, 800}}, {"t1", {700, 600}}, {"t0", {500}}}));
    EXPECT_EQ(std::count(mRenderer->calls.begin(), mRenderer->calls.end(), "drawIndexedBlock 4 0 0"), 3);
    // The index values of the last batch: one quad.
    EXPECT_EQ(mRenderer->indexBlocks.at(0)->lastLockSize, 12u);
    // The blend modes have the same numbers as the device's blend values, so the enumerators can
    // be compared directly.
    EXPECT_EQ(mDevice.renderState(D3DRS_SRCBLEND), DWORD(BMOne));
    EXPECT_EQ(mDevice.renderState(D3DRS_DESTBLEND), DWORD(BMInvSourceAlpha));

    // The buckets are empty for the next frame.
    draws.clear();
    database().drawTranslucent(&view);
    EXPECT_TRUE(draws.empty());
}

TEST_F(TranslucentBucketDBTest, ARunLongerThanTheSpriteRingGoesOnInANewBatch) {
    // The keys are 0.1 apart, so about ten sprites share each bucket and the order inside the
    // buckets counts as well.
    for (int i = 0; i < 3000; ++i)
        sprite(100.0f + 0.1f * float(i), 2);
    database().drawTranslucent(&view);
    ASSERT_EQ(draws.size(), 2u);
    // 2978 quads fill one batch and the remaining 22 of the 3000 go into the next.
    EXPECT_EQ(draws[0].depths.size(), 2978u);
    EXPECT_EQ(draws[1].depths.size(), 22u);
    // The split keeps the order: the first batch ends with sprite 22 at about 102.2 and the second
    // begins with sprite 21 at about 102.1.
    EXPECT_GT(draws[0].depths.back(), draws[1].depths.front());
    // The second batch counts its index values from 0 again.
    std::vector<std::uint16_t> first(6);
    std::memcpy(first.data(), mRenderer->indexBlocks.at(0)->bytes.data(), 12);
    // Two triangles that share the diagonal from corner 0 to corner 2. Starting from 0 shows that
    // the indices count from the batch's own first vertex.
    EXPECT_EQ(first, (std::vector<std::uint16_t>{0, 1, 2, 0, 2, 3}));
}

TEST_F(TranslucentBucketDBTest, PointSpritesAreNotDrawn) {
    // Kind 8 does have a program, so the sprite is not left out for want of one; the nearer sprite
    // of another state is still drawn.
    sprite(300, 0, 8);
    sprite(200, 1);
    database().drawTranslucent(&view);
    EXPECT_EQ(draws, (std::vector<Draw>{{"t1", {200}}}));
}

TEST_F(TranslucentBucketDBTest, AFailedLockIsReportedAndTheBatchDrawnAnyway) {
    // The vertex block has to exist before its lock can be refused.
    database();
    spriteVertices().refuseLock = true;
    tarvos::test::DebugCapture log;
    sprite(300, 0);
    database().drawTranslucent(&view);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Translucency sorter failed to lock dynamic vertex buffer!!"});
    // Only the number of draws is checked, since with the lock refused the batch wrote no vertices
    // to read back.
    EXPECT_EQ(draws.size(), 1u);
}

TEST_F(TranslucentBucketDBTest, TheFrameSetsTheSpriteStatesAndConstants) {
    view.look(Vec3(1, 2, 3), Vec3(0, 0, 1));
    // These are globals shared with other tests; the slots put the old values back when the test
    // ends, even if an assertion fails.
    ScopedSlot<bool> fog{spriteVertexFogEnabled, true};
    ScopedSlot<Vec2> range{spriteFogRange, Vec2(100.0f, 300.0f)};
    sprite(300, 0);
    database().drawTranslucent(&view);
    // Both faces are drawn, depth is not written, and the alpha test drops texels whose alpha is
    // 0.
    const std::pair<D3DRENDERSTATETYPE, DWORD> frameStates[] = {{D3DRS_CULLMODE, D3DCULL_NONE},
        {D3DRS_ALPHABLENDENABLE, 1}, {D3DRS_ZWRITEENABLE, 0}, {D3DRS_ALPHAFUNC, D3DCMP_GREATER}, {D3DRS_ALPHAREF, 0},
        {D3DRS_ALPHATESTENABLE, 1}};
    for (const auto& [state, value] : frameStates)
        EXPECT_EQ(mDevice.renderState(state), value) << state;
    EXPECT_EQ(mDevice.stageState(0, D3DTSS_COLOROP), DWORD(D3DTOP_MODULATE));
    EXPECT_EQ(mDevice.stageState(0, D3DTSS_ALPHAOP), DWORD(D3DTOP_MODULATE));
    EXPECT_EQ(mDevice.stageState(1, D3DTSS_COLOROP), DWORD(D3DTOP_DISABLE)) << "no second texture";

    const Mat4& v = view.getViewMatrix();
    // Registers 0 to 3 hold the view matrix transposed: register 0 takes v(0, 0), v(1, 0), v(2, 0)
    // and v(3, 0), so a program can get each result component with one dot product.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_FLOAT_EQ(mDevice.constant(DWORD(row))[column], v(column, row)) << row << column;
    using Words = std::array<float, 4>;
    EXPECT_EQ(mDevice.constant(8), (Words{0, 1, 0, 0.5f}));
    // The eye position given to look(), with 1 as its fourth component.
    EXPECT_EQ(mDevice.constant(9), (Words{1, 2, 3, 1}));
    // Fog start and end, then the reciprocal of their distance, 1 / (300 - 100), which spares the
    // program a division.
    EXPECT_EQ(mDevice.constant(10), (Words{100, 300, 1.0f / 200.0f, 255}));
}

TEST_F(TranslucentBucketDBTest, AStatesConstantsAndSecondTextureReachTheDevice) {
    const Vec4 constants[5] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}};
    SmartPtr<FakeDeviceTexture> detail(new FakeDeviceTexture(mDevice.namedTexture("detail")));
    const SpriteSecondTexture second{Vec4(0.5f, 0.25f, 0, 1), detail.get()};
    // The state keeps pointers to these locals, so they must stay alive until the draw has passed.
    spriteStates[0].mConstants = constants;
    spriteStates[0].mSecondTexture = &second;
    sprite(300, 0);
    database().drawTranslucent(&view);
    using Words = std::array<float, 4>;
    // The five vectors go to registers 17 to 21 in order; checking the first and the last shows
    // both ends of the range.
    EXPECT_EQ(mDevice.constant(17), (Words{1, 2, 3, 4}));
    EXPECT_EQ(mDevice.constant(21), (Words{17, 18, 19, 20}));
    EXPECT_EQ(mDevice.constant(26), (Words{0.5f, 0.25f, 0, 1}));
    EXPECT_EQ(mDevice.textureName(1), "detail");
    EXPECT_EQ(mDevice.stageState(1, D3DTSS_COLOROP), DWORD(D3DTOP_MODULATE));
    // Selecting the current value hands on the alpha of stage 0 unchanged, so the second texture
    // affects colour only.
    EXPECT_EQ(mDevice.stageState(1, D3DTSS_ALPHAOP), DWORD(D3DTOP_SELECTARG1));
    EXPECT_EQ(mDevice.stageState(1, D3DTSS_ALPHAARG1), DWORD(D3DTA_CURRENT));
}

TEST_F(TranslucentBucketDBTest, EachBatchDrawsWithItsOwnStatesWhateverTheBatchBeforeSet) {
    SmartPtr<FakeDeviceTexture> detail(new FakeDeviceTexture(mDevice.namedTexture("detail")));
    const SpriteSecondTexture second{Vec4(0.5f, 0.25f, 0, 1), detail.get()};
    spriteStates[0].mSecondTexture = &second;
    spriteStates[1].mSrcBlend = BMSourceAlpha;
    spriteStates[1].mDestBlend = BMOne;
    // States 1 and 2 now differ only in their blend modes, which shows that a shared texture
    // neither joins their batches nor keeps the blend from being set.
    spriteStates[2].mTexture = spriteStates[1].mTexture;
    struct Seen {
        std::string texture0;
        DWORD stage1, source, destination;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    // Replaces the fixture's recorder, so draws stays empty in this test.
    mRenderer->onDrawIndexed = [&] {
        seen.push_back({mDevice.textureName(0), mDevice.stageState(1, D3DTSS_COLOROP),
            mDevice.renderState(D3DRS_SRCBLEND), mDevice.renderState(D3DRS_DESTBLEND)});
    };
    // The second texture goes on, off, off and on again along this order: the batch after state 0
    // has to switch stage 1 off itself, and the last one has to switch it back on.
    sprite(900, 0);
    sprite(800, 1);
    sprite(700, 2);
    sprite(600, 0);
    database().drawTranslucent(&view);
    const DWORD modulate = D3DTOP_MODULATE, disable = D3DTOP_DISABLE;
    EXPECT_EQ(seen,
        (std::vector<Seen>{{"t0", modulate, D3DBLEND_ONE, D3DBLEND_INVSRCALPHA},
            {"t1", disable, D3DBLEND_SRCALPHA, D3DBLEND_ONE}, {"t1", disable, D3DBLEND_ONE, D3DBLEND_INVSRCALPHA},
            {"t0", modulate, D3DBLEND_ONE, D3DBLEND_INVSRCALPHA}}));

    // The next pass starts over, whatever stood on the device in between.
    States::setTextureIM(0, nullptr);
    seen.clear();
    // The pass before ended on this same state. If the new pass took t0 as still bound, it would
    // draw with the null texture set in between.
    sprite(500, 0);
    database().drawTranslucent(&view);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].texture0, "t0");
}

TEST_F(TranslucentBucketDBTest, ThePassLeavesTheStacksOwnStatesToComeBackAtTheNextApplyStack) {
    SmartPtr<FakeDeviceTexture> wall(new FakeDeviceTexture(mDevice.namedTexture("wall")));
    // A level of its own, with values that differ from those of the sprite pass, so that a state
    // not given back would show.
    States::push();
    States::setCullMode(CMClockwise);
    States::setDepthWriteEnable(true);
    States::setAlphaTestEnable(false);
    States::setAlphaTestFunc(DSFLessEqual);
    States::setAlphaTestRef(7);
    States::setBlendMode(BMSourceAlpha, BMOne);
    States::setTexture(0, wall.get());
    States::setColorCombine(0, TCOSelectArg1, kTextureArgDiffuse, kTextureArgCurrent);
    States::setColorCombine(1, TCOAdd, kTextureArgTexture, kTextureArgCurrent);
    // The device states of those, as the level left them.
    const std::pair<D3DRENDERSTATETYPE, DWORD> deviceStates[] = {{D3DRS_CULLMODE, D3DCULL_CW}, {D3DRS_ZWRITEENABLE, 1},
        {D3DRS_ALPHATESTENABLE, 0}, {D3DRS_ALPHAFUNC, D3DCMP_LESSEQUAL}, {D3DRS_ALPHAREF, 7},
        {D3DRS_ALPHABLENDENABLE, 0}, {D3DRS_SRCBLEND, D3DBLEND_SRCALPHA}, {D3DRS_DESTBLEND, D3DBLEND_ONE}};
    const std::tuple<DWORD, D3DTEXTURESTAGESTATETYPE, DWORD> stageStates[] = {{0, D3DTSS_COLOROP, D3DTOP_SELECTARG1},
        {0, D3DTSS_COLORARG1, D3DTA_DIFFUSE}, {1, D3DTSS_COLOROP, D3DTOP_ADD}};
    // The same checks run before the pass and after applyStack(), so being restored means just the
    // values seen at the start. Alpha blending is among them although this level never sets it:
    // the pass turns it on, and it too must go back to 0.
    auto expectTheLevels = [&](const char* when) {
        SCOPED_TRACE(when);
        for (const auto& [state, value] : deviceStates)
            EXPECT_EQ(mDevice.renderState(state), value) << state;
        for (const auto& [stage, type, value] : stageStates)
            EXPECT_EQ(mDevice.stageState(stage, type), value) << stage << " " << type;
        EXPECT_EQ(mDevice.textureName(0), "wall");
    };
    expectTheLevels("before the pass");

    sprite(300, 0);
    database().drawTranslucent(&view);
    // The pass only queues its restores, so the device keeps the sprites' states until the stack
    // is applied.
    EXPECT_EQ(mDevice.renderState(D3DRS_CULLMODE), DWORD(D3DCULL_NONE)) << "the sprites' own until then";
    EXPECT_EQ(mDevice.textureName(0), "t0");
    EXPECT_EQ(States::restoresQueued(), 23u);
    // The nine setter calls above account for these nine records.
    EXPECT_EQ(States::topStack().setCount, 9u) << "the pass records nothing on the level";
    mDevice.clearLog();
    // Works off the queued restores and brings the device back to what the levels hold.
    States::applyStack();
    expectTheLevels("after the next applyStack");
    EXPECT_EQ(States::getVertexShader(), nullptr) << "no level set a vertex shader";
    States::pop();
}

// Float word w of vertex v of a written quad.
float word(const unsigned char* quad, int v, int w) {
    float value;
    // Copied rather than cast, as a byte buffer promises no alignment for floats. Words 0 to 2 are
    // the position, word 3 the colour, 4 and 5 the corner's offset, 6 and 7 sine and cosine, and 8
    // to 10 the texture coordinates.
    std::memcpy(&value, quad + v * kSpriteVertexBytes + 4 * w, 4);
    return value;
}

TEST(SpriteVertices, CornersRotationTextureAndTheColoursBytes) {
    SpriteInfo sprite;
    sprite.mPosition = Vec3(1, 2, 3);
    sprite.mRotation = 0.5f;
    sprite.mColor = 0xFF804020;
    sprite.mWidth = 2;
    sprite.mHeight = 3;
    sprite.mAnimationPosition = 0.25f;
    struct Case {
        int kind;
        float offsets[4][2];
    };
    // Types 4 and 5 stand the quad on its base.
    const Case cases[] = {{1, {{-2, 3}, {2, 3}, {2, -3}, {-2, -3}}},
        {4, {{-2, 6}, {2, 6}, {2, -0.0001f}, {-2, -0.0001f}}}, {5, {{-2, 6}, {2, 6}, {2, -0.0001f}, {-2, -0.0001f}}}};
    // The corners go round the quad in the order that the indices 0, 1, 2, 0, 2, 3 expect.
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Case& c : cases) {
        unsigned char quad[kSpriteQuadBytes];
        writeSpriteQuad(sprite, c.kind, 0.0f, quad);
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " vertex " << v);
            // All four vertices carry the sprite's own position; only the offsets tell the corners
            // apart.
            EXPECT_EQ(word(quad, v, 0), 1.0f);
            EXPECT_EQ(word(quad, v, 2), 3.0f);
            const unsigned char* colour = quad + v * kSpriteVertexBytes + 12;
            // The highest byte comes first in memory. On a little-endian machine a plain copy of
            // the colour would give 20 40 80 FF instead.
            EXPECT_EQ(std::vector<unsigned char>(colour, colour + 4),
                (std::vector<unsigned char>{0xFF, 0x80, 0x40, 0x20}));
            EXPECT_EQ(word(quad, v, 4), c.offsets[v][0]);
            EXPECT_EQ(word(quad, v, 5), c.offsets[v][1]);
            // The rotation is handed on and not applied: the offsets above are those of an
            // unturned quad.
            EXPECT_FLOAT_EQ(word(quad, v, 6), std::sin(0.5f));
            EXPECT_FLOAT_EQ(word(quad, v, 7), std::cos(0.5f));
            EXPECT_EQ(word(quad, v, 8), uv[v][0]);
            EXPECT_EQ(word(quad, v, 9), uv[v][1]);
            EXPECT_EQ(word(quad, v, 10), 0.25f) << "without an atlas the phase";
        }
    }
}

TEST(SpriteVertices, ABatchsQuadsAreEachSpritesOwnInTurn) {
    // Sprites that differ in every field the quad takes, with and without an atlas.
    SpriteInfo sprites[3];
    for (int i = 0; i < 3; ++i) {
        sprites[i].mPosition = Vec3(float(i), float(2 * i), float(3 * i));
        sprites[i].mColor = 0x11223344u * unsigned(i + 1);
        sprites[i].mWidth = 0.5f + float(i);
        sprites[i].mHeight = 1.5f + float(i);
        sprites[i].mAnimationPosition = 0.3f * float(i + 1);
    }
    // Only the middle sprite has an atlas, so one batch has to switch between both ways of writing
    // texture coordinates.
    sprites[1].mFramesPerRow = 4;
    sprites[1].mFrameStep = 0.25f;
    SpriteInfo* batch[] = {&sprites[0], &sprites[1], &sprites[2]};
    // No angle has these pairs (0.1 and 0.9 squared do not add up to 1), so a writer that computed
    // them from the sprite's rotation would be noticed.
    const float sines[] = {0.1f, 0.2f, 0.3f}, cosines[] = {0.9f, 0.8f, 0.7f};
    for (int kind : {1, 4}) {
        std::vector<unsigned char> written(3 * kSpriteQuadBytes), each(3 * kSpriteQuadBytes);
        writeSpriteQuads(batch, sines, cosines, 3, kind, 0.125f, written.data());
        for (int i = 0; i < 3; ++i)
            writeSpriteQuad(sprites[i], kind, 0.125f, {sines[i], cosines[i]}, each.data() + i * kSpriteQuadBytes);
        EXPECT_EQ(written, each) << "kind " << kind;
    }
}

TEST(SpriteVertices, TheRotationsSineAndCosineAreTheLibrarysOverTheWholeClamp) {
    // Every quarter turn's sign and swap, the ends of the clamp, and steps that fall on no round angle.
    int worst = 0;
    for (int i = -100000; i <= 100000; ++i) {
        // The small extra takes the sign of i. At i = 100000 the remainder is 5 and the angle
        // about 1000.0005, which is why the range is checked next.
        const float angle = float(i) * 0.01f + (i % 7) * 1e-4f;
        if (angle < -1000.0f || angle > 1000.0f)
            continue;
        const SineCosine ours = spriteSineCosine(angle);
        // The reference is computed in double from the already rounded float angle, so the
        // rounding of the angle is not counted as an error.
        const double sine = std::sin(double(angle)), cosine = std::cos(double(angle));
        const bool near = std::abs(ours.sine - sine) <= 1.2e-7 && std::abs(ours.cosine - cosine) <= 1.2e-7;
        EXPECT_TRUE(near) << angle << ": " << ours.sine << " " << ours.cosine;
        // Counts the misses and stops at the sixth, so that a broken routine does not report some
        // 200,000 angles.
        if (!near && ++worst > 5)
            break;
    }
    // NaN has to survive the clamp and not come out as the sine of one of its ends.
    EXPECT_TRUE(std::isnan(spriteSineCosine(std::numeric_limits<float>::quiet_NaN()).sine));
}

TEST(SpriteVertices, ABatchsTurnsAreEachAnglesOwnBitForBit) {
    // Whole vectors of angles and the rest after them give what one angle gives, whatever the machine's width.
    std::vector<float> angles;
    // 37 and 21 share no factor, so the remainders take each value from 0 to 20 once: the angles
    // are shuffled over about -973 to 973, inside the clamp.
    for (int i = 0; i < 21; ++i)
        angles.push_back(float(i * 37 % 21 - 10) * 97.3f + 0.001f * float(i));
    angles[5] = 1000.0f;
    angles[6] = -1000.0f;
    // With four lanes, for example, 1 and 3 are remainder only, 4 and 8 whole vectors, and 13 and
    // 21 both; 0 must be accepted too.
    for (unsigned int count : {0u, 1u, 3u, 4u, 8u, 13u, 21u}) {
        // 9 cannot be a sine or cosine, so an element left unwritten fails the comparison.
        std::vector<float> sines(count, 9.0f), cosines(count, 9.0f);
        spriteSineCosines(angles.data(), sines.data(), cosines.data(), count);
        for (unsigned int i = 0; i < count; ++i) {
            const SineCosine one = spriteSineCosine(angles[i]);
            // Comparing the bits also tells 0 from -0, which compare equal as floats.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(sines[i]), std::bit_cast<std::uint32_t>(one.sine))
                << count << " " << i;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(cosines[i]), std::bit_cast<std::uint32_t>(one.cosine))
                << count << " " << i;
        }
    }
}

TEST(SpriteVertices, AnAtlasPhasePicksItsCell) {
    struct Case {
        float phase;
        unsigned int column, row;
    };
    // The fraction picks the column and the whole part the row: 1.5 gives column 0.5 * 4 = 2 in
    // row 1. Phase 4.0, past the last row, and the negative phase both give the first cell.
    const Case cases[] = {{0.3f, 1, 0}, {1.5f, 2, 1}, {4.0f, 0, 0}, {-1.0f, 0, 0}, {3.99f, 3, 3}};
    for (const Case& c : cases) {
        const AtlasCell cell = atlasCell(4, c.phase);
        EXPECT_EQ(cell.column, c.column) << c.phase;
        EXPECT_EQ(cell.row, c.row) << c.phase;
    }
    // The origin steps by the batch head's cell size, the side is the sprite's own; the third coordinate 0.
    SpriteInfo sprite;
    sprite.mFramesPerRow = 4;
    sprite.mFrameStep = 0.2f;
    sprite.mAnimationPosition = 1.5f;
    unsigned char quad[kSpriteQuadBytes];
    // Phase 1.5 is cell (2, 1), so with a step of 0.25 the origin is (0.5, 0.25); the opposite
    // corner adds the sprite's 0.2 and lies at (0.7, 0.45).
    writeSpriteQuad(sprite, 1, 0.25f, quad);
    EXPECT_FLOAT_EQ(word(quad, 0, 8), 0.5f);
    EXPECT_FLOAT_EQ(word(quad, 0, 9), 0.25f);
    EXPECT_FLOAT_EQ(word(quad, 2, 8), 0.7f);
    EXPECT_FLOAT_EQ(word(quad, 2, 9), 0.45f);
    EXPECT_EQ(word(quad, 1, 10), 0.0f);
}

}  // namespace
}  // namespace quor::tal2::rend
