// The strategic map's debug overlay: the texture it asks for, the colours it paints per map type (bytes
// blue, green, red), a failed lock or an unpainted type leaving the texels alone, and its release.
#include "game/ai/api/InformationType.h"
#include "game/ai/strategic/SAIMap.h"
#include "game/ai/strategic/SAIMapRenderUtil.h"
#include "tests/fakes/CallLog.h"
#include "tests/fakes/FakeRenderWindow.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeStrategicMap.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace quor::gw::ai;
using quor::gw::ai::strategic::SAIMap;
using quor::gw::ai::strategic::SAIMapRendInfo;
using quor::tal2::Pos3;
using quor::tal2::Vec2;
using tarvos::test::ScopedSlot;
namespace util = quor::gw::ai::strategic::SAIMapRenderUtil;
namespace rend = quor::tal2::rend;

using OverlayTexel = std::vector<unsigned char>;

// Paints small strategic maps into fake textures and compares the bytes with the expected colours.
// The fixture points the global renderer, overlay maker and window log at its own fakes, so what
// the render utility creates ends up where a test can inspect it. One helper turns a single record
// into a map that has run a cycle; the other makes a render info for a map, repaints it and
// returns the first texel. Every render info holds a texture, so each path that gets one also
// releases it.
class SAIMapOverlayTest : public ::testing::Test {
protected:
    // A one-square map of side 1 after one cycle over a record of the side at the kinds and temperature, in
    // the map's own grid (what side 1 knows of side 2 is listed there too).
    std::unique_ptr<SAIMap> cycledMap(int side, unsigned int types, float temperature) {
        // The records live as long as the fixture, and a test may call this several times. Without
        // the clear, the record of the previous call would be counted in the next map.
        records.environment.grids[1][0].handles.clear();
        records.place(side, Pos3(1.0f, 0.0f, 1.0f), types, temperature, 1.0f, 1);
        auto map = std::make_unique<SAIMap>(1, 1, 1, Vec2(0.0f, 0.0f), Vec2(10.0f, 10.0f), nullptr);
        map->setCounter(counter);
        // A false result fails here, ahead of colour checks that would only show a puzzling texel.
        EXPECT_TRUE(map->update(&sai, 1.0e6f));
        return map;
    }
    // The first texel after a repaint of the map as the type.
    OverlayTexel painted(const SAIMap& map, int type) {
        SAIMapRendInfo* info = util::createRenderInfo(&map, type);
        // ASSERT_NE needs a function returning void, so a null result is recorded and then handled
        // by an early return. The empty texel it gives back matches no three-byte expectation.
        EXPECT_NE(info, nullptr);
        if (!info)
            return {};
        auto* texture = static_cast<tarvos::test::FakeTexture*>(info->texture);
        // 0x55 is none of the bytes the expected colours use (0, 127, 255), so a texel still
        // holding it was never written.
        texture->level0.assign(texture->level0.size(), 0x55);
        util::update(info);
        // The bytes are copied out before the release, after which the texture must not be relied
        // on.
        OverlayTexel texel(texture->level0.begin(), texture->level0.begin() + 3);
        util::releaseRenderInfo(info);
        return texel;
    }

    tarvos::test::CallLog log;
    ScopedSlot<tarvos::test::CallLog*> logSlot{tarvos::test::FakeWindow::log, &log};
    tarvos::test::FakeRenderer renderer;
    ScopedSlot<rend::IRenderer*> rendererSlot{rend::renderer, &renderer};
    ScopedSlot<decltype(rend::makeOverlayTexture)> overlaySlot{rend::makeOverlayTexture,
        &tarvos::test::FakeOverlayTexture::make};
    tarvos::test::MapRecords records;
    tarvos::test::FakeMapSAI sai{1};
    tarvos::test::SteppedCounter counter;
};

TEST_F(SAIMapOverlayTest, ATexelPerSquareInAnOverlayAtTheCorner) {
    // Three columns by two rows: unequal sides make swapped width and height show up in the
    // texture request below.
    SAIMap map(1, 3, 2, Vec2(0.0f, 0.0f), Vec2(3.0f, 2.0f), nullptr);
    SAIMapRendInfo* info = util::createRenderInfo(&map, strategic::SMRTStatus);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(renderer.calls.back(), "createTexture2D 3 2 1 1 2 ");
    EXPECT_EQ(log.back(), "overlay.make 1 0.800000");
    util::update(info);
    auto* texture = static_cast<tarvos::test::FakeTexture*>(info->texture);
    // Every square Neutral, blue; the rows packed at three bytes a texel.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(OverlayTexel(texture->level0.begin() + 3 * i, texture->level0.begin() + 3 * i + 3),
            (OverlayTexel{255, 0, 0}));
    // Six texels of three bytes fill bytes 0 to 17. If rows were padded to four bytes, the second
    // would start at 12 instead of 9 and its last texel would land on byte 18.
    EXPECT_EQ(texture->level0[18], 0);
    EXPECT_EQ(log.back(), "overlay.draw");
    util::render(info);
    // Still the one lock taken by the update: rendering draws the texture without painting it
    // again.
    EXPECT_EQ(texture->locks, 1);
    // A count of 2 shows that the info holds one share. The extra share keeps the texture alive
    // past the release, so the final count of 0 proves the info gave its own back.
    EXPECT_EQ(texture->addRef(), 2);
    util::releaseRenderInfo(info);
    EXPECT_EQ(log.back(), "overlay.delete");
    EXPECT_EQ(texture->release(), 0);
}

TEST_F(SAIMapOverlayTest, HeatRampOfTemperatures) {
    struct Case {
        float recordTemperature;  // painted as 0.75 of it
        OverlayTexel texel;
    };
    // After the factor 0.75 the painted values are 1, 3, 6 and 75. Red fills first (1 gives half
    // red), then green (3 gives full red and half green), then blue; 6 is already white, and 75
    // stays white instead of wrapping round.
    for (const Case& c : {Case{4.0f / 3.0f, {0, 0, 127}}, Case{4.0f, {0, 127, 255}}, Case{8.0f, {255, 255, 255}},
             Case{100.0f, {255, 255, 255}}}) {
        auto map = cycledMap(1, 1u << ITRadar, c.recordTemperature);
        EXPECT_EQ(painted(*map, strategic::SMRTTemperature), c.texel) << c.recordTemperature;
        EXPECT_EQ(painted(*map, strategic::SMRTStaticTemperature), c.texel) << c.recordTemperature;
    }
}

TEST_F(SAIMapOverlayTest, OtherMapsAndTheirColours) {
    auto hostile = cycledMap(2, 1u << ITGround, 1.0f);  // balance -2, Hostile
    EXPECT_EQ(painted(*hostile, strategic::SMRTBalance), (OverlayTexel{0, 0, 255}));
    EXPECT_EQ(painted(*hostile, strategic::SMRTStatus), (OverlayTexel{0, 0, 255}));
    auto friendly = cycledMap(1, 1u << ITAir, 1.0f);  // balance 1, Owned
    EXPECT_EQ(painted(*friendly, strategic::SMRTBalance), (OverlayTexel{0, 255, 0}));
    EXPECT_EQ(painted(*friendly, strategic::SMRTStatus), (OverlayTexel{0, 255, 0}));
    // This map never runs a cycle, so it shows the starting values. A balance of 0 is neither
    // side's and paints black.
    SAIMap fresh(1, 1, 1, Vec2(0.0f, 0.0f), Vec2(1.0f, 1.0f), nullptr);
    EXPECT_EQ(painted(fresh, strategic::SMRTSecurity), (OverlayTexel{255, 255, 255}));
    EXPECT_EQ(painted(fresh, strategic::SMRTBalance), (OverlayTexel{0, 0, 0}));
    EXPECT_EQ(painted(fresh, strategic::SMRTDynamicTemperature), (OverlayTexel{0, 0, 0}));
    // No painter handles type 8, so the fill from the helper survives.
    EXPECT_EQ(painted(fresh, 8), (OverlayTexel{0x55, 0x55, 0x55}));
}

TEST_F(SAIMapOverlayTest, FailedLockStillDrawsAndRefusedTextureMakesNothing) {
    SAIMap map(1, 1, 1, Vec2(0.0f, 0.0f), Vec2(1.0f, 1.0f), nullptr);
    SAIMapRendInfo* info = util::createRenderInfo(&map, strategic::SMRTStatus);
    ASSERT_NE(info, nullptr);
    auto* texture = static_cast<tarvos::test::FakeTexture*>(info->texture);
    texture->refuseLocks = 1;
    util::update(info);
    // A Neutral square would have put 255 in this byte; 0 shows the refused lock left the texel
    // alone.
    EXPECT_EQ(texture->level0[0], 0);
    EXPECT_EQ(log.back(), "overlay.draw");
    util::releaseRenderInfo(info);

    renderer.refuseTextures = true;
    log.clear();
    EXPECT_EQ(util::createRenderInfo(&map, strategic::SMRTStatus), nullptr);
    // With the texture refused, not even an overlay is made, so the caller has nothing to release.
    EXPECT_TRUE(log.empty());
}

TEST_F(SAIMapOverlayTest, WithoutAnOverlayTheRecordReportsItAndStillPaints) {
    // Stands for an overlay that can't be made, while the renderer still supplies a texture.
    overlaySlot.set(nullptr);
    tarvos::test::DebugCapture capture;
    SAIMap map(1, 1, 1, Vec2(0.0f, 0.0f), Vec2(1.0f, 1.0f), nullptr);
    SAIMapRendInfo* info = util::createRenderInfo(&map, strategic::SMRTStatus);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{"AI::Allocation failed"});
    util::update(info);
    EXPECT_EQ(static_cast<tarvos::test::FakeTexture*>(info->texture)->level0[0], 255);
    // Neither a make nor a draw was logged, so the update has to cope with a record that has no
    // overlay.
    EXPECT_TRUE(log.empty());
    util::releaseRenderInfo(info);
}

}  // namespace
