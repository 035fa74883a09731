// Particle templates: their commands beside the other kinds' of the same names, and the lines they write
// back (every setting that differs from its default; never the response switch).
#include "tests/fx/EffectTemplateTest.h"

#include "fx/effects/EmitterTemplate.h"
#include "fx/effects/ParticleTemplate.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {
namespace {

// Runs console commands against a particle template and compares both the values read back and the
// whole saved script. A saved script is the fixed base lines followed by a line for each changed
// setting, so a test can add its expected lines to kBase. Commands reach the template created
// last, which the case on shared names uses to switch between a particle and an emitter.
class ParticleTemplateTest : public EffectTemplateTest {
protected:
    // Leaves the new template active, so the commands that follow act on it until another is
    // created. The static_cast checks nothing and relies on the create line having made a
    // Particle.
    ParticleTemplate* makeParticle(const std::string& name) {
        run("ObjectTemplate.create Particle " + name);
        return static_cast<ParticleTemplate*>(templates().getTemplate(name));
    }
    // These lines name the template p, so they match only a template made with makeParticle("p").
    static constexpr const char* kBase = "ObjectTemplate.create Particle p\nObjectTemplate.preCacheObject 1\n";
};

TEST_F(ParticleTemplateTest, ADefaultTemplateWritesOnlyItsBaseLines) {
    ParticleTemplate* particle = makeParticle("p");
    ASSERT_NE(particle, nullptr);
    EXPECT_EQ(scriptOf(particle), kBase);
    EXPECT_EQ(particle->queryImplementation(CID_ParticleTemplate), particle);
    EXPECT_EQ(particle->queryImplementation(CID_ObjectTemplate), particle);
    // Unlike a light template, a particle template does not answer as a simple object template.
    EXPECT_EQ(particle->queryImplementation(CID_SimpleObjectTemplate), nullptr);
}

TEST_F(ParticleTemplateTest, TheMeshIsAPrefixedGeometryAndTheResponseSwitchIsNoSetting) {
    ParticleTemplate* particle = makeParticle("p");
    run("ObjectTemplate.mesh rocket");
    EXPECT_EQ(run("ObjectTemplate.geometry"), "MRMMesh:rocket");
    EXPECT_EQ(run("ObjectTemplate.mesh"), "MRMMesh:rocket");
    // The command is accepted without a message, yet the value still reads 1 and the script below
    // has no line for it.
    EXPECT_EQ(run("ObjectTemplate.hasResponsePhysics 0"), "");
    EXPECT_EQ(run("ObjectTemplate.hasResponsePhysics"), "1");
    run("ObjectTemplate.sizeModifier 0/0.5/0");
    run("ObjectTemplate.alphaOverTime 0/1|100/0");
    EXPECT_EQ(scriptOf(particle), std::string(kBase) +
                                      "ObjectTemplate.geometry MRMMesh:rocket\n"
                                      "ObjectTemplate.sizeModifier 0/0.5/0\n"
                                      "ObjectTemplate.alphaOverTime 0/1|100/0\n");
    // Y was the only part of the vector that was not zero, so this brings it back to the default
    // 0/0/0 and the whole line drops out of the script.
    run("ObjectTemplate.sizeModifierY 0");
    EXPECT_EQ(scriptOf(particle).find("sizeModifier"), std::string::npos);
    // A distribution differing only in its second value is written.
    run("ObjectTemplate.size CRD_NONE/1/2/0");
    EXPECT_NE(scriptOf(particle).find("ObjectTemplate.size CRD_NONE/1/2/0\n"), std::string::npos);
}

TEST_F(ParticleTemplateTest, SharedNamesReachTheActiveTemplatesKind) {
    ParticleTemplate* particle = makeParticle("p");
    run("ObjectTemplate.timeToLive CRD_NONE/3/0/0");
    run("ObjectTemplate.create Emitter e");
    auto* emitter = static_cast<EmitterTemplate*>(templates().getTemplate("e"));
    // The emitter e is active now, so the same command sets its value to 4 and the particle keeps
    // its 3.
    run("ObjectTemplate.timeToLive CRD_NONE/4/0/0");
    EXPECT_EQ(particle->particleSettings().timeToLive.mParam1, 3.0f);
    EXPECT_EQ(emitter->emitterSettings().timeToLive.mParam1, 4.0f);
    // The particle's drag is a distribution, the simple object's (an emitter's too) a float.
    EXPECT_NE(run("ObjectTemplate.drag CRD_NONE/2/0/0"), "");
    EXPECT_EQ(run("ObjectTemplate.drag 2"), "");
    // Making q puts a particle template back in charge, so drag takes a distribution again. The
    // capitals in the next line show that the case of the object name does not matter.
    makeParticle("q");
    EXPECT_EQ(run("OBJECTTEMPLATE.drag CRD_NONE/2/0/0"), "");
    EXPECT_EQ(run("ObjectTemplate.drag"), "CRD_NONE/2/0/0");
}

TEST_F(ParticleTemplateTest, EverySettingReadsBack) {
    // Each row holds a line to run, the property to read and the text expected. Numbers come back
    // with six significant digits: 1234.5678 reads 1234.57 and 0.33333334 reads 0.333333. The
    // geometry and mesh rows expect different values of one property, so a row's result holds only
    // for its own line.
    scripts.expectSettingsReadBack("ObjectTemplate.create Particle \"my spark\"",
        {
            {"ObjectTemplate.geometry \"spark mesh\"", "ObjectTemplate.geometry", "spark mesh"},
            {"ObjectTemplate.mesh rocket", "ObjectTemplate.geometry", "MRMMesh:rocket"},
            {"ObjectTemplate.hasCollisionPhysics 1", "ObjectTemplate.hasCollisionPhysics", "1"},
            {"ObjectTemplate.timeToLive CRD_NONE/10/0/1", "ObjectTemplate.timeToLive", "CRD_NONE/10/0/1"},
            {"ObjectTemplate.size CRD_UNIFORM/1234.5678/2/0", "ObjectTemplate.size", "CRD_UNIFORM/1234.57/2/0"},
            {"ObjectTemplate.gravityModifier CRD_NONE/1/0.5/0", "ObjectTemplate.gravityModifier", "CRD_NONE/1/0.5/0"},
            {"ObjectTemplate.drag CRD_NORMAL/0/1/0", "ObjectTemplate.drag", "CRD_NORMAL/0/1/0"},
            {"ObjectTemplate.sizeModifierY 1234.5678", "ObjectTemplate.sizeModifier", "0/1234.57/0"},
            {"ObjectTemplate.sizeModifierX -2", "ObjectTemplate.sizeModifierX", "-2"},
            {"ObjectTemplate.sizeModifierZ 0.33333334", "ObjectTemplate.sizeModifierZ", "0.333333"},
            {"ObjectTemplate.sizeOverTime 0/2|100/1234.5678", "ObjectTemplate.sizeOverTime", "0/2|100/1234.57"},
            {"ObjectTemplate.gravityModifierOverTime 50/3", "ObjectTemplate.gravityModifierOverTime", "50/3"},
            {"ObjectTemplate.dragOverTime 100/0", "ObjectTemplate.dragOverTime", "100/0"},
            {"ObjectTemplate.alphaOverTime 0/1|100/0", "ObjectTemplate.alphaOverTime", "0/1|100/0"},
        });
}

}  // namespace
}  // namespace tarvos::test
