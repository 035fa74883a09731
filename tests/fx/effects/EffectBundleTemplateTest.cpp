// Effect bundle templates: the trigger commands on the member being edited or a given one, the 32-bit sets
// read signed or unsigned, the lines written back and read again, the pre-cache of the bundle's sounds and
// what the world's neighbours read of the template (materials, drawing distance).
#include "tests/fx/EffectTemplateTest.h"

#include "core/ConsoleObject.h"
#include "fx/effects/EffectBundleTemplate.h"
#include "fx/effects/EffectCommandSlots.h"
#include "tests/support/BuildVariant.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// Drives effect bundle templates through console commands and checks them through their getters,
// the text the commands return and the script they write. makeBundleTemplate creates a template
// and leaves it active, and later ObjectTemplate lines act on the active template, so their order
// matters: a trigger line without an index goes to the member added last. Member names such as a
// and b have no template behind them here, which is enough because no bundle object is made.
class EffectBundleTemplateTest : public EffectTemplateTest {
protected:
    EffectBundleTemplate* makeBundleTemplate(const std::string& name) {
        run("ObjectTemplate.create EffectBundle " + name);
        return static_cast<EffectBundleTemplate*>(templates().getTemplate(name));
    }
};

TEST_F(EffectBundleTemplateTest, ItsCommandsInTheirOrderActOnlyOnAnEffectBundleTemplate) {
    std::vector<std::string> names;
    for (const ConsoleObject* object : fx::effectBundleTemplateCommands().objects())
        names.push_back(object->getFunctionName());
    EXPECT_EQ(names,
        (std::vector<std::string>{"setStartOnEffects", "setStopOnEffects", "getStartOnEffects", "getStopOnEffects",
            "timeToLive", "minDistanceUnderWaterSurface", "maxDistanceUnderWaterSurface", "addWorkOnMaterial"}));
    run("ObjectTemplate.create Emitter sparks");
    // A setting that succeeds returns an empty string, so text here means that the active emitter
    // template refused the line.
    EXPECT_NE(run("ObjectTemplate.addWorkOnMaterial 3"), "");  // no such command on an emitter
}

// With one argument a setter changes the member being edited; a second argument picks a member by
// its zero-based index. Three members are added, so 6 goes to c at index 2. Setting index 7 or -1
// changes nothing, and reading index 7 gives 0.
TEST_F(EffectBundleTemplateTest, TheTriggerCommandsAddressTheNewMemberOrTheOneGiven) {
    EffectBundleTemplate* t = makeBundleTemplate("gun");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->queryImplementation(CID_EffectBundleTemplate), t);
    EXPECT_EQ(t->queryImplementation(CID_BundleTemplate), t);
    EXPECT_TRUE(t->getFlags() & TFPreCacheObject);
    run("ObjectTemplate.addTemplate a");
    run("ObjectTemplate.setStartOnEffects 1");
    EXPECT_EQ(run("ObjectTemplate.getStartOnEffects"), "1");
    run("ObjectTemplate.addTemplate b");
    run("ObjectTemplate.addTemplate c");
    run("ObjectTemplate.setStopOnEffects 6");
    EXPECT_EQ(t->getStopOnEffects(2), 6u);
    EXPECT_EQ(t->getStartOnEffects(0), 1u);
    run("ObjectTemplate.setStartOnEffects 1 7");  // no member 7: nothing changes
    run("ObjectTemplate.setStopOnEffects 1 -1");
    EXPECT_EQ(run("ObjectTemplate.getStartOnEffects 7"), "0");
    EXPECT_EQ(run("ObjectTemplate.getStopOnEffects 1"), "0");
    EXPECT_EQ(run("ObjectTemplate.getStopOnEffects 2"), "6");
    run("ObjectTemplate.setStopOnEffects 16 1");
    EXPECT_EQ(t->getStopOnEffects(1), 16u);
    // Removing a member takes its triggers with it.
    run("ObjectTemplate.removeTemplate 0");
    // With a gone, b has moved from index 1 to 0 and brought its stop set 16 along, while a's
    // start set 1 has not stayed behind.
    EXPECT_EQ(t->getStopOnEffects(0), 16u);
    EXPECT_EQ(t->getStartOnEffects(0), 0u);
    run("ObjectTemplate.clearTemplateList");
    run("ObjectTemplate.addTemplate d");
    // d takes index 0 without inheriting the 16 that b had there before the list was cleared.
    EXPECT_EQ(t->getStopOnEffects(0), 0u);
}

TEST_F(EffectBundleTemplateTest, ASetReadsAsSignedOrUnsigned32Bits) {
    EffectBundleTemplate* t = makeBundleTemplate("gun");
    run("ObjectTemplate.addTemplate a");
    struct Case {
        const char* text;
        unsigned int stored;  // what the set holds after it, from 5
    };
    // Accepted text runs from -2147483648 to 4294967295, the signed and unsigned ranges joined,
    // and a negative number is stored as its two's complement bits. One step past either end, or a
    // trailing letter, leaves the set as it was.
    for (const Case c : {Case{"-1", 0xFFFFFFFFu}, Case{"4294967295", 0xFFFFFFFFu}, Case{"-2147483648", 0x80000000u},
             Case{"4294967296", 5u}, Case{"-2147483649", 5u}, Case{"1x", 5u}}) {
        SCOPED_TRACE(c.text);
        // Starting from 5, which none of the accepted texts gives, makes a refused text visible as
        // an unchanged value.
        t->setStartOnEffects(fx::EffectTriggerSet{5}, 0);
        run(std::string("ObjectTemplate.setStartOnEffects ") + c.text);
        EXPECT_EQ(t->getStartOnEffects(0), c.stored);
    }
    t->setStartOnEffects(fx::EffectTriggerSet{0xFFFFFFFFu}, 0);
    EXPECT_EQ(run("ObjectTemplate.getStartOnEffects"), "-1");
    EXPECT_NE(scriptOf(t).find("ObjectTemplate.setStartOnEffects -1\n"), std::string::npos);
}

TEST_F(EffectBundleTemplateTest, MembersTheirTriggersTheWindowAndTheMaterialsReadBack) {
    // Given one text, the check expects the same lines back. An empty trigger set is not written,
    // so the second member has just a stop line, and the bundle's single life is repeated after
    // both members. The written names spell Underwater with a small w and still match the
    // commands, as names are compared without regard to case.
    expectScriptReadsBack("flash",
        "ObjectTemplate.create EffectBundle flash\n"
        "ObjectTemplate.preCacheObject 1\n"
        "rem -------------------------------------\n"
        "ObjectTemplate.addTemplate a\n"
        "ObjectTemplate.setPosition 0/1.5/0\n"
        "ObjectTemplate.setStartOnEffects -1\n"
        "ObjectTemplate.setStopOnEffects 8\n"
        "ObjectTemplate.timeToLive CRD_UNIFORM/0.5/2/1\n"
        "ObjectTemplate.addTemplate \"b c\"\n"
        "ObjectTemplate.setStopOnEffects 5\n"
        "ObjectTemplate.timeToLive CRD_UNIFORM/0.5/2/1\n"
        "rem -------------------------------------\n"
        "ObjectTemplate.minDistanceUnderwaterSurface 2.125\n"
        "ObjectTemplate.maxDistanceUnderwaterSurface 1234.5677\n"
        "ObjectTemplate.addWorkOnMaterial 3\n"
        "ObjectTemplate.addWorkOnMaterial -7\n");
    // The last member's life line is the one that holds, and an unsigned set is written signed.
    expectScriptReadsBack("wake",
        "ObjectTemplate.create EffectBundle wake\n"
        "ObjectTemplate.addTemplate a\n"
        "ObjectTemplate.setStartOnEffects 4294967295\n"
        "ObjectTemplate.timeToLive CRD_NONE/3/0/0\n",
        "ObjectTemplate.create EffectBundle wake\n"
        "ObjectTemplate.preCacheObject 1\n"
        "rem -------------------------------------\n"
        "ObjectTemplate.addTemplate a\n"
        "ObjectTemplate.setStartOnEffects -1\n"
        "ObjectTemplate.timeToLive CRD_NONE/3/0/0\n"
        "rem -------------------------------------\n");
}

TEST_F(EffectBundleTemplateTest, ABundleWithoutMembersWritesItsLifeOnceAndOnlyWhenItDiffers) {
    EffectBundleTemplate* t = makeBundleTemplate("empty");
    // Without members neither the separator lines nor the default life is written. Pre-caching is
    // on from creation, so its line appears even for an untouched template.
    const std::string head = "ObjectTemplate.create EffectBundle empty\nObjectTemplate.preCacheObject 1\n";
    EXPECT_EQ(scriptOf(t), head);
    expectScriptReadsBack("lonely",
        "ObjectTemplate.create EffectBundle lonely\n"
        "ObjectTemplate.preCacheObject 1\n"
        "ObjectTemplate.timeToLive CRD_NONE/0.25/0/1\n");
}

TEST_F(EffectBundleTemplateTest, PreCacheLoadsTheSoundsIntoASoundObjectOfItsOwn) {
    if (kServerBuild)
        GTEST_SKIP() << "the server loads no sound";
    sound.scripts = {"boom.ssc"};
    EffectBundleTemplate* t = makeBundleTemplate("hit");
    run("ObjectTemplate.loadSoundScript boom.ssc");
    // Counted after the script is loaded, so an equal count at the end shows that a sound object
    // made by preCache is gone again.
    const int alive = FakeSoundObject::alive;
    log.clear();
    t->preCache();
    EXPECT_NE(std::find(log.begin(), log.end(), "sound.add boom.ssc"), log.end());
    EXPECT_EQ(FakeSoundObject::alive, alive);
}

TEST_F(EffectBundleTemplateTest, TheWorldReadsItsMaterialsAndDrawsItAsFarAsItsEmittersReach) {
    EffectBundleTemplate* t = makeBundleTemplate("wheelDust");
    run("ObjectTemplate.addWorkOnMaterial 12");
    run("ObjectTemplate.addWorkOnMaterial 40");
    const IObjectTemplate* asTemplate = t;
    const auto* materials = dynamic_cast<const IEffectBundleMaterials*>(asTemplate);
    ASSERT_NE(materials, nullptr);
    EXPECT_EQ(materials->getWorkOnMaterialCount(), 2);
    EXPECT_EQ(materials->getWorkOnMaterial(1), 40);
    const auto* drawing = dynamic_cast<const IEffectBundleDrawing*>(asTemplate);
    ASSERT_NE(drawing, nullptr);
    // The template has no members, so no emitter limits the distance and it is the largest float.
    EXPECT_EQ(drawing->getDrawingDistance(), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace tarvos::test
