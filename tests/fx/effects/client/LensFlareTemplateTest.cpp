// Lens flare templates in the game: counts that stick once set, the entries initLensFlares builds and how
// the setters address them, textures loaded once per name, and the lines the template writes back, which
// rebuild the same entries, counts and objects.
#include "tests/fx/effects/client/LensFlareFixture.h"
#include "tests/support/DebugCapture.h"
#include "world/object/ObjectPools.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using LensFlareTemplateTest = LensFlareFixture;

// Each case needs a new template, as a count cannot be changed once it has stuck. A flare count of
// -1 sticks like any other first value here, while a corona count of -1 gives way: -1 then 2 reads
// -1 for flares and 2 for coronas.
TEST_F(LensFlareTemplateTest, EachCountTakesTheFirstValueThatSticks) {
    struct Case {
        const char* command;
        int first, second, reads;
    };
    for (const Case c : {Case{"LensFlareCount", 3, 5, 3}, Case{"LensFlareCount", -1, 2, -1},
             Case{"CoronaCount", -1, 2, 2}, Case{"CoronaCount", 4, 6, 4}}) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(c.first));
        run("ObjectTemplate.create LensFlare counts");
        run(std::string("ObjectTemplate.set") + c.command + " " + std::to_string(c.first));
        run(std::string("ObjectTemplate.set") + c.command + " " + std::to_string(c.second));
        const bool flares = std::string(c.command) == "LensFlareCount";
        EXPECT_EQ(run(flares ? "ObjectTemplate.getNumFlares" : "ObjectTemplate.getNumCoronas"),
            std::to_string(c.reads));
        templates().deleteTemplate("counts");
    }
}

TEST_F(LensFlareTemplateTest, InitLensFlaresBuildsFlaresThenCoronasAndResetsTheScaleDistance) {
    run("ObjectTemplate.setFlareRot 5 0");  // no entry yet: nothing changes
    // Set before the build so that the reset to 15 shows; a distance meant to last has to be set
    // after initLensFlares.
    run("ObjectTemplate.flareScaleDistance 40");
    build(2, 1);
    ASSERT_EQ(mTemplate->getNumEntries(), 3);
    for (int i = 0; i < 3; ++i) {
        // The corona shares the flares' naming and numbering: after 2 flares it is "flare2" at
        // index 2, and only the flag of 1 tells it apart.
        EXPECT_EQ(mTemplate->getEntry(i)->mName, "flare" + std::to_string(i));
        EXPECT_EQ(mTemplate->getEntry(i)->mFlags, i == 2 ? 1u : 0u);
        EXPECT_EQ(mTemplate->getEntry(i)->mRot, 1.0f);
    }
    EXPECT_EQ(run("ObjectTemplate.getTotSprites"), "3");
    EXPECT_EQ(run("ObjectTemplate.flareScaleDistance"), "15");
    // A second build appends as many again.
    run("ObjectTemplate.initLensFlares");
    EXPECT_EQ(mTemplate->getNumEntries(), 6);
    // The second build numbers its entries from 0 again, so entries 2 and 5 are both "flare2": a
    // name does not identify an entry.
    EXPECT_EQ(mTemplate->getEntry(5)->mName, "flare2");
}

// A corona's index counts from the first corona, so after 2 flares corona 0 is entry 2. An index
// outside its own kind's count is ignored: flare 2 does not reach the corona at entry 2, whose
// rotation stays 1. Corona -1 would land on entry 1, a flare, so the fade angle factor is checked
// on all three entries.
TEST_F(LensFlareTemplateTest, SettersAddressFlaresAndCoronasByTheirOwnCounts) {
    build(2, 1);
    run("ObjectTemplate.setCoronaSize 2/2 0");
    run("ObjectTemplate.setCoronaSize 3/3 1");
    run("ObjectTemplate.setFlareRot 7 2");
    run("ObjectTemplate.setFlareColor 1/2/3/4 1");
    run("ObjectTemplate.setCoronaFadeAngleFactor -1 -1");
    EXPECT_EQ(mTemplate->getEntry(2)->mSize.x, 2.0f);
    EXPECT_EQ(mTemplate->getEntry(2)->mRot, 1.0f);
    EXPECT_EQ(mTemplate->getEntry(1)->mColor.w, 4.0f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(mTemplate->getEntry(i)->mFadeAngleFactor, 1.0f);
    EXPECT_EQ(mTemplate->getEntry(0)->mSize.x, 1.0f);
}

TEST_F(LensFlareTemplateTest, ATextureLoadsOncePerNameWhateverItsCase) {
    build(1, 0);
    for (const char* name : {"sunflare", "sunflare", "SUNFLARE"})
        run(std::string("ObjectTemplate.setFlareTexture ") + name + " 0");
    // The whole list is compared, so a second load for the repeated or the upper-case name would
    // fail.
    EXPECT_EQ(mTextures->calls, (std::vector<std::string>{"load texture/sunflare"}));
    EXPECT_EQ(static_cast<FakeTexture*>(mTemplate->getEntry(0)->mTexture.get())->name, "texture/sunflare");
    run("ObjectTemplate.setFlareTexture halo 0");
    EXPECT_EQ(mTemplate->getEntry(0)->mName, "halo");
    EXPECT_EQ(mTextures->calls.back(), "load texture/halo");
}

TEST_F(LensFlareTemplateTest, WithoutTheObjectPoolNoLensFlareIsMade) {
    build(1, 0);
    DebugCapture capture;
    releaseObjectPools();
    EXPECT_EQ(mTemplate->createObject(), nullptr);
    // The pools come back before the ASSERT below, which leaves the test on a failure and would
    // otherwise take them from the tests that follow.
    createObjectPools();
    ASSERT_FALSE(capture.errors().empty());
    EXPECT_EQ(capture.errors()[0].rfind("mem err", 0), 0u);
}

TEST_F(LensFlareTemplateTest, TheWrittenLinesRebuildTheSameEntriesCountsAndObjects) {
    struct Case {
        const char* name;
        std::string script;
        int entries, sprites;
    };
    const std::string head = "ObjectTemplate.create LensFlare sun\n";
    // Entries and sprites are counted apart: building twice gives 4 entries but an object of 2
    // sprites. The place of a line matters too: a corona count written before initLensFlares would
    // make the reload build 2 + 3 = 5 entries instead of 2, and a scale distance of 40 written
    // before it would fall back to 15.
    const Case cases[] = {
        {"every field",
            head + "ObjectTemplate.setIsSun 1\nObjectTemplate.setLensFlareCount 2\n"
                   "ObjectTemplate.setCoronaCount 1\nObjectTemplate.initLensFlares\n"
                   "ObjectTemplate.setFlareTexture \"sun flare\" 0\nObjectTemplate.setFlareSize 2/3 0\n"
                   "ObjectTemplate.setFlareSize2 4/5 0\nObjectTemplate.setFlareRot 0.1 0\n"
                   "ObjectTemplate.setFlareColor 1/2/3/4 0\nObjectTemplate.setFlareColor2 5/6/7/8 0\n"
                   "ObjectTemplate.setFlareFadeAngleFactor 1234.5677 0\n"
                   "ObjectTemplate.setFlareRot -2 1\nObjectTemplate.setCoronaTexture ring 0\n"
                   "ObjectTemplate.setCoronaColor 0/0/0/0 0\nObjectTemplate.flareScaleDistance 40\n"
                   "ObjectTemplate.enable 0\n",
            3, 3},
        {"corona count after the build",
            head + "ObjectTemplate.setLensFlareCount 2\nObjectTemplate.initLensFlares\n"
                   "ObjectTemplate.setCoronaCount 3\n",
            2, 2},
        {"built twice",
            head + "ObjectTemplate.setLensFlareCount 2\nObjectTemplate.initLensFlares\n"
                   "ObjectTemplate.initLensFlares\nObjectTemplate.setFlareRot 3 1\n",
            4, 2},
        {"counts alone", head + "ObjectTemplate.setLensFlareCount -1\nObjectTemplate.setCoronaCount 2\n", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectScriptReadsBack("sun", c.script);
        auto* reloaded = static_cast<LensFlareTemplate*>(templates().getTemplate("sun"));
        // makeLensFlare falls back to "glare" when handed null, so without this check a missing
        // "sun" would be judged by the wrong template.
        ASSERT_NE(reloaded, nullptr);
        EXPECT_EQ(reloaded->getNumEntries(), c.entries);
        LensFlare* object = makeLensFlare("", reloaded);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getTotSprites(), c.sprites);
        manager().deleteAllRegisteredObjects();
    }
}

}  // namespace
}  // namespace tarvos::test
