// Sprite particle templates with textures (the game only): the mip-map switch of a load, the lines that
// reload a texture as it was loaded, a texture's own frame count, and objects of a texture that does not
// load.
#include "tests/fx/effects/SpriteParticleFixture.h"

#include "geom/api/IGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvos::test {
namespace {

// Runs texture commands on a sprite template and checks them from two sides: the calls the fake
// texture manager logs, and the script the template saves. Several tests replay that script into
// an emptied template manager, since the order of its lines decides whether the reload gives the
// same template. Deleting the templates leaves mTemplate stale, so it is fetched or made again
// before its next use.
class SpriteTextureTest : public SpriteParticleFixture {
protected:
    static constexpr const char* kBase = "ObjectTemplate.create SpriteParticle fire\nObjectTemplate.preCacheObject 1\n";
    // The saved lines between the blend mode's (the template is built) and the rotation's.
    std::string textureLines() {
        // Both markers have to occur in the saved script, with kBase matching its text exactly;
        // the result is empty when nothing was written between them.
        const std::string script = scriptOf(mTemplate);
        const auto from = script.find(kBase) + std::string(kBase).size();
        const auto to = script.find("ObjectTemplate.initRotation");
        return script.substr(from, to - from);
    }
};

TEST_F(SpriteTextureTest, ALoadWithoutMipMapsRestoresTheManagersSwitch) {
    run("ObjectTemplate.useMipMaps 0");
    run("ObjectTemplate.texture flame");
    // The switch belongs to the manager, not to the template, so it is turned off just before the
    // load and on again right after it; other textures would otherwise load without mip maps too.
    EXPECT_EQ(mTextures->calls, (std::vector<std::string>{"setMipmapsEnable 0", "setSkipMipmapsTemp 0",
                                    "load texture/flame", "setSkipMipmapsTemp 4294967295", "setMipmapsEnable 1"}));
    EXPECT_TRUE(mTextures->mipmaps);
    EXPECT_EQ(run("ObjectTemplate.texture"), "flame");
}

TEST_F(SpriteTextureTest, TheMipMapSwitchIsWrittenWhereItReloadsTheTextureAsLoaded) {
    struct Case {
        const char* name;
        // Commands without their "ObjectTemplate." prefix, run in this order.
        std::vector<std::string> lines;
        std::string expected;
    };
    // A switch that was off during the load is written before the texture line, and a later change
    // after it. Off, load, on therefore saves three lines, because a single useMipMaps 1 would
    // reload the texture with mip maps.
    const std::vector<Case> cases{
        {"loaded with mip maps", {"texture \"big flame\""}, "ObjectTemplate.texture \"big flame\"\n"},
        {"loaded without", {"useMipMaps 0", "texture flame"},
            "ObjectTemplate.useMipMaps 0\nObjectTemplate.texture flame\n"},
        {"turned off after the load", {"texture flame", "useMipMaps 0"},
            "ObjectTemplate.texture flame\nObjectTemplate.useMipMaps 0\n"},
        {"loaded without, turned on again", {"useMipMaps 0", "texture flame", "useMipMaps 1"},
            "ObjectTemplate.useMipMaps 0\nObjectTemplate.texture flame\nObjectTemplate.useMipMaps 1\n"},
        {"off without a texture", {"useMipMaps 0"}, "ObjectTemplate.useMipMaps 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        templates().deleteAll();
        mTemplate = makeSprite("fire");
        for (const std::string& line : c.lines)
            run("ObjectTemplate." + line);
        EXPECT_EQ(textureLines(), c.expected);
        const std::string saved = scriptOf(mTemplate);
        templates().deleteAll();
        // Drops the calls of the first load, so that only those of the replay are judged.
        mTextures->calls.clear();
        runScript("fire.con", saved);
        mTemplate = static_cast<SpriteParticleNewTemplate*>(templates().getTemplate("fire"));
        EXPECT_EQ(scriptOf(mTemplate), saved);
        // A lone useMipMaps 0 has no texture to load, so its replay must not touch the manager's
        // switch.
        const bool withoutMipMaps = c.lines.front() == "useMipMaps 0" && c.lines.size() > 1;
        EXPECT_EQ(!mTextures->calls.empty() && mTextures->calls.front() == "setMipmapsEnable 0", withoutMipMaps);
    }
}

TEST_F(SpriteTextureTest, ARangeBeforeTheTextureBecomesItsFirstValueAndAfterItStays) {
    run("ObjectTemplate.timeToLive CRD_UNIFORM/2/5/0");
    run("ObjectTemplate.texture flame");
    // Setting the texture narrows the range 2 to 5 down to 2 to 2. The saved script must therefore
    // put timeToLive after the texture line, or the replay below would lose the 5.
    EXPECT_EQ(run("ObjectTemplate.timeToLive"), "CRD_UNIFORM/2/2/0");
    run("ObjectTemplate.timeToLive CRD_UNIFORM/2/5/0");
    EXPECT_EQ(run("ObjectTemplate.timeToLive"), "CRD_UNIFORM/2/5/0");
    const std::string saved = scriptOf(mTemplate);
    templates().deleteAll();
    runScript("fire.con", saved);
    EXPECT_EQ(run("ObjectTemplate.timeToLive"), "CRD_UNIFORM/2/5/0");
}

TEST_F(SpriteTextureTest, ASelfAnimatingTexturesFrameCountWritesNoLine) {
    mTextures->volumes["texture/smoke"] = quor::tal2::SmartPtr<FakeTexture3D>(new FakeTexture3D(8));
    run("ObjectTemplate.texture smoke");
    EXPECT_EQ(run("ObjectTemplate.numAnimationFrames"), "8");
    // The 8 comes from the volume texture and a reload finds it there again; only a count set by
    // command needs a line.
    EXPECT_EQ(scriptOf(mTemplate).find("numAnimationFrames"), std::string::npos);
    run("ObjectTemplate.numAnimationFrames 4");  // laid-out frames a command sets
    EXPECT_NE(scriptOf(mTemplate).find("ObjectTemplate.numAnimationFrames 4\n"), std::string::npos);
}

TEST_F(SpriteTextureTest, ATextureThatDoesNotLoadGivesObjectsWithoutGeometry) {
    mTextures->absent.insert("texture/lost");
    run("ObjectTemplate.texture flame");
    run("ObjectTemplate.texture lost");
    EXPECT_EQ(run("ObjectTemplate.texture"), "flame");  // the stored name stays
    // The build of a level loaded afresh, whose texture has gone meanwhile.
    mTextures->absent.insert("texture/flame");
    // The first load of flame succeeded, so the template has to be unbuilt for createObject to
    // meet the missing texture.
    systemTemplate().unbuild();
    IObject* object = mTemplate->createObject();
    ASSERT_NE(object, nullptr);
    object->init();
    auto* sprite = static_cast<SpriteParticleNew*>(object);
    EXPECT_EQ(sprite->getParticleSystem(), nullptr);
    EXPECT_EQ(object->queryComponent(quor::tal2::geom::IID_IGeometry, quor::tal2::geom::IID_IGeometry), nullptr);
    // With no particle system behind the object, adding and updating must pass without effect, and
    // the radius is still 1.
    sprite->addParticle(Vec3(), Vec3(), 0.0f);
    sprite->handleUpdate(0.1f, 0);
    EXPECT_EQ(object->getBoundingRadius(), 1.0f);
}

}  // namespace
}  // namespace tarvos::test
