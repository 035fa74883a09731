// Emitter templates: their commands, the lines they write back (every setting that differs from its
// default, the template and start rotation always), and what their pre-cache makes.
#include "tests/fx/EffectTemplateTest.h"

#include "fx/effects/EmitterTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

class EmitterTemplateTest : public EffectTemplateTest {
protected:
    // The create command also makes the new template the target of the ObjectTemplate commands
    // that follow, so the tests run those without naming it. An unknown name gives a null pointer
    // here, not a failure.
    EmitterTemplate* makeEmitter(const std::string& name) {
        run("ObjectTemplate.create Emitter " + name);
        return static_cast<EmitterTemplate*>(templates().getTemplate(name));
    }
    // What the template writes after its simple object lines.
    std::string emitterLines(EmitterTemplate* emitter) {
        // The template line is written even when the name is empty and comes first among the
        // emitter's own lines, so it marks where the simple object's lines end. If it is missing,
        // the whole script is returned and a failing comparison shows everything that was written.
        const std::string all = scriptOf(emitter);
        const std::size_t start = all.find("ObjectTemplate.template");
        return start == std::string::npos ? all : all.substr(start);
    }
};

// The script is compared as a whole, so a setting that is written although it has its default
// value fails here. An empty child name appears as a pair of quotes, which keeps the line's
// argument in place.
TEST_F(EmitterTemplateTest, ADefaultTemplateWritesItsChildAndStartRotationOnly) {
    EmitterTemplate* emitter = makeEmitter("sparks");
    ASSERT_NE(emitter, nullptr);
    // The base lines carry the pre-cache flag every effect template sets.
    const std::string base = "ObjectTemplate.create Emitter sparks\nObjectTemplate.preCacheObject 1\n";
    EXPECT_EQ(scriptOf(emitter), base + "ObjectTemplate.template \"\"\nObjectTemplate.startRotation CRD_NONE/1/0/0\n");
    run("ObjectTemplate.template spark");
    EXPECT_EQ(scriptOf(emitter), base + "ObjectTemplate.template spark\nObjectTemplate.startRotation CRD_NONE/1/0/0\n");
    EXPECT_EQ(emitter->getTemplate(), "spark");
    // The interface must answer with the same child name as the class itself.
    auto* itf = static_cast<IEmitterTemplate*>(emitter->queryInterface(IID_IEmitterTemplate));
    ASSERT_NE(itf, nullptr);
    EXPECT_EQ(itf->getTemplate(), "spark");
    EXPECT_TRUE(emitter->getFlags() & TFPreCacheObject);
    // The template answers to its own class id and to those of both bases, each time with the same
    // object; an id outside that chain gives null.
    for (unsigned int id : {CID_EmitterTemplate, CID_SimpleObjectTemplate, CID_ObjectTemplate})
        EXPECT_EQ(emitter->queryImplementation(id), emitter) << id;
    EXPECT_EQ(emitter->queryImplementation(38011), nullptr);
}

// The scale's default is 1. Scale 2 is written because it differs, and going back to 1 drops the
// line. Once addEmitterSpeed is on, the line returns even at 1, directly after the addEmitterSpeed
// line.
TEST_F(EmitterTemplateTest, TheSpeedScaleIsWrittenWhenItDiffersOrTheCarriersSpeedIsAdded) {
    EmitterTemplate* emitter = makeEmitter("a");
    run("ObjectTemplate.emitterSpeedScale 2");
    EXPECT_NE(emitterLines(emitter).find("ObjectTemplate.emitterSpeedScale 2\n"), std::string::npos);
    run("ObjectTemplate.emitterSpeedScale 1");
    EXPECT_EQ(emitterLines(emitter).find("emitterSpeedScale"), std::string::npos);
    run("ObjectTemplate.addEmitterSpeed 1");
    EXPECT_NE(emitterLines(emitter).find("ObjectTemplate.addEmitterSpeed 1\nObjectTemplate.emitterSpeedScale 1\n"),
        std::string::npos);
}

TEST_F(EmitterTemplateTest, SettingsAreWrittenUnderTheirSavedNamesAndRangesHold) {
    EmitterTemplate* emitter = makeEmitter("a");
    run("ObjectTemplate.intensityAtSpeed 5");
    run("ObjectTemplate.isSpawnEffect 1");
    run("ObjectTemplate.timeToLive CRD_NONE/10/5/0");
    run("ObjectTemplate.startProbability 0.25");
    // A probability outside 0 to 1 is ignored without an error text: 1.5 and -0.1 both return an
    // empty string and leave 0.25 in place. A value that cannot be read behaves differently and is
    // reported, as the distribution test below shows.
    EXPECT_EQ(run("ObjectTemplate.startProbability 1.5"), "");
    EXPECT_EQ(run("ObjectTemplate.startProbability"), "0.25");
    EXPECT_EQ(run("ObjectTemplate.startProbability -0.1"), "");
    EXPECT_EQ(emitter->getStartProbability(), 0.25f);
    // The order of the lines is fixed and does not follow the order of the commands:
    // startProbability was set last and is written second. Two names are saved with a capital I,
    // unlike the commands that set them above. Settings left at their defaults are absent, apart
    // from template and startRotation.
    EXPECT_EQ(emitterLines(emitter),
        "ObjectTemplate.template \"\"\nObjectTemplate.startProbability 0.25\n"
        "ObjectTemplate.timeToLive CRD_NONE/10/5/0\n"
        "ObjectTemplate.IntensityAtSpeed 5\n"
        "ObjectTemplate.startRotation CRD_NONE/1/0/0\n"
        "ObjectTemplate.IsSpawnEffect 1\n");
    // A sign flag alone makes a distribution differ from its default.
    run("ObjectTemplate.intensity CRD_NONE/1/0/1");
    EXPECT_NE(emitterLines(emitter).find("ObjectTemplate.intensity CRD_NONE/1/0/1\n"), std::string::npos);
}

TEST_F(EmitterTemplateTest, EachDistributionArgumentStartsFromANewDistribution) {
    EmitterTemplate* first = makeEmitter("a");
    // Leaves 0.5 as the second parameter of the last distribution read. If the reader reused that
    // value for the next argument, template b would show it below; it reads 1/0/0 instead.
    run("ObjectTemplate.delay CRD_UNIFORM/0/0.5/0");
    EXPECT_EQ(first->emitterSettings().delay.mParam2, 0.5f);
    EmitterTemplate* second = makeEmitter("b");
    // Only the type is given. The missing parts take the values of a new distribution: 1, 0 and no
    // sign flag.
    EXPECT_EQ(run("ObjectTemplate.delay CRD_NONE"), "");
    EXPECT_EQ(run("ObjectTemplate.delay"), "CRD_NONE/1/0/0");
    EXPECT_EQ(second->emitterSettings().delay.mType, CRD_NONE);
    EXPECT_EQ(second->emitterSettings().delay.mParam1, 1.0f);
    // A value that does not read refuses the command and keeps the setting.
    EXPECT_NE(run("ObjectTemplate.delay CRD_UNIFORM/x/2/0"), "");
    // The curve runs from 0 to 100, so a point at 101 is refused. A switch does not accept a word
    // either. Both return an error text, and the delay checked last is still the one from before
    // the failed commands.
    EXPECT_NE(run("ObjectTemplate.intensityOverTime 101/1"), "");
    EXPECT_NE(run("ObjectTemplate.looping yes"), "");
    EXPECT_EQ(run("ObjectTemplate.delay"), "CRD_NONE/1/0/0");
}

// Three child names are tried in turn: the empty default, a name no template has, and a known one
// in other letter case. Only the last makes an object, so the lookup ignores case.
TEST_F(EmitterTemplateTest, PreCacheMakesOneObjectOfAKnownChildOnly) {
    run("ObjectTemplate.create SpriteParticle smoke");
    EmitterTemplate* emitter = makeEmitter("a");
    // Collects the flags the manager noted at each destroy call for an object made from smoke.
    // Filtering by template name keeps other objects' calls out, and an object without a template
    // is skipped before its name is asked for.
    auto destroyedSprites = [&] {
        std::vector<unsigned int> flags;
        for (const ManagerCall& call : manager().calls)
            if (call.operation == std::string("destroyObject") && call.object->getTemplate() &&
                call.object->getTemplate()->getName() == "smoke")
                flags.push_back(call.flags);
        return flags;
    };
    emitter->preCache();
    run("ObjectTemplate.template nothing");
    emitter->preCache();
    EXPECT_TRUE(destroyedSprites().empty());
    run("ObjectTemplate.template SMOKE");
    emitter->preCache();
    // Asked to remove itself and kept in the update list before it is destroyed.
    const std::vector<unsigned int> flags = destroyedSprites();
    // Exactly one: the two earlier calls without a usable child must not have left an object
    // behind.
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_NE(flags[0] & OFHasUpdate, 0u);
}

TEST_F(EmitterTemplateTest, CreateObjectMakesAnEmitterOfTheTemplate) {
    EmitterTemplate* emitter = makeEmitter("a");
    IObject* object = emitter->createObject();
    ASSERT_NE(object, nullptr);
    // The object must point back to the very template it was made from, since an emitter takes its
    // settings from there.
    EXPECT_EQ(object->getTemplate(), emitter);
    object->init();
    object->destroy();
}

// Each entry holds a command that sets a value, the command that asks for it, and the text
// expected back. Numbers come back with six significant digits: 1234.5678 as 1234.57 and
// 0.33333334 as 0.333333. Very small ones keep their exponent, as 1e-07 does. Names with a space
// need quotes going in and come back without them.
TEST_F(EmitterTemplateTest, EverySettingReadsBack) {
    scripts.expectSettingsReadBack("ObjectTemplate.create Emitter \"my sparks\"",
        {
            {"ObjectTemplate.template \"hot spark\"", "ObjectTemplate.template", "hot spark"},
            {"ObjectTemplate.useCameraOrientation 1", "ObjectTemplate.useCameraOrientation", "1"},
            {"ObjectTemplate.looping 1", "ObjectTemplate.looping", "1"},
            {"ObjectTemplate.startAtCreation 1", "ObjectTemplate.startAtCreation", "1"},
            {"ObjectTemplate.addEmitterSpeed 1", "ObjectTemplate.addEmitterSpeed", "1"},
            {"ObjectTemplate.hasOverDamage 1", "ObjectTemplate.hasOverDamage", "1"},
            {"ObjectTemplate.noPhysics 1", "ObjectTemplate.noPhysics", "1"},
            {"ObjectTemplate.showInFirstPerson 1", "ObjectTemplate.showInFirstPerson", "1"},
            {"ObjectTemplate.showInThirdPerson 1", "ObjectTemplate.showInThirdPerson", "1"},
            {"ObjectTemplate.addChild 1", "ObjectTemplate.addChild", "1"},
            {"ObjectTemplate.moveToWaterSurface 1", "ObjectTemplate.moveToWaterSurface", "1"},
            {"ObjectTemplate.isSpawnEffect 1", "ObjectTemplate.isSpawnEffect", "1"},
            {"ObjectTemplate.intensityAtSpeed 1234.5678", "ObjectTemplate.intensityAtSpeed", "1234.57"},
            {"ObjectTemplate.emitterSpeedScale 1234.5678", "ObjectTemplate.emitterSpeedScale", "1234.57"},
            {"ObjectTemplate.startProbability 0.33333334", "ObjectTemplate.startProbability", "0.333333"},
            {"ObjectTemplate.lodDistance 1234.5678", "ObjectTemplate.lodDistance", "1234.57"},
            {"ObjectTemplate.intensityOverTime 0/1234.5678|100/0", "ObjectTemplate.intensityOverTime",
                "0/1234.57|100/0"},
            {"ObjectTemplate.delay CRD_NONE/0/0/1", "ObjectTemplate.delay", "CRD_NONE/0/0/1"},
            {"ObjectTemplate.timeToLive CRD_UNIFORM/1234.5678/2/0", "ObjectTemplate.timeToLive",
                "CRD_UNIFORM/1234.57/2/0"},
            {"ObjectTemplate.intensity CRD_EXPONENTIAL/1/0/0", "ObjectTemplate.intensity", "CRD_EXPONENTIAL/1/0/0"},
            {"ObjectTemplate.relativePositionInDof CRD_NONE/0/0/1", "ObjectTemplate.relativePositionInDof",
                "CRD_NONE/0/0/1"},
            {"ObjectTemplate.relativePositionInUp CRD_NORMAL/0/1/0", "ObjectTemplate.relativePositionInUp",
                "CRD_NORMAL/0/1/0"},
            {"ObjectTemplate.relativePositionInRight CRD_NONE/-1234.5678/0/0", "ObjectTemplate.relativePositionInRight",
                "CRD_NONE/-1234.57/0/0"},
            {"ObjectTemplate.positionalSpeedInDof CRD_NONE/0/1e-07/0", "ObjectTemplate.positionalSpeedInDof",
                "CRD_NONE/0/1e-07/0"},
            {"ObjectTemplate.positionalSpeedInUp CRD_UNIFORM/0/0/0", "ObjectTemplate.positionalSpeedInUp",
                "CRD_UNIFORM/0/0/0"},
            {"ObjectTemplate.positionalSpeedInRight CRD_NONE/0/0/1", "ObjectTemplate.positionalSpeedInRight",
                "CRD_NONE/0/0/1"},
            {"ObjectTemplate.rotationalSpeedInDof CRD_NONE/1/0/1", "ObjectTemplate.rotationalSpeedInDof",
                "CRD_NONE/1/0/1"},
            {"ObjectTemplate.rotationalSpeedInUp CRD_NONE/0/0/0", "ObjectTemplate.rotationalSpeedInUp",
                "CRD_NONE/0/0/0"},
            {"ObjectTemplate.rotationalSpeedInRight CRD_NONE/1/3/0", "ObjectTemplate.rotationalSpeedInRight",
                "CRD_NONE/1/3/0"},
            {"ObjectTemplate.startRotation CRD_UNIFORM/-180/180/0", "ObjectTemplate.startRotation",
                "CRD_UNIFORM/-180/180/0"},
        });
}

}  // namespace
}  // namespace tarvos::test
