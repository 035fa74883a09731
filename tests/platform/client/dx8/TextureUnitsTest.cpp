/*
 * Checks how TextureUnits caches the texture bound to each target of each unit, by comparing its
 * answers with the recorded GL calls and with GL's own state. A bind applies to the unit selected
 * last and is sent when the cache differs or the caller forces it. Deleting a name must clear it
 * from the caches, because GL may hand the same name out again.
 */
#include "platform/mac/dx8/d3d8/TextureUnits.h"

#include "tests/support/gl/GlContextFixture.h"

namespace {

using dx8::TextureUnits;

class TextureUnitsTest : public tarvos::test::GlContextFixture {};

TEST_F(TextureUnitsTest, ABindingAlreadyCachedIsSentOnlyWhenForced) {
    TextureUnits units(gl());
    GLuint names[2];
    gl().GenTextures(2, names);
    mRecorder.clear();
    units.MacBindTexture(GL_TEXTURE_2D, names[0], false);
    units.MacBindTexture(GL_TEXTURE_2D, names[0], false);
    EXPECT_EQ(mRecorder.callsOf("glBindTexture").size(), 1u);
    units.MacBindTexture(GL_TEXTURE_2D, names[0], true);
    EXPECT_EQ(mRecorder.callsOf("glBindTexture").size(), 2u);
    // Another unit has a cache of its own.
    units.MacSelectTextureUnit(3);
    units.MacSelectTextureUnit(3);
    // Selecting the unit twice sends one call; 0x84C3 is GL_TEXTURE0 + 3.
    EXPECT_EQ(mRecorder.callsOf("glActiveTexture"), std::vector<std::string>{"glActiveTexture 0x84C3"});
    EXPECT_EQ(mRecorder.callsOf("glClientActiveTexture").size(), 1u);
    EXPECT_EQ(units.MacGetTextureBinding(GL_TEXTURE_2D), 0u);
    units.MacBindTexture(GL_TEXTURE_2D, names[0], false);
    // Unit 0 already holds this name, but unit 3 had nothing bound, so the call is sent.
    EXPECT_EQ(mRecorder.callsOf("glBindTexture").size(), 3u);
    // Targets outside the four do nothing and read 0.
    units.MacBindTexture(GL_TEXTURE_RECTANGLE, names[1], true);
    EXPECT_EQ(mRecorder.callsOf("glBindTexture").size(), 3u);
    EXPECT_EQ(units.MacGetTextureBinding(GL_TEXTURE_RECTANGLE), 0u);
    GLint bound = 0;
    gl().GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), names[0]);
}

TEST_F(TextureUnitsTest, DeletingANameForgetsItInEveryUnit) {
    TextureUnits units(gl());
    GLuint name = 0;
    gl().GenTextures(1, &name);
    for (int unit = 0; unit < TextureUnits::kUnits; ++unit) {
        units.MacSelectTextureUnit(unit);
        // Even units take the 2D target and odd units the cube target, so the delete has to search
        // both.
        units.MacBindTexture(unit % 2 ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name, false);
    }
    units.MacDeleteTexture(name);
    EXPECT_EQ(mRecorder.callsOf("glDeleteTextures").size(), 1u);
    for (int unit = 0; unit < TextureUnits::kUnits; ++unit) {
        units.MacSelectTextureUnit(unit);
        EXPECT_EQ(units.MacGetTextureBinding(GL_TEXTURE_2D), 0u) << unit;
        EXPECT_EQ(units.MacGetTextureBinding(GL_TEXTURE_CUBE_MAP), 0u) << unit;
    }
    // A new texture that takes the freed name is bound again.
    mRecorder.clear();
    // If the old name were still cached, this unforced bind would be skipped and the new texture
    // never bound.
    units.MacBindTexture(GL_TEXTURE_2D, name, false);
    EXPECT_EQ(mRecorder.callsOf("glBindTexture").size(), 1u);
}

TEST_F(TextureUnitsTest, TheWhiteTexelIsOpaqueWhiteAndLeavesTheBindingAsItWas) {
    TextureUnits units(gl());
    GLuint before = 0;
    gl().GenTextures(1, &before);
    units.MacBindTexture(GL_TEXTURE_2D, before, false);
    units.createWhiteTexture();
    ASSERT_NE(units.whiteTexture(), 0u);
    // Both the cache and GL itself must show the earlier texture; restoring just one would make
    // later unforced binds go wrong.
    EXPECT_EQ(units.MacGetTextureBinding(GL_TEXTURE_2D), before);
    GLint bound = 0;
    gl().GetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), before);

    unsigned char texel[4] = {};
    // Binds directly through GL, past the cache, which is acceptable because units makes no
    // further binds.
    gl().BindTexture(GL_TEXTURE_2D, units.whiteTexture());
    gl().GetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    // The AND is 0xFF only if all four bytes are 0xFF.
    EXPECT_EQ(texel[0] & texel[1] & texel[2] & texel[3], 0xFF);
    GLint width = 0;
    gl().GetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    EXPECT_EQ(width, 1);
}

}  // namespace
