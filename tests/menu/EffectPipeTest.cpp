#include "menu/Effect.h"
#include "menu/EffectPipe.h"
#include "tests/menu/Framework.h"

namespace quor::vyne::test {
namespace {

// Colours every corner and counts its calls.
class TintEffect : public Effect {
public:
    explicit TintEffect(float red) : mRed(red) {}
    bool charPaint(System& system, int character, int font, int index, PaintData& data, EffectPipe& link) override {
        ++calls;
        lastIndex = index;
        for (Vertex& v : data.vertices)
            v.color.red = mRed;
        return Effect::charPaint(system, character, font, index, data, link);
    }
    int calls = 0;
    int lastIndex = -1;

private:
    float mRed;
};

class Pipes : public Framework {
protected:
    PaintData quad() {
        PaintData data;
        for (Vertex& v : data.vertices)
            v.set(1, 2, 3, Color(0.25f, 0.5f, 0.75f, 1));
        return data;
    }
};

TEST_F(Pipes, TheRootAloneHandsTheUntouchedQuadToTheSystemAndAnswersForIt) {
    for (bool answer : {true, false}) {
        system.painted.clear();
        system.paintAnswer = answer;
        EffectPipe root;
        PaintData data = quad();
        EXPECT_EQ(root.charPaint(system, 'A', 2, 0, data), answer);
        EXPECT_EQ(root.picturePaint(system, 9, data), answer);
        ASSERT_EQ(system.painted.size(), 2u);
        EXPECT_EQ(system.painted[0].handle, 'A');
        EXPECT_EQ(system.painted[0].font, 2);
        EXPECT_TRUE(system.painted[1].picture);
        EXPECT_EQ(system.painted[1].handle, 9);
        EXPECT_EQ(system.painted[0].data.vertices[2].color.blue, 0.75f);
        EXPECT_EQ(system.painted[0].data.sourceBlend, 7);
    }
    system.paintAnswer = true;
    PaintData data = quad();
    EXPECT_TRUE(EffectPipe::charPaint(system, nullptr, 'B', 0, 0, data)) << "no link is the end of the chain";
}

TEST_F(Pipes, LinksWithoutAnEffectArePassedOver) {
    TintEffect tint(0.5f);
    EffectPipe root;
    EffectPipe middle(&root, &tint, 0.5f);
    EffectPipe top(&middle, nullptr, 1);
    PaintData data = quad();
    EXPECT_TRUE(top.charPaint(system, 'x', 0, 4, data));
    EXPECT_EQ(tint.calls, 1);
    EXPECT_EQ(tint.lastIndex, 4);
    ASSERT_EQ(system.painted.size(), 1u);
    EXPECT_EQ(system.painted[0].data.vertices[0].color.red, 0.5f);
}

TEST_F(Pipes, TheEffectNearerTheRootChangesTheQuadLast) {
    TintEffect outer(0.1f);
    TintEffect inner(0.9f);
    EffectPipe root;
    EffectPipe outerLink(&root, &outer, 1);
    EffectPipe innerLink(&outerLink, &inner, 1);
    PaintData data = quad();
    innerLink.charPaint(system, 'x', 0, 0, data);
    ASSERT_EQ(system.painted.size(), 1u);
    EXPECT_EQ(system.painted[0].data.vertices[3].color.red, 0.1f);
}

TEST_F(Pipes, ALinkCopiesTheTransitionAndEnableValuesOfTheCurrentOne) {
    EffectPipe root;
    root.transitionDirection = -1;
    root.transitionValue = 0.5f;
    root.enableDirection = 3;
    root.enableValue = 2.5f;
    EffectPipe link(&root, nullptr, 0.25f);
    EXPECT_EQ(link.next, &root);
    EXPECT_EQ(link.transitionDirection, -1);
    EXPECT_EQ(link.transitionValue, 0.5f);
    EXPECT_EQ(link.enableDirection, 3);
    EXPECT_EQ(link.enableValue, 2.5f);
    EXPECT_EQ(link.effectValue, 0.25f);
    EffectPipe fresh;
    EXPECT_EQ(fresh.transitionValue, 1);
    EXPECT_EQ(fresh.effectValue, 1);
}

TEST_F(Pipes, ABlendFuncEffectByClassNameSetsTheDefaultBlendFunctions) {
    Object* made = nullptr;
    ASSERT_TRUE(Object::create(system, made, RuntimeClass::findClass("quor::vyne::BlendFuncEffect")));
    auto* blend = classCast<BlendFuncEffect>(made);
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->sourceBlendFunc(), 7);
    EXPECT_EQ(blend->destinationBlendFunc(), 8);
    EffectPipe root;
    EffectPipe link(&root, blend, 1);
    PaintData data = quad();
    data.sourceBlend = 2;
    data.destinationBlend = 1;
    link.picturePaint(system, 3, data);
    ASSERT_EQ(system.painted.size(), 1u);
    EXPECT_EQ(system.painted[0].data.sourceBlend, 7);
    EXPECT_EQ(system.painted[0].data.destinationBlend, 8);
    Object::clear(system, made);
}

// Writes itself as a BlendFuncEffect (its class) with the blend functions it is built with.
class PresetBlend : public BlendFuncEffect {
public:
    PresetBlend(int source, int destination) : mSource(source), mDestination(destination) {}
    bool onStream(System& system, Stream& stream) override {
        return stream.streamInt(mSource, "Source blend func") &&
               stream.streamInt(mDestination, "Destination blend func");
    }

private:
    int mSource, mDestination;
};

TEST_F(Pipes, ABlendFuncEffectReadsItsFunctionsFromAMenuFile) {
    auto* read = classCast<BlendFuncEffect>(reload(new PresetBlend(2, 11)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->sourceBlendFunc(), 2);
    EXPECT_EQ(read->destinationBlendFunc(), 11);
    auto* plain = classCast<BlendFuncEffect>(reload(new BlendFuncEffect()));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->sourceBlendFunc(), 7);
    EXPECT_EQ(plain->destinationBlendFunc(), 8);
}

TEST_F(Pipes, BlendFunctionsStepThroughTheNamedValues) {
    EXPECT_EQ(BlendFuncEffect::nextBlendFuncIndex(3), 4);
    EXPECT_EQ(BlendFuncEffect::nextBlendFuncIndex(11), 0);
    EXPECT_EQ(BlendFuncEffect::nextBlendFuncIndex(0), 1);
    EXPECT_EQ(BlendFuncEffect::nextBlendFuncIndex(-5), 0);
}

TEST_F(Pipes, UpdatingNoEffectSucceeds) {
    EXPECT_TRUE(Effect::update(system, nullptr, 0.1f));
    Effect plain;
    EXPECT_TRUE(Effect::update(system, &plain, 0.1f));
}

}  // namespace
}  // namespace quor::vyne::test
