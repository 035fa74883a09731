#include <cmath>
#include <optional>

#include "menu/ClipEffect.h"
#include "menu/ColorEffect.h"
#include "menu/EffectPipe.h"
#include "menu/MotionEffect.h"
#include "menu/PaintData.h"
#include "menu/ValueData.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Nearest the root: keeps the clip the quad carries when it gets there.
class ClipProbe : public Effect {
public:
    bool picturePaint(System& system, int picture, PaintData& data, EffectPipe& link) override {
        seen = data.clipRect ? std::optional<Rectangle>(*data.clipRect) : std::nullopt;
        return Effect::picturePaint(system, picture, data, link);
    }
    std::optional<Rectangle> seen;
};

class Failing : public Effect {
public:
    bool onUpdate(System&, float) override {
        ++updates;
        return answer;
    }
    bool answer = false;
    int updates = 0;
};

class EffectKinds : public Framework {
protected:
    // A white quad at (x, y, w, h) painted through the effects, the first nearest the painting node; every
    // link has the given strength. Answers the quad the System received.
    PaintData paint(std::initializer_list<Effect*> effects, float strength = 1.0f, Rectangle* clip = nullptr,
        Rectangle quad = {{0, 0}, {2, 2}, 0}) {
        data = PaintData();
        data.clipRect = clip;
        const Color white(1, 1, 1, 1);
        const float x = quad.position.x, y = quad.position.y, w = quad.size.x, h = quad.size.y;
        data.vertices[0].set(x, y, 0, white);
        data.vertices[1].set(x + w, y, 0, white);
        data.vertices[2].set(x + w, y + h, 0, white);
        data.vertices[3].set(x, y + h, 0, white);
        std::vector<EffectPipe> links(effects.size() + 1);
        links[0] = EffectPipe();
        auto it = effects.end();
        for (std::size_t i = 1; i < links.size(); ++i) {
            links[i] = EffectPipe(&links[i - 1], *--it, strength);
        }
        system.painted.clear();
        EXPECT_TRUE(links.back().picturePaint(system, 3, data));
        EXPECT_EQ(system.painted.size(), 1u);
        return system.painted.empty() ? PaintData() : system.painted.back().data;
    }
    static void expectColor(const Color& c, float r, float g, float b, float a) {
        EXPECT_FLOAT_EQ(c.red, r);
        EXPECT_FLOAT_EQ(c.green, g);
        EXPECT_FLOAT_EQ(c.blue, b);
        EXPECT_FLOAT_EQ(c.alpha, a);
    }
    static void expectCorners(const PaintData& d, std::initializer_list<Coordinate2> corners) {
        int i = 0;
        for (const Coordinate2& c : corners) {
            EXPECT_NEAR(d.vertices[i].x, c.x, 1e-5f) << i;
            EXPECT_NEAR(d.vertices[i].y, c.y, 1e-5f) << i;
            ++i;
        }
    }
    PaintData data;
};

TEST_F(EffectKinds, ColoursAreSetOrMultipliedTheOuterEffectLast) {
    ColorEffect black(0, 0, 0, 1), red(1, 0, 0, 1);
    for (const Vertex& v : paint({&red, &black}).vertices)
        expectColor(v.color, 0, 0, 0, 1);
    MultiplyColorEffect half(1, 0.5f, 0.5f, 0.5f);
    expectColor(paint({&half}).vertices[2].color, 1, 0.5f, 0.5f, 0.5f);
    expectColor(paint({&half, &half}).vertices[3].color, 1, 0.25f, 0.25f, 0.25f);
    Object* byName = nullptr;
    ASSERT_TRUE(Object::create(system, byName, MultiplyColorEffect::absoluteClass()));
    expectColor(paint({static_cast<Effect*>(byName)}).vertices[0].color, 1, 1, 1, 1);
    Object::destroy(byName);
}

TEST_F(EffectKinds, AnAlphaFadeScalesTheAlphasByTheStrength) {
    AlphaFadeEffect fade;
    for (const Vertex& v : paint({&fade}, 0.0f).vertices)
        expectColor(v.color, 1, 1, 1, 0);
    for (const Vertex& v : paint({&fade}, 0.5f).vertices)
        expectColor(v.color, 1, 1, 1, 0.5f);
}

TEST_F(EffectKinds, AVertexColourLoadedWithOneCornerChangedColoursThatCornerOnly) {
    auto* fresh = new VertexColorEffect();
    fresh->cornerColors[0].red = 0.0f;
    auto* corners = classCast<VertexColorEffect>(reload(fresh));
    ASSERT_NE(corners, nullptr);
    const PaintData d = paint({corners});
    expectColor(d.vertices[0].color, 0, 1, 1, 1);
    for (int i = 1; i < 4; ++i)
        expectColor(d.vertices[i].color, 1, 1, 1, 1);
}

TEST_F(EffectKinds, AMoveShrinksWithTheStrengthAndTakesTheClipAlong) {
    MoveEffect still;
    expectCorners(paint({&still}, 0.0f), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});

    FloatData hundred(100.0f), right(0.0f), down(1.5707963f);
    MoveEffect move;
    move.length = &hundred;
    move.direction = &right;
    ClipProbe probe;
    Rectangle clip{{10, 10}, {50, 50}, 0};
    expectCorners(paint({&move, &probe}, 0.25f, &clip), {{-75, 0}, {-73, 0}, {-73, 2}, {-75, 2}});
    ASSERT_TRUE(probe.seen.has_value());
    EXPECT_FLOAT_EQ(probe.seen->position.x, -65);
    EXPECT_FLOAT_EQ(probe.seen->position.y, 10);
    EXPECT_EQ(data.clipRect, &clip);
    EXPECT_EQ(clip.position.x, 10);

    SinMoveEffect eased;
    eased.length = &hundred;
    eased.direction = &down;
    const struct { float strength, downwards; } cases[] = {{0.0f, 100.0f}, {0.5f, 29.29f}, {1.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(paint({&eased}, c.strength).vertices[0].y, c.downwards, 0.01f) << c.strength;
    EXPECT_EQ(paint({&eased}, 1.0f).vertices[0].y, 0.0f);
}

TEST_F(EffectKinds, ATurnIsAboutTheQuadsCentreOrAFixedPoint) {
    FloatData quarter(1.5707963f), zero(0.0f), one(1.0f);
    RotateEffect turn(&quarter, nullptr);
    expectCorners(paint({&turn}), {{0, 2}, {0, 0}, {2, 0}, {2, 2}});
    RotateEffect byStrength(&zero, &one);
    expectCorners(paint({&byStrength}, 0.0f), {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    RotateAroundCoordinateEffect aroundOrigin;
    aroundOrigin.startAngle = &quarter;
    // (2, 0) about (0, 0): x = cos a * 2, y = -sin a * 2.
    expectCorners(paint({&aroundOrigin}), {{0, 0}, {0, -2}, {2, -2}, {2, 0}});
}

TEST_F(EffectKinds, ClipsReplaceTheClipForTheRestOfTheChainOnly) {
    ClipEffect inner, outer;
    inner.clipRectangle = {{1, 1}, {5, 5}, 0};
    outer.clipRectangle = {{2, 2}, {7, 7}, 0};
    ClipProbe probe;
    Rectangle own{{0, 0}, {9, 9}, 0};
    paint({&inner, &outer, &probe}, 1.0f, &own);
    ASSERT_TRUE(probe.seen.has_value());
    EXPECT_EQ(probe.seen->position.x, 2);
    EXPECT_EQ(probe.seen->size.x, 7);
    EXPECT_EQ(data.clipRect, &own);
    paint({&inner, &probe});
    EXPECT_TRUE(probe.seen.has_value());
    EXPECT_EQ(data.clipRect, nullptr);

    MoveClipEffect wipe;
    wipe.clipRectangle = {{0, 0}, {100, 50}, 0};
    wipe.moveLength = 100;
    paint({&wipe, &probe}, 0.5f);
    ASSERT_TRUE(probe.seen.has_value());
    EXPECT_FLOAT_EQ(probe.seen->position.x, -50);
    EXPECT_FLOAT_EQ(probe.seen->position.y, 0);
    EXPECT_FLOAT_EQ(probe.seen->size.x, 100);
    EXPECT_FLOAT_EQ(probe.seen->size.y, 50);
}

TEST_F(EffectKinds, ASplitAppliesItsSecondEffectFirstAndStopsUpdatingAtAFailure) {
    ColorEffect grey(0.5f, 0.5f, 0.5f, 1);
    MultiplyColorEffect half(0.5f, 0.5f, 0.5f, 0.5f);
    SplitEffect split;
    split.effect1 = &grey;
    split.effect2 = &half;
    expectColor(paint({&split}).vertices[0].color, 0.5f, 0.5f, 0.5f, 1);
    split.effect1 = &half;
    split.effect2 = &grey;
    expectColor(paint({&split}).vertices[0].color, 0.25f, 0.25f, 0.25f, 0.5f);
    split.effect2 = nullptr;
    expectColor(paint({&split}).vertices[0].color, 0.5f, 0.5f, 0.5f, 0.5f);
    split.effect1 = nullptr;
    expectColor(paint({&split}).vertices[0].color, 1, 1, 1, 1);

    Failing first, second;
    split.effect1 = &first;
    split.effect2 = &second;
    EXPECT_FALSE(split.onUpdate(system, 0.1f));
    EXPECT_EQ(second.updates, 0);
    first.answer = true;
    second.answer = true;
    EXPECT_TRUE(split.onUpdate(system, 0.1f));
    EXPECT_EQ(second.updates, 1);
}

}  // namespace
}  // namespace quor::vyne::test
