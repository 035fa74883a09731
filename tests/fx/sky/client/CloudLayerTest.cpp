// Cloud layers: the texture matrix (scale, scroll position, speed), the blend factors and the saved lines.
#include "tests/fx/sky/client/SkyFixture.h"

namespace tarvos::test {
namespace {

// Console lines change one cloud layer, and the tests read the result back through its getters,
// its texture matrix or its saved text. The constructor runs Sky.initSky and then Sky.addCloud, so
// cloud_0 is the current layer when a test body starts. The helpers ask the sky for the current
// layer at each call, so after another Sky.addCloud they read the new layer.
class CloudLayerTest : public SkyFixture {
protected:
    CloudLayerTest() {
        run("Sky.initSky");
        run("Sky.addCloud");
    }
    fx::CloudLayer& layer() { return *sky->currentCloud(); }
    Vec2 position() { return Vec2(layer().getTexMatrix()(2, 0), layer().getTexMatrix()(2, 1)); }
    // Where the texture matrix takes the coordinate (u, v).
    Vec2 mapped(float u, float v) {
        // The coordinate counts as the row vector (u, v, 1), so row 2 is added after the scaling:
        // scale 2 and position (0.5, 0.25) take (1, 1) to (2.5, 2.25).
        const Mat4& m = layer().getTexMatrix();
        return Vec2(u * m(0, 0) + v * m(1, 0) + m(2, 0), u * m(0, 1) + v * m(1, 1) + m(2, 1));
    }
    std::string saved() {
        std::ostringstream out;
        layer().save(out);
        return out.str();
    }
};

TEST_F(CloudLayerTest, ANewLayerSavesItsSixLines) {
    EXPECT_EQ(saved(),
        "Cloud.setName cloud_0\nCloud.setSrcBlend BMSourceAlpha\nCloud.setDstBlend BMInvSourceAlpha\n"
        "Cloud.setTexScale\t1\nCloud.setSpeed 0 0\nCloud.setHeight 2500\n");
    EXPECT_EQ(run("Cloud.getTexScale"), "1");
}

TEST_F(CloudLayerTest, TheTextureScrollsByItsSpeedAndANewScaleTakesItBackToTheStart) {
    run("Cloud.setSpeed 0.01 0.02");
    // A hundred steps of 0.1 make 10 seconds, so the speeds give 0.1 and 0.2; the tolerance allows
    // for the rounding of the summed steps.
    for (int i = 0; i < 100; ++i)
        sky->update(0.1f);
    EXPECT_NEAR(position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(position().y, 0.2f, 1e-5f);
    run("Cloud.setTexScale 4");
    EXPECT_EQ(position(), Vec2(0, 0));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(layer().getTexMatrix()(i, i), 4.0f) << i;
    EXPECT_EQ(layer().getSpeed(), Vec3(0.01f, 0.02f, 0.0f));
}

TEST_F(CloudLayerTest, AScrollPositionShiftsTheScaledCoordinates) {
    run("Cloud.setTexScale 2");
    run("Cloud.setTexPos 0.5 0.25");
    EXPECT_EQ(mapped(1, 1), Vec2(2.5f, 2.25f));
}

TEST_F(CloudLayerTest, BlendFactorsAreModeWordsAndOtherValuesBecomeZero) {
    run("Cloud.setSrcBlend bminvsourcealpha");
    EXPECT_EQ(layer().getSrcBlend(), rend::BMInvSourceAlpha);
    run("Cloud.setDstBlend BMOne");
    EXPECT_EQ(layer().getDstBlend(), rend::BMOne);
    // A word that names no mode is refused and keeps the factor.
    EXPECT_TRUE(refused("Cloud.setSrcBlend BMSomething"));
    EXPECT_TRUE(refused("Cloud.setDstBlend 5"));
    EXPECT_EQ(layer().getSrcBlend(), rend::BMInvSourceAlpha);
    EXPECT_EQ(layer().getDstBlend(), rend::BMOne);
    // Unlike a refused word, which keeps the factor, a bad value passed in code replaces it with
    // BMZero.
    for (int value : {0, 12, -1}) {
        layer().setSrcBlend(static_cast<rend::BlendMode>(value));
        EXPECT_EQ(layer().getSrcBlend(), rend::BMZero) << value;
    }
}

TEST_F(CloudLayerTest, TheSpeedLineCarriesTwoComponentsThatReadBack) {
    layer().setSpeed(3, 1);
    EXPECT_NE(saved().find("\nCloud.setSpeed 3 1\n"), std::string::npos);
    run("Cloud.setSpeed 0.1 1234.5677");
    run("Sky.addCloud");
    // The older layer's lines are run while the newer one is current, so they land on that one.
    // Six digits would turn 1234.5677 into 1234.57 and fail the comparison.
    std::ostringstream older;
    sky->firstCloud()->next()->save(older);
    runAll(older.str());
    EXPECT_EQ(layer().getSpeed(), Vec3(0.1f, 1234.5677f, 0.0f));
}

TEST_F(CloudLayerTest, ALayersOwnHeightHoldsUntilAnOffsetChanges) {
    run("Cloud.setHeight 100");
    EXPECT_EQ(layer().getHeight(), 100.0f);
    run("Sky.addCloud");
    run("Sky.removeCloud");
    EXPECT_EQ(layer().getHeight(), 100.0f);
    // 333 is already the default distance: the call itself puts the heights back, even without a
    // new value.
    run("Sky.changeOfsCloudDist 333");
    EXPECT_EQ(layer().getHeight(), 2500.0f);
    run("Cloud.setHeight 100");
    run("Sky.changeOfsCloudHeight 2000");
    EXPECT_EQ(layer().getHeight(), 2000.0f);
}

}  // namespace
}  // namespace tarvos::test
