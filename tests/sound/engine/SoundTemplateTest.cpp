// Patch templates as a script fills them: the defaults of each buffer, the setters of the current buffer,
// and the effect rows with their triggers.
#include "sound/engine/PerformanceTemplate.h"
#include "sound/engine/SoundEffect.h"
#include "sound/engine/SoundPatchTemplate.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::gw::CtrlDestParam;
using quor::gw::CtrlSrcParam;
using quor::gw::EnvelopeParam;
using quor::gw::PerformanceTemplate;
using quor::gw::SoundPatchTemplate;
using quor::gw::SoundPatchTemplateData;
using quor::gw::StopFlag;
using quor::gw::TriggerParam;

// One Volume effect: a Linear of (base, slope) over the source.
void volumeEffect(SoundPatchTemplate& patch, float base, CtrlSrcParam::Type source = CtrlSrcParam::Time) {
    // The slope is 0, so the effect multiplies by base whatever the source gives, and the tests
    // can work out the product. endEffect files the effect, and for that the destination has to be
    // set before it.
    patch.beginEffect();
    patch.controlDestination(CtrlDestParam::Volume, "");
    patch.controlSource(source, "");
    patch.envelope(EnvelopeParam::Linear);
    patch.param(base);
    patch.param(0.0f);
    patch.endEffect();
}

TEST(SoundPatchTemplateTest, OneLoadGivesOneBufferWithTheDefaults) {
    SoundPatchTemplate patch;
    patch.load("a.wav");
    // Buffers are counted from 0 in the order of their loads.
    const SoundPatchTemplateData* data = patch.getTemplateData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_fileName, "a.wav");
    EXPECT_TRUE(data->m_is3D);
    EXPECT_FALSE(data->m_stream);
    EXPECT_FALSE(data->m_loop);
    EXPECT_EQ(data->m_stopFlag, StopFlag::Immediate);
    EXPECT_EQ(data->m_volume, 1.0f);
    EXPECT_EQ(data->m_pan, 0.0f);
    EXPECT_EQ(data->m_minDistance, 1.0f);
    EXPECT_TRUE(data->m_doppler);
    EXPECT_EQ(data->m_priority, 0);
    EXPECT_EQ(data->m_randomPlay, 0u);
    EXPECT_TRUE(data->m_group.empty());
    EXPECT_EQ(data->m_trigger, TriggerParam::Default);
    // There is no effect table before the first effect, so code that reads the rows has to test
    // this pointer first.
    EXPECT_EQ(data->m_effect, nullptr);
    EXPECT_EQ(patch.getTemplateData(1), nullptr) << "past the end";
}

TEST(SoundPatchTemplateTest, SettersWriteOnlyTheCurrentBufferAndNothingBeforeTheFirstLoad) {
    SoundPatchTemplate patch;
    // These calls have no buffer to write to. They have to do nothing, and the values are not
    // saved up for the first load.
    patch.loop();
    patch.volume(0.3f);
    patch.beginEffect();  // no buffer: no effect either
    EXPECT_EQ(patch.getTemplateData(0), nullptr);
    patch.load("a.wav");
    // Set while a.wav is current, this stays with it; loading b.wav starts another buffer from the
    // defaults.
    patch.stereo();
    patch.load("b.wav");
    patch.stream();
    patch.loop();
    patch.randomStartPitch(-0.1f, 0.2f);
    patch.relativePosition(quor::tal2::Vec3(1, 2, 3));
    std::string group = "Menu";
    patch.addGroup(group);
    patch.trigger(TriggerParam::Release);
    patch.dopplerOff();
    const SoundPatchTemplateData& a = *patch.getTemplateData(0);
    const SoundPatchTemplateData& b = *patch.getTemplateData(1);
    EXPECT_FALSE(a.m_is3D);
    EXPECT_FALSE(a.m_stream);
    EXPECT_FALSE(a.m_loop);
    EXPECT_EQ(a.m_volume, 1.0f) << "the volume before any load is lost";
    EXPECT_TRUE(b.m_is3D);
    EXPECT_TRUE(b.m_stream);
    EXPECT_TRUE(b.m_loop);
    EXPECT_EQ(b.m_randomStartPitchLow, -0.1f);
    EXPECT_EQ(b.m_randomStartPitchHigh, 0.2f);
    EXPECT_EQ(b.m_relativePosition.y, 2.0f);
    EXPECT_EQ(b.m_group, "Menu");
    EXPECT_EQ(b.m_trigger, TriggerParam::Release);
    EXPECT_FALSE(b.m_doppler);
    EXPECT_TRUE(a.m_doppler);
}

// Effects with the same destination do not replace each other. They stay apart in the row in the
// order they were made, and createEffect joins them into one effect.
TEST(SoundPatchTemplateTest, VolumeEffectsShareRowZeroAndMultiply) {
    SoundPatchTemplate patch;
    patch.load("a.wav");
    volumeEffect(patch, 0.5f);
    volumeEffect(patch, 0.4f);
    // Effect commands outside an effect, and an effect without a destination, leave the rows alone.
    patch.param(9.0f);
    patch.beginEffect();
    // Controller has no row of its own here, so endEffect files nothing: Volume keeps its two
    // effects and the other rows stay empty.
    patch.controlDestination(CtrlDestParam::Controller, "");
    patch.paramController(3);
    patch.endEffect();
    const auto& effects = *patch.getTemplateData(0)->m_effect;
    ASSERT_EQ(effects.row(CtrlDestParam::Volume).size(), 2u);
    EXPECT_EQ(effects.row(CtrlDestParam::Volume)[0]->m_params, (std::vector<float>{0.5f, 0.0f}));
    EXPECT_EQ(effects.row(CtrlDestParam::Volume)[1]->m_params, (std::vector<float>{0.4f, 0.0f}));
    // The loop starts at 1 because Volume is row 0.
    for (unsigned int row = 1; row < CtrlDestParam::kCount; ++row)
        EXPECT_TRUE(effects.row(row).empty()) << row;
    quor::gw::ControlSources sources;
    auto effect = effects.createEffect(CtrlDestParam::Volume, &sources);
    ASSERT_NE(effect, nullptr);
    float volume = 1.0f;
    effect->modulate(volume);
    // 1.0 x 0.5 x 0.4 = 0.2, so both effects of the row have acted on the same value.
    EXPECT_FLOAT_EQ(volume, 0.2f);
    EXPECT_EQ(effects.createEffect(CtrlDestParam::Pitch, &sources), nullptr) << "empty row";
    // A row number out of range gives null, the same answer as for an empty row.
    EXPECT_EQ(effects.createEffect(12, &sources), nullptr) << "past the rows";
}

// What the trigger does depends on whether the row already holds an effect. In an empty row it
// waits and marks each effect that follows; otherwise it marks the last one at once and nothing is
// left waiting.
TEST(SoundPatchTemplateTest, AVolumeTriggerMarksLaterVolumeEffectsOrElseTheLastOne) {
    struct Case {
        const char* name;
        int effectsBefore, effectsAfter;
        std::vector<bool> triggers;
    };
    const Case cases[] = {
        {"before any effect: every later one", 0, 2, {true, true}},
        {"after one: only the last", 2, 1, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundPatchTemplate patch;
        patch.load("a.wav");
        for (int i = 0; i < c.effectsBefore; ++i)
            volumeEffect(patch, 1.0f);
        patch.trigger(TriggerParam::Volume);
        for (int i = 0; i < c.effectsAfter; ++i)
            volumeEffect(patch, 1.0f);
        const SoundPatchTemplateData& data = *patch.getTemplateData(0);
        EXPECT_EQ(data.m_trigger, TriggerParam::Default) << "a Volume trigger is no buffer trigger";
        // The row keeps the order of the script, so the flags line up with the expected list.
        std::vector<bool> triggers;
        for (const auto& effect : data.m_effect->row(CtrlDestParam::Volume))
            triggers.push_back(effect->m_trigger);
        EXPECT_EQ(triggers, c.triggers);
    }
}

TEST(SoundPatchTemplateTest, AnEffectWithoutSourceOrShapeIsALinearOverTheDefaultSource) {
    SoundPatchTemplate patch;
    patch.load("a.wav");
    patch.beginEffect();
    patch.controlDestination(CtrlDestParam::Pitch, "");
    patch.param(0.0f);
    patch.param(2.0f);
    patch.endEffect();
    // Declared before the effect that is created from it, so it is destroyed after it.
    quor::gw::ControlSources sources;
    // The Default source reads extern value 0. With the params 0 and 2 the line gives 0 + 2 x 0.25
    // = 0.5, and the starting value 1 is multiplied by that.
    sources.setExtern(0, 0.25f);
    auto pitch = patch.getTemplateData(0)->m_effect->createEffect(CtrlDestParam::Pitch, &sources);
    ASSERT_NE(pitch, nullptr);
    float value = 1.0f;
    pitch->modulate(value);
    EXPECT_FLOAT_EQ(value, 0.5f) << "2 x the first extern value";
    // The effect reports its source as Default, not as Extern, although the number comes from an
    // extern value.
    EXPECT_TRUE(pitch->hasDependency(CtrlSrcParam::Default));
}

TEST(PerformanceTemplateTest, WalksItsPatchTemplatesInOrderAndCleanEmptiesIt) {
    PerformanceTemplate performance;
    // Nothing in the test deletes these two: add hands them to performance, and they are not
    // touched after clean.
    auto* first = new SoundPatchTemplate();
    auto* second = new SoundPatchTemplate();
    performance.add(first);
    // A null is not stored. If it were, next would return it between the two templates, and a loop
    // that runs until null would stop too early.
    performance.add(nullptr);
    performance.add(second);
    performance.begin();
    EXPECT_EQ(performance.next(), first);
    EXPECT_EQ(performance.next(), second);
    EXPECT_EQ(performance.next(), nullptr);
    performance.begin();
    EXPECT_EQ(performance.next(), first);
    // The walk stands after the first template at this point. clean has to end it, or next would
    // go on to the second.
    performance.clean();
    EXPECT_EQ(performance.next(), nullptr);
    EXPECT_EQ(performance.size(), 0u);
}

}  // namespace
}  // namespace tarvos::test
