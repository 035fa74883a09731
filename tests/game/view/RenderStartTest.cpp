// The render setup's start: the machine class, the handlers, the window and the renderer in their modes,
// the scene light, the managers and builders, the fonts, and the failures that end or do not end start-up.
#include "game/view/WindowMessageHandler.h"
#include "game/app/SetupServerSettings.h"
#include "game/view/WindowMessageHandler.h"
#include "geom/meshdraw/StandardMeshRenderer.h"
#include "tests/game/view/RenderFixture.h"
#include "tests/support/DebugCapture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using quor::tal2::Vec3;

// Starts the render setup on fake engine parts and checks what it did to them, through the calls
// the fakes recorded, the error lines DebugCapture caught and the objects the setup holds
// afterwards. The tests shape the surroundings first (registered classes, preferences, engine
// slots, the dedicated mode), because the start reads them while it runs. Tables that compare
// recorded calls on one render setup clear the records between rows, so a row sees its own calls
// only. One test runs the engine's own modules and must put their objects back into the slots
// before the engine closes.
TEST(RenderMachineClass, SpeedProcessorsAndMemoryGiveTheClass) {
    constexpr std::uint64_t MB = 1u << 20;
    // The rows sit on both sides of each boundary: 1000 stays in class 1 and 1125 reaches 2, 1999
    // stays in 2 and 2000 reaches 3, and 249 MB forces class 1 where 250 MB still allows 3.
    const struct {
        unsigned int mhz;
        unsigned long processors;
        bool memoryKnown;
        std::uint64_t memory;
        int machineClass;
    } cases[] = {
        {900, 2, true, 512 * MB, 2},                                  // 900 + 225 = 1125
        {900, 1, true, 512 * MB, 1}, {1000, 1, true, 512 * MB, 1},    // above 1000 only
        {1600, 2, true, 512 * MB, 3},                                 // 1600 + 400 = 2000
        {1999, 1, true, 512 * MB, 2}, {3000, 4, true, 249 * MB, 1},   // too little memory whatever the speed
        {3000, 4, true, 250 * MB, 3}, {3000, 4, false, 512 * MB, 1},  // no memory status
        {0, 1, true, 512 * MB, 1},                                    // speed unknown
    };
    for (const auto& c : cases)
        EXPECT_EQ(quor::gw::machineClassOf(c.mhz, c.processors, c.memoryKnown, c.memory), c.machineClass)
            << c.mhz << " MHz x " << c.processors << ", " << (c.memory / MB) << " MB";
}

// Adds nothing to the fixture but a suite name. GoogleTest builds a new fixture object for each
// test, but static switches such as FakeWindow::refuseOpen outlive it, so a test sets them through
// a ScopedSlot.
class RenderStartTest : public RenderFixture {};

TEST_F(RenderStartTest, StartUpMakesTheHandlersManagersAndBuildersAndStartsTheRendererOnItsWindow) {
    // Taken away before the start, because the handlers are made during it. The start must still
    // succeed with the three that remain.
    withoutClass(quor::tal2::rend::CID_CubeTextureHandler);
    ASSERT_TRUE(startRendering());
    quor::gw::RenderSetup& render = renderSetup();
    // The texture handlers in their order, the missing one skipped; the one shader handler.
    EXPECT_EQ(textureHandlerClasses(), (std::vector<std::string>{"510008", "510004", "510005"}));
    EXPECT_EQ(shaders->handlers.size(), 1u);
    // The video defaults run before the window opens in the fallback mode: full screen by the preference's
    // default, at the mode's size while the desktop's is unknown.
    EXPECT_EQ(logOf({"console.run", "window."}),
        (CallLog{"console.run mods/TARVOS/Settings/VideoDefault.con",
            "window.open Tarvos 800 600 full screen hide cursor 101", "window.addMessageHandler"}));
    // Exactly one handler is expected, so a second registration of the same function would fail
    // here too.
    EXPECT_EQ(window()->handlers,
        std::vector<quor::tal2::rend::IWin32Window::MessageHandler>{&quor::gw::winMessageHandler});
    // front() demands that init is the first call the renderer gets; what follows it is left open.
    EXPECT_EQ(renderer->calls.front(), "init 800 600 32 full screen");
    EXPECT_EQ(renderer->initWindow, window());
    EXPECT_EQ(render.getWindowHandle(), window());
    // The aspect is height over width, 600 / 800 = 0.75, not the more usual 1.33.
    EXPECT_FLOAT_EQ(view->getAspect(), 0.75f);
    EXPECT_EQ(shaders->maxCost, 0);
    EXPECT_EQ(states->inits, 1);
    // The mesh renderer is initialised once, after its builder was filed; the patch builder is kept.
    EXPECT_EQ(meshes->inits, 1);
    EXPECT_NE(shaders->getBuilder("StandardMesh"), nullptr);
    // Stops the test on null, since the next check calls through this pointer.
    ASSERT_NE(shaders->getBuilder("PatchTerrain"), nullptr);
    // One object can have a different address for each interface it implements, so the builder is
    // first asked for the patch interface and both sides are then compared as the same base type.
    EXPECT_EQ(static_cast<quor::tal2::IBase*>(render.heldPatchShaderBuilder()),
        shaders->getBuilder("PatchTerrain")->queryInterface(quor::tal2::geom::IID_IPatchShaderBuilder));
    EXPECT_EQ(FakeDecalManager::alive, 1);
    EXPECT_NE(render.getObjectDrawer(), nullptr);
    EXPECT_NE(render.getShadowManager(), nullptr);
    // The class depends on the computer the test runs on, so only its range can be checked here;
    // the exact rule has its own test above.
    EXPECT_GE(render.getMachineClass(), 1);
    EXPECT_LE(render.getMachineClass(), 3);
    // Made again, the decal manager replaces the one held.
    EXPECT_TRUE(render.initDecalManager());
    // The count of living managers stays at 1: the second was made and the first destroyed. A 2
    // would mean that the replaced one leaked.
    EXPECT_EQ(FakeDecalManager::alive, 1);
}

TEST_F(RenderStartTest, TheEnginesOwnStandardMeshRendererIsInitialisedOnceWithTheRenderer) {
    // The result is dropped; the call makes sure that the render setup exists before the slots
    // below are given back.
    renderSetup();
    // The engine makes the slot's renderer itself; the render module's singletons fill (and at the end empty)
    // their own slots, so the fakes join only after the start and leave before the end.
    mMeshesSlot.restore();
    mRendererSlot.restore();
    mShadersSlot.restore();
    mTexturesSlot.restore();
    mViewSlot.restore();
    mRayTracerSlot.restore();
    ASSERT_TRUE(setup().engine().initModules());
    // The cast checks the concrete class and not just that the slot is filled, so a fake left in
    // it would fail.
    EXPECT_NE(dynamic_cast<quor::tal2::geom::StandardMeshRenderer*>(quor::tal2::geom::standardMeshRenderer), nullptr);
    EXPECT_NE(quor::tal2::rend::renderView, nullptr) << "the render module's camera view";
    ASSERT_NE(quor::tal2::rend::renderer, nullptr);
    EXPECT_NE(quor::tal2::rend::renderer->queryInterface(quor::tal2::rend::IID_IPCDX8Renderer), nullptr)
        << "the game's renderer";
    // The fake stands in for the module's renderer while the render setup starts; the module's comes back
    // for the end.
    quor::tal2::rend::IRenderer* own = quor::tal2::rend::renderer;
    quor::tal2::rend::IShaderManager* engineShaders = quor::tal2::rend::shaderManager;
    EXPECT_NE(engineShaders, nullptr) << "the shader module's manager";
    // Only the fake shader manager records builder lookups, which the count below relies on, so
    // both fakes go in just for initRenderer.
    mRendererSlot.set(renderer.get());
    mShadersSlot.set(shaders.get());
    ASSERT_TRUE(renderSetup().initRenderer());
    // The lookup of its builder is the trace that the real mesh renderer leaves when it is
    // initialised: 0 would mean never, 2 twice.
    EXPECT_EQ(std::count(shaders->builderLookups.begin(), shaders->builderLookups.end(), "StandardMesh"), 1);
    mRendererSlot.set(own);
    mShadersSlot.set(engineShaders);  // the modules release both
    setup().engine().closeEngine(true);
    EXPECT_EQ(quor::tal2::rend::renderView, nullptr) << "released with the modules";
    EXPECT_EQ(quor::tal2::geom::standardMeshRenderer, nullptr);
}

TEST_F(RenderStartTest, TheWaterHighlightFollowsTheIntensityScale) {
    renderSetup().graphicDetailHasChanged();  // no patch builder yet: nothing
    // Makes the patch builder that the call above did not have yet; from here on a change of
    // detail has something to act on.
    ASSERT_TRUE(renderSetup().initTerrain());
    quor::tal2::geom::IPatchShaderBuilder* water = quor::gw::getPatchShaderBuilder();
    ASSERT_NE(water, nullptr);
    // Both values are exact in binary, so 0.5 tests the boundary itself: it switches the highlight
    // on, 0.25 leaves it off.
    for (const float scale : {0.25f, 0.5f}) {
        setup().getServerSettingsPart().access().setIntensityScale(scale);
        // Switched on again in each pass, so that the false expected below can only come from
        // graphicDetailHasChanged.
        water->setWaterEnvmapEnable(true);
        renderSetup().graphicDetailHasChanged();
        EXPECT_EQ(water->getWaterSpecularEnable(), scale >= 0.5f);
        EXPECT_FALSE(water->getWaterEnvmapEnable());
    }
}

TEST_F(RenderStartTest, TheWindowFollowsTheDisplayPreferenceTheNullRendererAndTheDesktop) {
    // Only the full-screen window takes the desktop's size. The device is started at 800 x 600 in
    // every row, even under a window of 1280 x 1024.
    const struct {
        const char* name;
        int displayMode;
        bool nullRenderer;
        unsigned int desktop[2];
        const char* window;
        const char* device;
    } cases[] = {
        {"full screen at the desktop's size", 1, false, {1280, 1024},
            "window.open Tarvos 1280 1024 full screen hide cursor 101", "init 800 600 32 full screen"},
        {"windowed by the preference", 0, false, {1280, 1024}, "window.open Tarvos 800 600 windowed hide cursor 101",
            "init 800 600 32 windowed"},
        {"never full screen on the null renderer", 1, true, {1280, 1024},
            "window.open Tarvos 800 600 windowed hide cursor 101", "init 800 600 32 windowed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Without this, front() below would still return the init of the row before.
        renderer->calls.clear();
        shell.preferences["GameDisplayMode"] = c.displayMode;
        shell.desktop[0] = c.desktop[0];
        shell.desktop[1] = c.desktop[1];
        // Lasts for one pass of the loop, so the null renderer of the last row does not leak into
        // later tests.
        ScopedSlot<bool> nullRenderer(quor::tal2::rend::useNullDeviceRenderer, c.nullRenderer);
        ASSERT_TRUE(renderSetup().initRenderer());
        EXPECT_EQ(logOf({"window.open"}), CallLog{c.window});
        EXPECT_EQ(renderer->calls.front(), c.device);
        // This is the outcome and not the wish: with the preference at 1 and the null renderer in
        // use it must be false.
        EXPECT_EQ(renderSetup().getFullScreen(), c.displayMode == 1 && !c.nullRenderer);
    }
}

TEST_F(RenderStartTest, ADedicatedGameShowsItsCursorAndLeavesTheStatesAndMeshesAlone) {
    renderSetup();
    // Set before initRenderer, which picks the cursor and skips the states and meshes by this
    // mode.
    setup().mode().setDedicatedServer(true);
    ASSERT_TRUE(renderSetup().initRenderer());
    EXPECT_EQ(logOf({"window.open"}), CallLog{"window.open Tarvos 800 600 full screen 101"});
    EXPECT_EQ(states->inits, 0);
    EXPECT_EQ(meshes->inits, 0);
    // Its fonts are not loaded either.
    EXPECT_TRUE(renderSetup().loadFonts());
    // A true from loadFonts therefore does not promise a font; whoever asks for the main font in a
    // dedicated game gets null.
    EXPECT_EQ(renderSetup().getMainFont(), nullptr);
    EXPECT_TRUE(textures->calls.empty());
}

TEST_F(RenderStartTest, WithoutAWindowOrARendererStartUpFails) {
    // Each row breaks one condition and leaves the other three whole. A missing class and a window
    // that refuses to open end in the same message, so the message alone does not tell them apart.
    const struct {
        const char* name;
        bool windowClass, windowOpens, renderer, rendererStarts;
        const char* error;
    } cases[] = {
        {"no window class", false, true, true, true, "Error opening window"},
        {"the window does not open", true, false, true, true, "Error opening window"},
        {"no renderer", true, true, false, true, "Error initializing renderer"},
        {"the renderer does not start", true, true, true, false, "Error initializing renderer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        quor::tal2::SmartPtr<FakeRenderer> other(new FakeRenderer());
        other->refuseInit = !c.rendererStarts;
        ScopedSlot<quor::tal2::rend::IRenderer*> rendererSlot(quor::tal2::rend::renderer,
            c.renderer ? other.get() : nullptr);
        ScopedSlot<bool> refuse(FakeWindow::refuseOpen, !c.windowOpens);
        // A copy, so that the window class erased for the first row is there again for the next
        // ones.
        std::vector<ClassRegInfo> rows = classes;
        if (!c.windowClass)
            std::erase_if(rows,
                [](const ClassRegInfo& row) { return row.classId == quor::tal2::rend::CID_Win32Window; });
        quor::gw::SetupParts with = parts();
        // With no render setup handed in, the application object makes its own, so each row starts
        // from one that has not run before.
        with.renderSetup = nullptr;
        auto* render = dynamic_cast<quor::gw::RenderSetup*>(setup(with).parts().renderSetup());
        quor::tal2::SmartPtr<FakeClasses> registered(new FakeClasses(rows));
        // Opened right before the call, so the single error expected below belongs to initRenderer
        // and not to the preparation.
        DebugCapture debug;
        EXPECT_FALSE(render->initRenderer());
        EXPECT_EQ(debug.errors(), std::vector<std::string>{c.error});
        // Nothing after the failed step ran.
        EXPECT_EQ(states->inits, 0);
        EXPECT_EQ(meshes->inits, 0);
    }
}

TEST_F(RenderStartTest, TheLightPointsAwayFromTheSun) {
    // (0, 3, 4) has length 5, so it is scaled to (0, 0.6, 0.8) and negated. 1e-4 squared is 1e-8,
    // too short to scale, and gives a zero vector. That row comes last on purpose of order: a
    // light left over from the row before would still read (-1, 0, 0).
    const struct {
        Vec3 sun, light;
    } cases[] = {
        {Vec3(0, 3, 4), Vec3(0, -0.6f, -0.8f)}, {Vec3(1, 0, 0), Vec3(-1, 0, 0)},
        {Vec3(1e-4f, 0, 0), Vec3(0, 0, 0)},  // squared length below the epsilon
    };
    for (const auto& c : cases) {
        // The light is worked out inside initRenderer, so the sun has to be in place first.
        sky.mSunLightDirection = c.sun;
        ASSERT_TRUE(renderSetup().initRenderer());
        const quor::gw::SceneLight& light = renderSetup().getLight();
        EXPECT_EQ(light.type, 0);
        EXPECT_FLOAT_EQ(light.direction.x, c.light.x);
        EXPECT_FLOAT_EQ(light.direction.y, c.light.y);
        EXPECT_FLOAT_EQ(light.direction.z, c.light.z);
    }
}

TEST_F(RenderStartTest, WithoutAnObjectDrawerStartUpGoesOn) {
    withoutClass(quor::tal2::world::CID_ObjectDrawer);
    DebugCapture debug;
    EXPECT_TRUE(startRendering());
    // Unlike the window or the renderer, this part may be missing after a successful start, so
    // code that uses the drawer has to expect null.
    EXPECT_EQ(renderSetup().getObjectDrawer(), nullptr);
    EXPECT_EQ(debug.errors(), std::vector<std::string>{"Failed to create the object drawer"});
}

TEST_F(RenderStartTest, FontsFailWithTheirMessageAndAlwaysSwitchMipmapsBackOn) {
    // The two creation errors differ only in the final full stop, which tells whether the first or
    // the second font was refused.
    const struct {
        const char* name;
        int fonts;
        bool filesFail;
        const char* error;
    } cases[] = {
        {"both fonts", 2, false, nullptr},
        {"no first font", 0, false, "Error creating font, aborting"},
        {"no second font", 1, false, "Error creating font, aborting."},
        {"no font file", 2, true, "Failed to load font \"font/TARVOS.font\", aborting."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The number of fonts that can still be made: 1 lets the first through and refuses the
        // second. It is set anew for each row.
        fontsLeft = c.fonts;
        fontFilesFail = c.filesFail;
        textures->calls.clear();
        DebugCapture debug;
        EXPECT_EQ(renderSetup().loadFonts(), c.error == nullptr);
        EXPECT_EQ(debug.errors(), c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // The whole list is compared, so a failing row must also end with the switch back on. An
        // early return past it would leave mipmaps off for the textures loaded next.
        EXPECT_EQ(textures->calls, (std::vector<std::string>{"setMipmapsEnable 0", "setMipmapsEnable 1"}));
    }
}

TEST_F(RenderStartTest, TheRayTracerKeepsTheMainFontUntilTheResourcesGo) {
    ASSERT_TRUE(renderSetup().loadFonts());
    ASSERT_NE(mainFont(), nullptr);
    EXPECT_EQ(mainFont()->loads, std::vector<std::string>{"font/TARVOS.font"});
    EXPECT_EQ(static_cast<FakeFont*>(renderSetup().getSecondFont())->loads,
        std::vector<std::string>{"font/TARVOS.font"});
    EXPECT_EQ(rayTracer.font.get(), renderSetup().getMainFont());
    // Holds a reference of its own, so the font survives closeResources and its count can still be
    // read.
    quor::tal2::SmartPtr<quor::tal2::fx::IFont> kept = quor::tal2::addRefed(renderSetup().getMainFont());
    EXPECT_TRUE(renderSetup().closeResources());
    EXPECT_EQ(rayTracer.font.get(), nullptr);
    EXPECT_EQ(renderSetup().getMainFont(), nullptr);
    // Only the test's reference is left.
    kept->addRef();
    // release returns the count that remains: 1 for the test, 2 after addRef, then 1 again. A 2
    // here would mean that the setup or the ray tracer still holds the font.
    EXPECT_EQ(kept->release(), 1);
}

}  // namespace
}  // namespace tarvos::test
