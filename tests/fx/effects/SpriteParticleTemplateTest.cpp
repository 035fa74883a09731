// Sprite particle templates in both programs: their commands on the particle system template, the blend
// mode words, and the lines they write back, which reload the template as it was (a built template's time
// to live range among them).
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "rend/api/BlendModeText.h"
#include "tests/support/BuildVariant.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

// Console lines act on the active template, and the cases judge it by the text a command returns
// without an argument, by the fields of the C++ object, and by the script scriptOf writes. State
// carries over between the lines of one case, so the order of the run calls is part of what is
// tested.
class SpriteParticleTemplateTest : public SpriteParticleFixture {
protected:
    static constexpr const char* kBase = "ObjectTemplate.create SpriteParticle fire\nObjectTemplate.preCacheObject 1\n";
    // Two settings that are written even when no line has set them. The blank before the last
    // newline belongs to the text: the colour graph is empty, but its command is still there.
    static constexpr const char* kDefaults =
        "ObjectTemplate.initRotation CRD_NONE/1/0/0\nObjectTemplate.colorRGBAOverTime \n";
};

TEST_F(SpriteParticleTemplateTest, AFreshTemplateWritesItsRotationAndAnEmptyColour) {
    ASSERT_NE(mTemplate, nullptr);
    // Compared as a whole, so a further setting that wrote itself while still at its default would
    // fail here.
    EXPECT_EQ(scriptOf(mTemplate), std::string(kBase) + kDefaults);
    EXPECT_EQ(run("ObjectTemplate.colorRGBAOverTime"), "");
    // The blend modes have values from the start, yet the script above has no line for them: a
    // default can be read without being written.
    EXPECT_EQ(run("ObjectTemplate.srcBlendMode"), "BMSourceAlpha");
    EXPECT_EQ(run("ObjectTemplate.destBlendMode"), "BMInvSourceAlpha");
    EXPECT_EQ(mTemplate->queryImplementation(CID_SpriteParticleNewTemplate), mTemplate);
    EXPECT_EQ(mTemplate->queryImplementation(CID_ObjectTemplate), mTemplate);
    EXPECT_EQ(mTemplate->queryImplementation(CID_SimpleObjectTemplate), nullptr);
    // A sign flag alone differs from the default: it is written.
    run("ObjectTemplate.size CRD_NONE/1/0/1");
    EXPECT_NE(scriptOf(mTemplate).find("ObjectTemplate.size CRD_NONE/1/0/1\n"), std::string::npos);
}

// The cases share one template and nothing resets it, so a refused word reads as the value before
// it: BMFoo leaves the BMZero set by bmzero, and the two words "BMZero BMOne" leave
// BMSourceAlphaSaturate. Reordering the cases changes the expected texts.
TEST_F(SpriteParticleTemplateTest, BlendModeWordsIgnoreCaseAndAnUnknownOneIsRefused) {
    struct Case {
        const char* word;
        const char* reads;
    };
    for (const Case c : {Case{"bmzero", "BMZero"}, Case{"BMFoo", "BMZero"}, Case{"BMZero2", "BMZero"},
             Case{"BMSOURCEALPHASATURATE", "BMSourceAlphaSaturate"}, Case{"BMZero BMOne", "BMSourceAlphaSaturate"}}) {
        SCOPED_TRACE(c.word);
        run(std::string("ObjectTemplate.destBlendMode ") + c.word);
        EXPECT_EQ(run("ObjectTemplate.destBlendMode"), c.reads);
    }
    EXPECT_EQ(systemTemplate().getSpriteState()->mDestBlend, quor::tal2::rend::BMSourceAlphaSaturate);
    // Numbers without a mode give an empty text; a null pointer could not be turned into a
    // std::string.
    EXPECT_EQ(std::string(quor::tal2::rend::blendModeName(0)), "");
    EXPECT_EQ(std::string(quor::tal2::rend::blendModeName(12)), "");
}

// Each row holds the line to run, the command that reads the setting and the text expected. Two
// texts differ from what was set: 1234.5678 comes back with six significant digits, and bmzero in
// its proper spelling.
TEST_F(SpriteParticleTemplateTest, EverySettingReadsBack) {
    scripts.expectSettingsReadBack("ObjectTemplate.create SpriteParticle \"my fire\"",
        {
            {"ObjectTemplate.hasCollisionPhysics 1", "ObjectTemplate.hasCollisionPhysics", "1"},
            {"ObjectTemplate.hasResponsePhysics 1", "ObjectTemplate.hasResponsePhysics", "1"},
            {"ObjectTemplate.timeToLive CRD_UNIFORM/2/5/0", "ObjectTemplate.timeToLive", "CRD_UNIFORM/2/5/0"},
            {"ObjectTemplate.size CRD_NONE/1/0/1", "ObjectTemplate.size", "CRD_NONE/1/0/1"},
            {"ObjectTemplate.gravityModifier CRD_NORMAL/1234.5678/1/0", "ObjectTemplate.gravityModifier",
                "CRD_NORMAL/1234.57/1/0"},
            {"ObjectTemplate.drag CRD_NONE/0/2/0", "ObjectTemplate.drag", "CRD_NONE/0/2/0"},
            {"ObjectTemplate.sizeOverTime 0/1|50/3|100/0", "ObjectTemplate.sizeOverTime", "0/1|50/3|100/0"},
            {"ObjectTemplate.gravityModifierOverTime 100/2", "ObjectTemplate.gravityModifierOverTime", "100/2"},
            {"ObjectTemplate.dragOverTime 0/0.5", "ObjectTemplate.dragOverTime", "0/0.5"},
            {"ObjectTemplate.useMipMaps 0", "ObjectTemplate.useMipMaps", "0"},
            {"ObjectTemplate.turnsInMovingDirection 1", "ObjectTemplate.turnsInMovingDirection", "1"},
            {"ObjectTemplate.initRotation CRD_UNIFORM/0/360/0", "ObjectTemplate.initRotation", "CRD_UNIFORM/0/360/0"},
            {"ObjectTemplate.useUVRotation 1", "ObjectTemplate.useUVRotation", "1"},
            {"ObjectTemplate.XYSizeRatio CRD_NONE/2/0/0", "ObjectTemplate.XYSizeRatio", "CRD_NONE/2/0/0"},
            {"ObjectTemplate.srcBlendMode bmzero", "ObjectTemplate.srcBlendMode", "BMZero"},
            {"ObjectTemplate.destBlendMode BMOne", "ObjectTemplate.destBlendMode", "BMOne"},
            {"ObjectTemplate.rotationSpeed CRD_EXPONENTIAL/3/0/1", "ObjectTemplate.rotationSpeed",
                "CRD_EXPONENTIAL/3/0/1"},
            {"ObjectTemplate.XYSizeRatioOverTime 10/2", "ObjectTemplate.XYSizeRatioOverTime", "10/2"},
            {"ObjectTemplate.rotationSpeedOverTime 20/-1", "ObjectTemplate.rotationSpeedOverTime", "20/-1"},
            {"ObjectTemplate.colorRGBAOverTime 0/255/128/64/200|100/0/0/0/0", "ObjectTemplate.colorRGBAOverTime",
                "0/255/128/64/200|100/0/0/0/0"},
            {"ObjectTemplate.alphaTestRef CRD_NONE/0.25/0/0", "ObjectTemplate.alphaTestRef", "CRD_NONE/0.25/0/0"},
            {"ObjectTemplate.alphaTestRefOverTime 50/0", "ObjectTemplate.alphaTestRefOverTime", "50/0"},
            {"ObjectTemplate.hasStaticColor 1", "ObjectTemplate.hasStaticColor", "1"},
            {"ObjectTemplate.numAnimationFrames 1", "ObjectTemplate.numAnimationFrames", "1"},
            {"ObjectTemplate.initAnimationFrame CRD_UNIFORM/0/4/0", "ObjectTemplate.initAnimationFrame",
                "CRD_UNIFORM/0/4/0"},
            {"ObjectTemplate.animationSpeed CRD_NONE/2/0/0", "ObjectTemplate.animationSpeed", "CRD_NONE/2/0/0"},
            {"ObjectTemplate.animationSpeedOverTime 0/1|40/2|100/0", "ObjectTemplate.animationSpeedOverTime",
                "0/1|40/2|100/0"},
        });
}

TEST_F(SpriteParticleTemplateTest, ABuiltTemplatesTimeToLiveRangeReloads) {
    run("ObjectTemplate.timeToLive CRD_UNIFORM/2/5/1");
    IObject* object = mTemplate->createObject();  // builds: the range and the sign go
    ASSERT_NE(object, nullptr);
    // The build replaced the second number by the first and cleared the flag: 2/5/1 became 2/2/0.
    EXPECT_EQ(run("ObjectTemplate.timeToLive"), "CRD_UNIFORM/2/2/0");
    run("ObjectTemplate.timeToLive CRD_UNIFORM/2/5/0");  // after the build: kept
    object->release();
    const std::string saved = scriptOf(mTemplate);
    // The source blend mode is written here, directly before the time to live, though it still has
    // its default word; a fresh template writes neither line.
    EXPECT_NE(saved.find("ObjectTemplate.srcBlendMode BMSourceAlpha\nObjectTemplate.timeToLive CRD_UNIFORM/2/5/0\n"),
        std::string::npos);
    // mTemplate is one of the templates deleted here, so the reloaded one is looked up by its name
    // below.
    templates().deleteAll();
    runScript("fire.con", saved);
    // The create line in the saved script made the new "fire" active, so this reads the reloaded
    // template.
    EXPECT_EQ(run("ObjectTemplate.timeToLive"), "CRD_UNIFORM/2/5/0");
    EXPECT_EQ(scriptOf(templates().getTemplate("fire")), saved);
}

TEST_F(SpriteParticleTemplateTest, AServersTextureLoadsNothingAndKeepsNoName) {
    // The skip leaves the test body, so the checks below run in the server build alone.
    if (!kServerBuild)
        GTEST_SKIP() << "the game loads its sprites' textures";
    run("ObjectTemplate.texture flame");
    EXPECT_EQ(run("ObjectTemplate.texture"), "");
    EXPECT_TRUE(mTextures->calls.empty());
    // The word is searched for in the whole script, so even a texture line with an empty name
    // would fail.
    EXPECT_EQ(scriptOf(mTemplate).find("texture"), std::string::npos);
}

}  // namespace
}  // namespace tarvos::test
