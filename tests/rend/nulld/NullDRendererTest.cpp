// The renderer without a device: the interfaces it answers (and the Direct3D 8 renderer's it does not), its
// class through the render module when useNullDeviceRenderer is set, the slots that store and the fixed
// answers, textures that are never made, the statistics, and the global cluster's sizes from
// "allocationdata.dat" in the running script's folder.
#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "io/file/FileManager.h"
#include "io/api/IoModules.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderView.h"
#include "rend/api/RendModules.h"
#include "rend/nulld/NullDRenderer.h"
#include "rend/nulld/NullDTextureManager.h"
#include "tests/fakes/FakeArchive.h"
#include "tests/fakes/FakeConsole.h"
#include "tests/fakes/FakeRenderWindow.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

namespace quor::tal2::rend {
namespace {

using tarvos::test::ScopedSlot;

// A null renderer after init, without a window.
SmartPtr<NullDRenderer> started() {
    // The smart pointer takes over the reference from new and is the only holder: a later addRef
    // on a started renderer gives 2.
    SmartPtr<NullDRenderer> made(new NullDRenderer());
    // A new renderer counts as initialising from construction on; the flag falls only once init
    // has run. The null window is accepted, so tests that need no handle can do without one.
    EXPECT_TRUE(made->isInitialising());
    EXPECT_TRUE(made->init(VIDEOMODE{}, nullptr));
    EXPECT_FALSE(made->isInitialising());
    return made;
}

TEST(NullDRenderer, AnswersTheRendererItsDeviceSideAndStatisticsButNotTheDirect3DRenderer) {
    SmartPtr<NullDRenderer> renderer = started();
    // The cast goes by way of IRenderer, so the expected address is the IBase inside that base.
    // Interface identity is compared by address below, and another base of the same object may lie
    // elsewhere.
    IBase* self = static_cast<IRenderer*>(renderer.get());
    EXPECT_EQ(renderer->queryInterface(IID_IBase), self);
    EXPECT_EQ(renderer->queryInterface(IID_IRenderer), self);
    EXPECT_EQ(renderer->queryInterface(IID_INullDRenderer), self);
    // This interface is compared with its own base's address rather than with self.
    EXPECT_EQ(renderer->queryInterface(IID_IDX8RendererImpl), static_cast<IDX8RendererImpl*>(renderer.get()));
    EXPECT_EQ(renderer->queryInterface(IID_IPCDX8Renderer), nullptr);
    EXPECT_EQ(renderer->queryInterface(IID_IRenderView), nullptr);
    // The pointer is borrowed, because queryInterface adds no reference here. It must not be
    // released or put in a smart pointer, and it is good only while the renderer is held.
    auto* stats = static_cast<IRenderStats*>(renderer->queryInterface(IID_IRenderStats));
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->queryInterface(IID_IRenderer), self) << "the statistics answer for their renderer";
    // One reference from the smart pointer and one from this addRef make 2; the release below
    // takes the count back to 1, so that the smart pointer frees the renderer at the end.
    EXPECT_EQ(stats->addRef(), 2) << "the queries added no reference; the statistics count the renderer's";
    EXPECT_EQ(renderer->release(), 1);
    // The global of the concrete type points at this renderer once it has started.
    EXPECT_EQ(rendererNullD, renderer.get());
}

TEST(NullDRenderer, TheRenderModuleMakesItTheRendererWhenTheFlagIsSetBeforeRegistration) {
    // Both settings run from scratch: the slots, the registry and the modules are made inside the
    // loop, so nothing registered in the first pass can answer in the second.
    for (bool nullDevice : {true, false}) {
        SCOPED_TRACE(nullDevice ? "flag set" : "flag clear");
        // The flag has to be in place before the modules are registered below, as the choice of
        // renderer class depends on its value by then.
        ScopedSlot<bool> flag{useNullDeviceRenderer, nullDevice};
        // The slot starts out null, so a renderer found in it later must have been put there by
        // this pass.
        ScopedSlot<IRenderer*> slot{renderer, nullptr};
        SmartPtr<IClassManager> registry{new ClassManager()};
        ScopedSlot<IClassManager*> registrySlot{classManager, registry.get()};
        SmartPtr<IModule> nulld(newNullDModule()), rendModule(newRendModule());
        registry->registerServer(nulld.get());
        registry->registerServer(rendModule.get());
        // Both modules have to be registered by now; the renderer slot is looked at only after
        // this call.
        registry->initSingletons();
        // With the flag clear the slot stays null, and the checks further down, which use the
        // renderer, would have nothing to call.
        if (!nullDevice) {
            EXPECT_EQ(renderer, nullptr) << "the Direct3D 8 renderer's class is not registered";
            continue;
        }
        ASSERT_NE(renderer, nullptr);
        EXPECT_NE(renderer->queryInterface(IID_IDX8RendererImpl), nullptr);
        EXPECT_NE(renderer->queryInterface(IID_INullDRenderer), nullptr);
        EXPECT_EQ(renderer->queryInterface(IID_IPCDX8Renderer), nullptr);
    }
}

TEST(NullDRenderer, TheFactoryRefusesAnOuterObjectAndAnInterfaceItLacks) {
    std::vector<ClassRegInfo> classes;
    SmartPtr<IModule> module(newNullDModule());
    module->getClassList(classes);
    // An assertion that stops the test, because the lines below index the first entry.
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].classId, CID_RendererNullD);
    EXPECT_EQ(classes[0].name, "quor.tal2.rend.Renderer.NullDevice");
    // Any live object would do as the outer one; it is never initialised. The factory has to turn
    // it down even though the interface asked for is one the renderer has.
    SmartPtr<NullDRenderer> outer(new NullDRenderer());
    EXPECT_EQ(classes[0].factory(IID_IRenderer, static_cast<IRenderer*>(outer.get())), nullptr);
    // The renderer made and refused is gone again (the sanitizer's leak check sees one left).
    EXPECT_EQ(classes[0].factory(IID_IRenderView, nullptr), nullptr);
    // The factory hands its caller a reference, which the smart pointer gives back at the end of
    // the test.
    SmartPtr<IBase> made(classes[0].factory(IID_IRenderer, nullptr));
    EXPECT_NE(made.get(), nullptr);
}

TEST(NullDRenderer, TheSlotsThatStoreGiveBackWhatTheyGot) {
    SmartPtr<NullDRenderer> r = started();
    // Left without values on purpose: getViewport writes all four, and 0, 0, 800, 600 is what it
    // gives before any viewport is set.
    unsigned int x, y, width, height;
    r->getViewport(x, y, width, height);
    EXPECT_EQ(std::vector<unsigned int>({x, y, width, height}), (std::vector<unsigned int>{0, 0, 800, 600}));
    r->setViewport(10, 20, 300, 200);
    r->getViewport(x, y, width, height);
    EXPECT_EQ(std::vector<unsigned int>({x, y, width, height}), (std::vector<unsigned int>{10, 20, 300, 200}));
    float first = 0, second = 0;
    // The range before any call is 1 then 0, so even the starting values come out with the maximum
    // first.
    r->getDepthRange(first, second);
    EXPECT_EQ(first, 1.0f);
    EXPECT_EQ(second, 0.0f);
    // The setter takes the two values in the opposite order to the getter: 0.25, 0.75 goes in and
    // 0.75, 0.25 comes out. Passing the getter's results straight back would swap them.
    r->setDepthRange(0.25f, 0.75f);
    r->getDepthRange(first, second);
    EXPECT_EQ(first, 0.75f) << "the maximum first";
    EXPECT_EQ(second, 0.25f);

    // Capturing starts here, so the error lists below hold only what the level of detail calls
    // write.
    tarvos::test::DebugCapture log;
    // A value out of range is reported but stored all the same: 1.5 gives one error and is read
    // back as 1.5.
    r->setGlobalLodPercent(1.5f);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Cannot set lod percent above 1 or below 0"});
    EXPECT_EQ(r->getGlobalLodPercent(), 1.5f);
    r->setGlobalLodPercent(0.5f);
    // Still one error in all, so 0.5 was taken without complaint.
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(r->getDistanceFactor(), -1.0f);
    EXPECT_EQ(r->getGlobalLodRadius(), 5.0f);
    EXPECT_EQ(r->getGlobalLodRadiusScaleFactor(), 5.0f);

    // The first value is the one held before any set; the second read shows that the setter
    // stores.
    EXPECT_EQ(r->getDeviceBehaviour(), DBMMixedVertexProcessing);
    r->setDeviceBehaviour(DBMPureDevice);
    EXPECT_EQ(r->getDeviceBehaviour(), DBMPureDevice);
    EXPECT_TRUE(r->isCompressedTexturesEnabled());
    EXPECT_FALSE(r->is16BitTexturesEnabled());
    r->enable16BitTextures(true);
    EXPECT_TRUE(r->is16BitTexturesEnabled());
    r->enableCenteredMultiSampling(true);
    EXPECT_TRUE(r->isMultiSamplingCentered());
    // Unlike the setters above, this one has no effect: four samples are asked for and the mode
    // still reads as none.
    r->setMultiSampleMode(MSM4SamplesMultiSampleLinear);
    EXPECT_EQ(r->getMultiSampleMode(), MSMNone);
    EXPECT_EQ(r->getMultiSamplePrefilter(), MSMPrefilterDefault);
    // These two are dropped as well. Vertical sync stays off and the count of back buffers stays
    // 0, whatever is passed.
    r->setVSyncEnabled(true, true);
    r->setNumBackbuffers(3);
    EXPECT_FALSE(r->getVSyncEnabled());
    EXPECT_EQ(r->getNumBackbuffers(), 0u);

    // A video mode of zeros and no list.
    EXPECT_TRUE(r->setVideoMode(VIDEOMODE{640, 480, 32, 60, 1}));
    // The call reports success without keeping the mode, so the width reads 0 and not 640. The
    // mode pointer itself is not null and may be read.
    EXPECT_EQ(r->getVideoMode()->width, 0u);
    EXPECT_EQ(r->getVideoModes(), nullptr);
    EXPECT_EQ(r->getNumVideoModes(), 0);
    // Any address that is not null serves here and is never followed. Starting from null would let
    // the checks pass even if getRenderTarget wrote nothing.
    ITexture* colour = reinterpret_cast<ITexture*>(r.get());
    ITexture* depth = colour;
    r->getRenderTarget(&colour, &depth);
    EXPECT_EQ(colour, nullptr);
    EXPECT_EQ(depth, nullptr);
}

TEST(NullDRenderer, FixedAnswers) {
    SmartPtr<NullDRenderer> r = started();
    // Each entry pairs a name for the failure message with a value that must be true. A capability
    // the renderer denies is therefore entered with a "!", as with NPatches or DOT3, and one loop
    // can check them all.
    const std::pair<const char*, bool> capabilities[] = {{"HWTnL", r->getSupportsHWTnL()},
        {"NPatches", !r->getSupportsNPatches()}, {"PureDevice", r->getSupportsPureDevice()},
        {"QuinticRTPatches", r->getSupportsQuinticRTPatches()}, {"RTPatches", r->getSupportsRTPatches()},
        {"LocalVidMem", r->getSupportsLocalVidMem()}, {"CubeMaps", r->getSupportsCubeMaps()},
        {"CubeMipMaps", r->getSupportsCubeMipMaps()}, {"VolumeTextures", r->getSupportsVolumeTextures()},
        {"LinearMipFiltering", !r->getSupportsLinearMipFiltering()}, {"DOT3", !r->getSupportsDOT3()},
        {"TSSTemp", !r->getSupportsTSSTemp()}, {"FSGamma", !r->getSupportsFSGamma()},
        {"DirectionalLights", r->getSupportsDirectionalLights()}, {"LocalViewer", r->getSupportsLocalViewer()},
        {"MaterialSource", r->getSupportsMaterialSource()}, {"PositionalLights", r->getSupportsPositionalLights()},
        {"TexGen", r->getSupportsTexGen()}, {"Tweening", r->getSupportsTweening()}};
    for (const auto& [name, expected] : capabilities)
        EXPECT_TRUE(expected) << name;
    EXPECT_EQ(r->getMaxTextureBlendStages(), 4);
    EXPECT_EQ(r->getMaxSimultaneousTextures(), 2);
    EXPECT_EQ(r->getSupportedMaxPointSize(), 10000.0f);
    EXPECT_EQ(r->getSupportedVertexShaderVersion(), 0u);
    // The constant count is a fixed answer too: 512 although the vertex shader version is 0, so it
    // does not show that shaders are supported.
    EXPECT_EQ(r->getSupportedMaxVertexShaderConstants(), 512u);
    EXPECT_EQ(r->getSupportedPixelShaderVersion(), 0u);
    // Setting gamma fails, in keeping with the denied FSGamma capability above.
    EXPECT_FALSE(r->setGammaFactor(1.0f));
    EXPECT_EQ(r->getFlushCount(), 0);
    EXPECT_EQ(r->getFrame(), 0);
    EXPECT_FALSE(r->isFrameInProgress());
    // Validation and device resets report success although there is no device, even when validate
    // is given null.
    EXPECT_TRUE(r->validate(nullptr));
    EXPECT_TRUE(r->reInit3DDevice());
    EXPECT_TRUE(r->validateResources(true));
    EXPECT_EQ(r->getDX8Device(), nullptr);
    EXPECT_EQ(r->getBackBufferNativeFormat(), D3DFORMAT(0));
    EXPECT_EQ(r->getBackBufferFormat(), TF_NONE);

    // Only the low three bits get through, and they keep their values: 0xFF becomes 7, 6 stays 6,
    // and 8, which has none of them, becomes 0.
    const std::pair<unsigned int, unsigned int> clears[] = {{0xFF, 7}, {1, 1}, {2, 2}, {4, 4}, {6, 6}, {8, 0}};
    for (const auto& [engine, device] : clears)
        EXPECT_EQ(r->getDX8ClearFlags(engine), device) << engine;
    // The kinds 1, 2, 4 and 6 keep their number. 0, 7 and 8 come out as 1, which is
    // D3DPT_POINTLIST, so a kind outside the range still gives a valid primitive type.
    const std::pair<int, unsigned int> primitives[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {6, 6}, {7, 1}, {8, 1}};
    for (const auto& [kind, device] : primitives)
        EXPECT_EQ(r->getDX8PrimitiveType(BlockPrimitive(kind)), D3DPRIMITIVETYPE(device)) << kind;
}

TEST(NullDRenderer, NoTextureIsMadeAndEveryFormatCounts) {
    SmartPtr<NullDRenderer> r = started();
    // Zero and negative sizes are among them: the answer is null for these as for good sizes, with
    // no check that a caller could rely on.
    const std::pair<int, int> sizes[] = {{1, 1}, {256, 128}, {4096, 4096}, {0, 0}, {-1, 3}};
    for (const auto& [width, height] : sizes)
        for (int format = 0; format <= 20; ++format) {
            EXPECT_EQ(r->createTexture2D(width, height, 1, TextureFormat(format), 0, "t", nullptr), nullptr);
            EXPECT_TRUE(r->getNativeSupportTextureFormat(TextureFormat(format))) << format;
        }
    // The other ways to get a texture give null as well, including those that are passed a null
    // source.
    EXPECT_EQ(r->createTexture3D(8, 8, 8, 1, TF_ARGB_8888, 0, "v"), nullptr);
    EXPECT_EQ(r->createTextureCube(8, 1, TF_ARGB_8888, 0, "c"), nullptr);
    EXPECT_EQ(r->createDepthBuffer(8, 8, TF_D16, MSMNone, 0, nullptr), nullptr);
    EXPECT_EQ(r->createTexture(nullptr, "s"), nullptr);
    EXPECT_EQ(r->copyBackBuffer(8, 8, nullptr, 0), nullptr);
    EXPECT_EQ(r->createVertexBlock(BF_STATIC, 0x112, 4), nullptr);
    EXPECT_EQ(r->createVertexShader("Shaders/Sprite", {0x22441}), nullptr);

    ScopedSlot<IRenderer*> global{renderer, r.get()};
    auto* stats = static_cast<IRenderStats*>(r->queryInterface(IID_IRenderStats));
    EXPECT_EQ(stats->getTexturesLoaded(), 0);
    EXPECT_EQ(stats->getTexturesLoadedSize(), 0);
    EXPECT_EQ(stats->getAllocSizeFrameBuffers(), 0);
    EXPECT_EQ(stats->getNumStaticVertexBlocks(), 0);
    // Both bounds read -1, where the counts and sizes above read 0.
    EXPECT_EQ(stats->getGPUBound(), -1);
    EXPECT_EQ(stats->getCPUBound(), -1);
    EXPECT_TRUE(stats->getEnable());
    // The switch is stored and read back, though it starts out on.
    stats->setEnable(false);
    EXPECT_FALSE(stats->getEnable());

    // The manager is built directly on the renderer, because this conversion is tested on its own
    // class.
    const NullDTextureManager textures(*r);
    // Native numbers with an engine counterpart map to it, such as 21 to TF_ARGB_8888. The rest
    // give TF_NONE: 77 does, although 75 and 80 are known depth formats.
    const std::pair<unsigned int, TextureFormat> formats[] = {{20, TF_RGB_888}, {21, TF_ARGB_8888}, {24, TF_RGB_555},
        {41, TF_P_8}, {80, TF_D16}, {D3DFMT_DXT1, TF_S3TC1}, {D3DFMT_DXT5, TF_S3TC5}, {0, TF_NONE}, {77, TF_NONE},
        {D3DFMT_D32, TF_NONE}, {75, TF_D24S8}};
    for (const auto& [device, engine] : formats)
        EXPECT_EQ(textures.getEngineFormatFromNativeFormat(D3DFORMAT(device)), engine) << device;
}

TEST(NullDRenderer, UpdateStartsTheFramesCountersAgain) {
    SmartPtr<NullDRenderer> r = started();
    auto* stats = static_cast<IRenderStats*>(r->queryInterface(IID_IRenderStats));
    // The size is set as a whole, while each addTextureSwitch counts one more, even for a null
    // texture: two calls make 2.
    r->setTexturesUsedSize(1000);
    r->addTextureSwitch(nullptr);
    r->addTextureSwitch(nullptr);
    EXPECT_EQ(stats->getTexturesUsedSize(), 1000);
    EXPECT_EQ(stats->getTextureSwitches(), 2);
    // Both counters must be back at 0 after this, so a reader who wants a frame's figures has to
    // take them before update.
    r->update();
    EXPECT_EQ(stats->getTexturesUsedSize(), 0);
    EXPECT_EQ(stats->getTextureSwitches(), 0);
}

TEST(NullDRenderer, InitKeepsTheWindowsHandle) {
    // Made by hand because started() runs init without a window.
    SmartPtr<NullDRenderer> r(new NullDRenderer());
    SmartPtr<tarvos::test::FakeWindow> window(new tarvos::test::FakeWindow());
    // The fake is opened before init, which is when the renderer takes the handle.
    window->opened = true;
    EXPECT_TRUE(r->init(VIDEOMODE{}, window.get()));
    // Without this check the comparison below would also pass with null on both sides.
    ASSERT_NE(window->getHandle(), nullptr);
    EXPECT_EQ(r->getWindowHandle(), window->getHandle());
    EXPECT_TRUE(r->close());
    // An open renderer gives null here too; what this adds is that the call can be made after
    // close, when there is no manager to pass it to.
    EXPECT_EQ(r->createTexture2D(4, 4, 1, TF_ARGB_8888, 0, "t", nullptr), nullptr) << "closed: no manager";
}

// Blocks go through the renderer's block manager, which asks the renderer's device side for them: outside a
// cluster the manager says so, inside one there is simply none; closed, there is no manager.
TEST(NullDRenderer, BlocksGoThroughTheBlockManager) {
    SmartPtr<NullDRenderer> r = started();
    tarvos::test::DebugCapture log;
    // No cluster is open yet, so null comes with an error. Inside a cluster the result is the same
    // null but without one, and only the log tells the two cases apart.
    EXPECT_EQ(r->createVertexBlock(BF_STATIC, 0x112, 4), nullptr);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"beginBlockCluster() was called before"});
    // Blocks may be asked for only between this call and endBlockCluster.
    r->beginBlockCluster("level", 0, 0, "");
    EXPECT_EQ(r->createVertexBlock(BF_STATIC, 0x112, 4), nullptr);
    EXPECT_EQ(r->createIndexBlock(BF_STATIC, IndexFormat16, 6), nullptr);
    r->endBlockCluster();
    // The count is still 1, so neither the two requests inside the cluster nor opening and closing
    // it wrote an error.
    EXPECT_EQ(log.errors().size(), 1u);
    auto* stats = static_cast<IRenderStats*>(r->queryInterface(IID_IRenderStats));
    EXPECT_EQ(stats->getNumStaticVertexBuffers(), 0);
    EXPECT_TRUE(r->close());
    // Again outside a cluster, yet no error is added: with the manager gone there is nothing left
    // to complain.
    EXPECT_EQ(r->createVertexBlock(BF_STATIC, 0x112, 4), nullptr);
    // The statistics can still be read after close, since the renderer they belong to is held by
    // r.
    EXPECT_EQ(stats->getAllocSizeBytesStaticVertexBlocks(), 0);
    EXPECT_EQ(log.errors().size(), 1u);
}

// The running script's folder and the files below it.
class NullDGlobalClusterTest : public ::testing::Test {
protected:
    // The members are all built by the time this body runs, the renderer included. The disk and
    // the script's folder are set only here, which is early enough because beginGlobalCluster
    // reads the file later.
    NullDGlobalClusterTest() {
        mModule.reset(io::newFileModule());
        mRegistry->registerServer(mModule.get());
        mFiles->setBaseSystem(mDisk.get());
        // The folder ends in a slash; with the file name added it gives the path under which the
        // test below stores its file.
        mConsole.workingPath = "levels/island/";
    }
    // Members are built from top to bottom and destroyed in reverse. The registry and its slot
    // come first so that what follows can use them.
    SmartPtr<IClassManager> mRegistry{new ClassManager()};
    ScopedSlot<IClassManager*> mRegistrySlot{classManager, mRegistry.get()};
    SmartPtr<IModule> mModule;
    SmartPtr<io::FileManager> mFiles{new io::FileManager()};
    ScopedSlot<io::IFileManager*> mFileSlot{io::fileManager, mFiles.get()};
    SmartPtr<tarvos::test::FakeArchive> mDisk{new tarvos::test::FakeArchive()};
    tarvos::test::FakeConsole mConsole;
    ScopedSlot<io::Console*> mConsoleSlot{io::mainConsole, &mConsole};
    // Declared last, so the renderer starts with the registry, file manager and console in their
    // slots and is let go before any of them.
    SmartPtr<NullDRenderer> mRenderer = started();
};

TEST_F(NullDGlobalClusterTest, TheSizesComeFromTheScriptsFolder) {
    struct Case {
        const char* what;
        std::string file;  // none when empty
        unsigned int vertexBytes;
    };
    // The first word, low byte first, is the vertex size: 10 27 00 00 is 0x2710, or 10000. Bytes
    // after the second word do no harm, but a file of only 4 bytes gives 0 although its first word
    // is whole. The lengths are spelled out because a string made from the bare literal would end
    // at its first zero byte.
    const Case cases[] = {{"two words", std::string("\x10\x27\x00\x00\x20\x00\x00\x00", 8), 10000},
        {"more than two words", std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9), 0x04030201},
        {"shorter than two words", std::string("\x10\x27\x00\x00", 4), 0}, {"no file", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh disk for each case, or the file of the case before would still be found by "no
        // file". The file manager has to be told of the new one.
        mDisk.reset(new tarvos::test::FakeArchive());
        mFiles->setBaseSystem(mDisk.get());
        if (!c.file.empty())
            mDisk->add("levels/island/allocationdata.dat", c.file);
        // The size must be known as soon as this returns; the script's folder, not the cluster's
        // name, decides which file is read.
        mRenderer->beginGlobalCluster("island");
        EXPECT_EQ(mRenderer->getGlobalCluster(), "island");
        EXPECT_EQ(mRenderer->getGlobalStaticVertexBufferNumBytes(), c.vertexBytes);
        // Ending the cluster clears both the name and the size, so the next case cannot pass on a
        // value left over from this one.
        mRenderer->endGlobalCluster();
        EXPECT_EQ(mRenderer->getGlobalCluster(), "");
        EXPECT_EQ(mRenderer->getGlobalStaticVertexBufferNumBytes(), 0u);
    }
}

// Shaders come from the device shader manager, which has no device here: shared by name, handle 0; none once
// the renderer is closed.
TEST_F(NullDGlobalClusterTest, ShadersComeFromTheDeviceShaderManager) {
    // Shaders are asked for without an extension: the vertex shader is found in the .vso file and
    // the pixel shader in the .pso file of the same name.
    mDisk->add("Shaders/Glow.vso", "!!ARBvp1.0\nEND\n");
    mDisk->add("Shaders/Glow.pso", "!!ARBfp1.0\nEND\n");
    SmartPtr<IVertexShader> first(mRenderer->createVertexShader("Shaders/Glow", {0x1}));
    // Other case and a backslash still name the same shader, so the same object comes back with a
    // reference of its own.
    SmartPtr<IVertexShader> second(mRenderer->createVertexShader("shaders\\GLOW", {0x1}));
    ASSERT_NE(first.get(), nullptr);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first->getHandle(), 0u);
    SmartPtr<IPixelShader> pixels(mRenderer->createPixelShader("Shaders/Glow"));
    EXPECT_NE(pixels.get(), nullptr);
    // The temporary smart pointer would release a shader if one came back after all.
    EXPECT_EQ(SmartPtr<IVertexShader>(mRenderer->createVertexShader("Shaders/Missing", {0x1})).get(), nullptr);
    // Closed while first, second and pixels are still held; the same name that worked above now
    // gives null.
    EXPECT_TRUE(mRenderer->close());
    EXPECT_EQ(SmartPtr<IVertexShader>(mRenderer->createVertexShader("Shaders/Glow", {0x1})).get(), nullptr);
    EXPECT_EQ(first->getHandle(), 0u);  // a holder keeps its shader
}

}  // namespace
}  // namespace quor::tal2::rend
