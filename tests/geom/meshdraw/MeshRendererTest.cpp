// The standard mesh renderer's passes (which list a mesh is drawn in), its draw log, and its palette.
#include "tests/geom/meshdraw/MeshDrawFixture.h"

#include "geom/meshdraw/StandardMeshRenderer.h"
#include "rend/api/Color32.h"
#include "tests/support/DebugCapture.h"

#include <optional>

#include <gmock/gmock.h>

namespace tarvos::test {
namespace {

using namespace quor::tal2;

// Runs the real StandardMeshRenderer in place of a fake: it sits in the global slot, so draw() on
// an instance reaches it, while the fixture's renderer only records the block draws it asks for.
class MeshRendererTest : public MeshDrawFixture {
protected:
    // Starting needs the "StandardMesh" builder. The base constructor has already added it to the
    // shader manager, and base constructors run before this body.
    MeshRendererTest() { EXPECT_TRUE(meshes->init()); }

    // A built mesh of file name with an opaque block "a" and, when asked, a transparent block "glass".
    SmartPtr<geom::BStandardMesh> mesh(const std::string& name, bool glass) {
        // Shaders are found by file and block name, so they are served before the template is
        // made. The glass shader is served in both cases; the block list alone decides whether the
        // mesh has a second block.
        useShader(name, "a", {});
        useShader(name, "glass", {{"transparent", "1"}});
        MeshFileDescription file;
        file.lods.push_back({{meshBlock("a", 3)}});
        if (glass)
            file.lods[0].blocks.push_back(meshBlock("glass", 3));
        return instance(meshTemplate(name, file));
    }
    // drawIndexedBlock calls of the renderer since the last count.
    std::size_t draws() {
        std::size_t n = 0;
        // A find from position 0 that must also end at 0 is a prefix test; each match adds 1 to
        // the count.
        for (const std::string& call : renderer->calls)
            n += call.rfind("drawIndexedBlock", 0) == 0;
        // Emptying the list makes the next count start at zero, which is why tests also call
        // draws() just to discard what came before.
        renderer->calls.clear();
        return n;
    }

    SmartPtr<geom::StandardMeshRenderer> meshes{static_cast<geom::StandardMeshRenderer*>(
        static_cast<geom::IStandardMeshRenderer*>(geom::StandardMeshRenderer::create(geom::IID_IStandardMeshRenderer, nullptr)))};
    // Declared after meshes and so destroyed before it: the slot goes while the renderer it points
    // to still exists.
    ScopedSlot<geom::IStandardMeshRenderer*> realRendererSlot{geom::standardMeshRenderer, meshes.get()};
};

// One mesh setup and the number of block draws expected from each of the three passes.
struct PassCase {
    std::string name;
    unsigned char alpha;
    // Negative means no field of view of its own; a positive value asks for one.
    float fov;
    bool glass;
    std::size_t opaque, transparent, ownView;
};

// At alpha 255 each block goes to the pass of its shader, so a mesh with glass counts 1 and 1.
// Below 255 the whole mesh moves to the transparent pass: alpha 128 with glass gives 0 and 2. An
// own field of view sends all blocks, glass included, to the third pass, but only at full alpha:
// 200 with 1.2 still counts as transparent.
TEST_F(MeshRendererTest, EachMeshIsDrawnInThePassesItsAlphaViewAndBlocksDecide) {
    const PassCase cases[] = {
        {"opaque", 255, -1.0f, false, 1, 0, 0},
        {"fading with its own view", 200, 1.2f, false, 0, 1, 0},
        {"with glass", 255, -1.0f, true, 1, 1, 0},
        {"fading with glass", 128, -1.0f, true, 0, 2, 0},
        {"own view", 255, 1.2f, true, 0, 0, 2},
    };
    int n = 0;
    for (const PassCase& c : cases) {
        // A new name for each case keeps shaders and templates, which go by name, from being
        // shared between cases.
        auto made = mesh("m" + std::to_string(n++), c.glass);
        ASSERT_TRUE(made) << c.name;
        made->setAlpha(c.alpha);
        made->setFieldOfView(c.fov);
        draws();
        made->draw(view.get(), nullptr);
        EXPECT_EQ(draws(), 0u) << c.name << ": queued, not drawn";
        // Each pass has to use up its own list. An entry left over from one case would raise the
        // counts of the next.
        meshes->drawOpaque(false);
        EXPECT_EQ(draws(), c.opaque) << c.name;
        meshes->drawTransparent(false);
        EXPECT_EQ(draws(), c.transparent) << c.name;
        meshes->drawFov(false);
        EXPECT_EQ(draws(), c.ownView) << c.name;
        EXPECT_EQ(geom::g_drawMode, 0);
    }
}

TEST_F(MeshRendererTest, DrawLogShowsPassOrderColoursAndDepthWriting) {
    auto glassHouse = mesh("house", true);
    auto fading = mesh("ghost", false);
    ASSERT_TRUE(glassHouse && fading);
    static_cast<geom::IStandardMeshTemplate*>(glassHouse->getTemplate())->setShadowAmbient(Vec3(40, 50, 60));
    glassHouse->setIntensity(200.0f, -1.0f);
    fading->setAlpha(128);
    glassHouse->draw(view.get(), nullptr);
    fading->draw(view.get(), nullptr);
    // Intensity 200 plus the shadow ambient in each channel: 200 + 40 = 240, 200 + 50 = 250, and
    // 200 + 60 = 260, which is held at 255.
    const DWORD houseColour = rend::Color32(240, 250, 255, 255).deviceValue();
    // No intensity is set on this mesh, so its colour stays white and only the alpha of 128 shows
    // in the factor.
    const DWORD ghostColour = rend::Color32(255, 255, 255, 128).deviceValue();
    device.clearLog();
    meshes->drawOpaque(false);
    meshes->drawTransparent(false);
    std::vector<std::string> log;
    // The passes set many other states too. Keeping only the texture factor, depth writing and
    // draw lines ties the test to the order it is about.
    for (const std::string& line : device.log())
        if (line.find("TEXTUREFACTOR") != std::string::npos || line.find("ZWRITEENABLE") != std::string::npos ||
            line.rfind("Draw", 0) == 0)
            log.push_back(line);
    const std::string house = "SetRenderState TEXTUREFACTOR " + std::to_string(houseColour);
    const std::string ghost = "SetRenderState TEXTUREFACTOR " + std::to_string(ghostColour);
    // A triangle list (type 4 in Direct3D) of three vertices and one triangle, the size of the
    // blocks made by mesh().
    const std::string draw = "DrawIndexedPrimitive 4 0 3 0 1";
    // The whole sequence must match, so an extra or missing state change fails as well. The glass
    // block still writes depth; only the fading mesh turns it off. 4294967295 is all bits set,
    // opaque white.
    EXPECT_THAT(log, ::testing::ElementsAre(
        // Opaque pass: the house's opaque block; its batch's pop gives the device its factor back.
        house, "SetRenderState ZWRITEENABLE 1", draw, "SetRenderState TEXTUREFACTOR 4294967295",
        "SetRenderState ZWRITEENABLE 1",
        // Transparent pass: the house's glass, then the fading mesh whole, without depth writing.
        house, "SetRenderState ZWRITEENABLE 1", draw, ghost, "SetRenderState ZWRITEENABLE 0", draw,
        // The batch's pop gives the device its factor and depth writing back.
        "SetRenderState TEXTUREFACTOR 4294967295", "SetRenderState ZWRITEENABLE 1"));
    EXPECT_TRUE(geom::g_depthWriteEnable);
}

TEST_F(MeshRendererTest, ShadowContextDrawsAtOnceAndOtherContextsAreReported) {
    MeshFileDescription file;
    file.version = 9;
    file.lods.push_back({{meshBlock("a", 3)}});
    // Six vertices appear only in the first shadow LOD; the far one and the visible block both
    // have three. The vertex count in the draw log therefore tells which was drawn.
    file.shadowLods = std::vector<MeshFileLod>{{{meshBlock("near", 6)}}, {{meshBlock("far", 3)}}};
    auto* made = meshTemplate("shadowed", file);
    static_cast<geom::IStandardMeshTemplate*>(made)->setHasDynamicShadow(true);
    auto shadowed = instance(made);
    SmartPtr<FakeRenderContext> shadow(new FakeRenderContext(rend::IID_IShadowRenderContext));
    SmartPtr<FakeRenderContext> other(new FakeRenderContext(77));
    draws();
    shadowed->draw(view.get(), shadow.get());
    // The file's first shadow LOD (six vertices), without shader passes.
    EXPECT_THAT(device.log("Draw"), ::testing::ElementsAre("DrawIndexedPrimitive 4 0 6 0 1"));
    EXPECT_EQ(draws(), 1u);
    DebugCapture capture;
    shadowed->draw(view.get(), other.get());
    // Running the pass shows that the refused draw did not queue the mesh either.
    meshes->drawOpaque(false);
    EXPECT_EQ(draws(), 0u);
    EXPECT_THAT(capture.errors(), ::testing::Contains(::testing::HasSubstr("77 Context not implemented")));
}

TEST_F(MeshRendererTest, RendererWithoutBuilderRefusesToStartAndDrawsNothing) {
    // The constructor has already started the renderer with the builder present, so this is a
    // second start that finds none, and it must leave the renderer unable to draw.
    shaders->builders.clear();
    EXPECT_FALSE(meshes->init());
    auto made = mesh("plain", false);
    made->draw(view.get(), nullptr);
    draws();
    meshes->drawOpaque(false);
    EXPECT_EQ(draws(), 0u);
}

// An absent optional means the file does not exist, which is a different case from a file that is
// too short.
struct PaletteCase {
    std::string name;
    std::optional<std::string> pal, act;
    PALETTEENTRY entry10;
};

// Returns n bytes: zeros up to offset, then values counting up from start and wrapping after 255.
std::string bytes(std::size_t n, unsigned char start, std::size_t offset = 0) {
    std::string s(n, '\0');
    for (std::size_t i = offset; i < n; ++i)
        s[i] = static_cast<char>(start + (i - offset));
    return s;
}

// Entry 10 tells the sources apart. In the pal it starts 40 bytes after the 24-byte header and
// reads 40, 41, 42; in the act it starts at byte 30 and reads 31, 32, 33; the ramp gives 0, 10,
// 10. The shortened files still contain entry 10, so a file that is too short is passed over as a
// whole, not read as far as it goes.
TEST_F(MeshRendererTest, PaletteComesFromPalThenActThenTheRamp) {
    const std::string pal = bytes(1048, 0, 24);  // entry i: bytes 4i, 4i+1, 4i+2 after the header
    const std::string act = bytes(768, 1);
    const PaletteCase cases[] = {
        {"pal before act", pal, act, {40, 41, 42, 255}},
        {"short pal falls through to act", pal.substr(0, 600), act, {31, 32, 33, 255}},
        {"act alone", std::nullopt, act, {31, 32, 33, 255}},
        {"short act falls through to the ramp", std::nullopt, act.substr(0, 100), {0, 10, 10, 255}},
        {"nothing: the ramp", std::nullopt, std::nullopt, {0, 10, 10, 255}},
    };
    for (const PaletteCase& c : cases) {
        // The disk outlives each case, so a pal left from an earlier one would win over the act
        // under test.
        engine.disk().deleteFile("ObjectLightmaps/Palette.pal");
        engine.disk().deleteFile("ObjectLightmaps/Palette.act");
        if (c.pal)
            engine.disk().add("ObjectLightmaps/Palette.pal", *c.pal);
        if (c.act)
            engine.disk().add("ObjectLightmaps/Palette.act", *c.act);
        meshes->loadLightmapPalette();
        // Palette 0 is the one the shader builder selects at the start of a batch.
        const PALETTEENTRY& got = device.palettes[0][10];
        EXPECT_EQ(got.peRed, c.entry10.peRed) << c.name;
        EXPECT_EQ(got.peGreen, c.entry10.peGreen) << c.name;
        EXPECT_EQ(got.peBlue, c.entry10.peBlue) << c.name;
        // Direct3D takes peFlags of a texture palette as alpha. The pal's own fourth byte, 43 for
        // entry 10, is not used.
        EXPECT_EQ(got.peFlags, 255) << c.name;
    }
}

}  // namespace
}  // namespace tarvos::test
