/*
 * Turns control values such as speed or an extern value into factors for a sound, first through
 * single envelopes and then through a SoundEffect that multiplies several. The envelopes share one
 * ControlSources by pointer and read it when asked for their modulation, so a test can change the
 * speed after building them. An effect builds its envelopes from template data, where child data
 * become modifiers of a parent's parameter. The expected numbers are worked from the formulas for
 * type 0, a Linear, and type 1, a Ramp.
 */
#include "sound/engine/Envelope.h"
#include "sound/engine/SoundEffect.h"
#include "sound/engine/SoundEffectTemplateData.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvos::test {
namespace {

using quor::gw::ControlSources;
using quor::gw::CtrlSrcParam;
using quor::gw::IEnvelope;
using quor::gw::Linear;
using quor::gw::Ramp;
using quor::gw::SoundEffect;
using quor::gw::SoundEffectTemplateData;

// Sets the parameters by position from index 0; those not listed stay as create left them. The
// sources must outlive the envelope, which reads them through the pointer.
std::unique_ptr<IEnvelope> envelope(int type, ControlSources& sources, std::initializer_list<float> parameters,
    CtrlSrcParam::Type source = CtrlSrcParam::Speed) {
    // The result is used unchecked, so pass only a known type: create returns null for others.
    std::unique_ptr<IEnvelope> made(IEnvelope::create(type, &sources));
    made->setControlSourceType(source, 0);
    unsigned int i = 0;
    for (float value : parameters)
        EXPECT_TRUE(made->setParameter(i++, value));
    return made;
}

TEST(ControlSourcesTest, ExternValuesGrowOnWriteAndReadZeroPastTheirEnd) {
    ControlSources sources;
    EXPECT_EQ(sources.getControlSource(CtrlSrcParam::Default, 0), 0.0f);
    sources.setExtern(5, 2.5f);
    // Writing index 5 to an empty list makes six values, the gap filled with zeros.
    EXPECT_EQ(sources.externValues(), (std::vector<float>{0, 0, 0, 0, 0, 2.5f}));
    EXPECT_EQ(sources.getControlSource(CtrlSrcParam::Extern, 5), 2.5f);
    ControlSources two;
    two.setExtern(0, 4.0f);
    two.setExtern(1, 3.0f);
    EXPECT_EQ(two.getControlSource(CtrlSrcParam::Extern, 3), 0.0f);
    EXPECT_EQ(two.getControlSource(CtrlSrcParam::Default, 7), 4.0f) << "Default reads the first extern value";
    two.setTimeRelease(9.0f);
    EXPECT_EQ(two.getControlSource(CtrlSrcParam::TimeRelease, 0), 9.0f);
    // 8 stands for a type without a source, which reads as 0.
    EXPECT_EQ(two.getControlSource(static_cast<CtrlSrcParam::Type>(8), 0), 0.0f);
}

TEST(EnvelopeTest, LinearIsBasePlusSlopeTimesItsSource) {
    ControlSources sources;
    sources.setSpeed(250.0f);
    EXPECT_EQ(envelope(0, sources, {1.0f, 0.0f})->getModulation(), 1.0f);
    // 0 + 0.01 x 250 = 2.5; in the line above, slope 0 leaves just the base.
    EXPECT_FLOAT_EQ(envelope(0, sources, {0.0f, 0.01f})->getModulation(), 2.5f);
}

// The source's place t between start and end is held to 0..1, then shaped: curve 1 gives 1 - (1 -
// t)^exponent, curve 2 gives t^exponent, and the other values here stay linear whatever the
// exponent. At source 2.5 of 10 with exponent 2, curve 1 gives 1 - 0.75 x 0.75 = 0.4375 and curve
// 2 gives 0.0625.
TEST(EnvelopeTest, RampCurvesBetweenStartAndEnd) {
    struct Case {
        float curve, exponent, source, expected;
    } cases[] = {{0, 1, -3, 0.0f}, {0, 1, 0, 0.0f}, {0, 1, 5, 0.5f}, {0, 1, 10, 1.0f}, {0, 1, 12, 1.0f},
        {2, 2, 5, 0.25f}, {1, 2, 5, 0.75f}, {3, 2, 5, 0.5f}, {1e20f, 2, 5, 0.5f}, {-1, 2, 2.5f, 0.25f},
        // Off the midpoint, where a curve mirrored about it or turned over would give another value: quick rises
        // fast near the start, slow near the end.
        {1, 2, 2.5f, 0.4375f}, {1, 2, 7.5f, 0.9375f}, {1, 3, 2.5f, 0.578125f}, {2, 2, 2.5f, 0.0625f},
        {2, 2, 7.5f, 0.5625f}, {2, 3, 7.5f, 0.421875f}};
    for (const Case& c : cases) {
        ControlSources sources;
        sources.setSpeed(c.source);
        // Parameters in order: start, end, base, range, curve, exponent.
        EXPECT_FLOAT_EQ(envelope(1, sources, {0, 10, 0, 1, c.curve, c.exponent})->getModulation(), c.expected)
            << "curve " << c.curve << " exponent " << c.exponent << " at " << c.source;
    }
}

TEST(EnvelopeTest, ARampEndBelowItsStartIsRaisedToIt) {
    ControlSources sources;
    // Start 5 and end 2 leave a ramp of no width, which acts as a step: base 1 below 5, and 1 + 3
    // from 5 on.
    auto ramp = envelope(1, sources, {5, 2, 1, 3});
    sources.setSpeed(5.0f);
    EXPECT_EQ(ramp->getModulation(), 4.0f) << "at the single point: base + range";
    EXPECT_EQ(static_cast<Ramp&>(*ramp).parameter(1), 5.0f);
    sources.setSpeed(4.0f);
    EXPECT_EQ(ramp->getModulation(), 1.0f);
}

TEST(EnvelopeTest, AModifiedParameterKeepsItsStoredValue) {
    ControlSources sources;
    sources.setSpeed(1.0f);
    // The test keeps ownership of the modifier; linear gets a plain pointer, so modifier is
    // declared first and destroyed last.
    auto modifier = envelope(0, sources, {2.0f, 0.0f});
    auto linear = envelope(0, sources, {3.0f, 1.0f});
    ASSERT_TRUE(linear->setParamModifier(0, modifier.get()));
    // The modifier gives 2, so the base counts as 3 x 2 and the slope adds 1 x 1. Were the 6
    // stored, the second call would give 13.
    EXPECT_EQ(linear->getModulation(), 7.0f);
    EXPECT_EQ(linear->getModulation(), 7.0f) << "the product is not stored";
    EXPECT_EQ(static_cast<Linear&>(*linear).parameter(0), 3.0f);
}

TEST(EnvelopeTest, IndexesPastTheParametersAndUnknownTypesAreRefused) {
    ControlSources sources;
    EXPECT_EQ(IEnvelope::create(2, &sources), nullptr);
    EXPECT_EQ(IEnvelope::create(-1, &sources), nullptr);
    auto linear = envelope(0, sources, {1.0f, 0.0f});
    EXPECT_FALSE(linear->setParameter(2, 9.0f));
    EXPECT_FALSE(linear->setParamModifier(2, linear.get()));
    EXPECT_EQ(linear->getModulation(), 1.0f);
    auto ramp = envelope(1, sources, {});
    // A Ramp has six parameters, so 5 is the last index taken.
    EXPECT_TRUE(ramp->setParameter(5, 2.0f));
    EXPECT_FALSE(ramp->setParameter(6, 2.0f));
}

SoundEffectTemplateData data(int type, std::initializer_list<float> parameters,
    CtrlSrcParam::Type source = CtrlSrcParam::Speed, bool trigger = false) {
    SoundEffectTemplateData made;
    made.m_envelopeType = type;
    made.m_sourceType = source;
    made.m_params = parameters;
    made.m_trigger = trigger;
    return made;
}

TEST(SoundEffectTest, BuildsItsEnvelopesFromDataAndMultipliesThem) {
    ControlSources sources;
    sources.setSpeed(10.0f);
    SoundEffect effect;
    float value = 3.0f;
    effect.modulate(value);
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(effect.isTriggered()) << "without envelopes";
    effect.add(data(0, {0.5f, 0.0f}, CtrlSrcParam::Time), &sources);
    effect.add(data(0, {0.0f, 0.2f}), &sources);
    // Were it added, its factor 9 would show in the product below.
    effect.add(data(7, {9.0f}), &sources);  // no such envelope type: nothing added
    // A Linear keeps its two parameters and refuses the third.
    effect.add(data(0, {1.0f, 0.0f, 5.0f}, CtrlSrcParam::Extern), &sources);
    // The factors are 0.5, 0.2 x 10 = 2 and 1, so 3 is multiplied by 1.
    effect.modulate(value);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(effect.hasDependency(CtrlSrcParam::Speed));
    // The dependency follows the source type alone: this envelope has slope 0, so the extern value
    // cannot change its result.
    EXPECT_TRUE(effect.hasDependency(CtrlSrcParam::Extern));
    EXPECT_FALSE(effect.hasDependency(CtrlSrcParam::Distance));
    EXPECT_TRUE(effect.isTriggered()) << "no trigger envelope";
}

TEST(SoundEffectTest, IsTriggeredOnlyWhenEachTriggerEnvelopeIsPositive) {
    ControlSources sources;
    SoundEffect triggered;
    triggered.add(data(0, {0.1f, 0.0f}, CtrlSrcParam::Speed, true), &sources);
    EXPECT_TRUE(triggered.isTriggered());
    // Slope 1 at speed 0 gives 0, which is not positive; the first envelope's 0.1 does not make up
    // for it.
    triggered.add(data(0, {0.0f, 1.0f}, CtrlSrcParam::Speed, true), &sources);
    EXPECT_FALSE(triggered.isTriggered()) << "speed 0";
    sources.setSpeed(1.0f);
    // Nothing is added again: the trigger state is worked out from the sources at each call.
    EXPECT_TRUE(triggered.isTriggered());
}

TEST(SoundEffectTest, ChildDataModifyTheParametersOfTheirEnvelope) {
    ControlSources sources;
    sources.setExtern(0, 4.0f);
    SoundEffectTemplateData parent = data(0, {2.0f, 0.0f});
    // The first child acts on parameter 0, the base. On the slope, which is 0, it would change
    // nothing and the result would be 2.
    parent.m_children.push_back(std::make_unique<SoundEffectTemplateData>(data(0, {0.0f, 0.5f}, CtrlSrcParam::Extern)));
    SoundEffect effect;
    effect.add(parent, &sources);
    float value = 1.0f;
    effect.modulate(value);
    EXPECT_FLOAT_EQ(value, 4.0f) << "parameter 0 is 2 x (0.5 x extern 4)";
}

}  // namespace
}  // namespace tarvos::test
