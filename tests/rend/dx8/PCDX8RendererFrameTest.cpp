// The Direct3D 8 renderer while it runs, on the recording device: the frame bracket, draw calls of bound
// blocks and of vertices in memory, translucent filing, depth range and statistics; and its mode changes
// and device resets.
#include "core/SmartPtr.h"
#include "platform/mac/D3D8Constants.h"
#include "rend/api/IDX8Blocks.h"
#include "rend/api/IRenderStats.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/Sprite.h"
#include "rend/dx8/DX8TextureImpl.h"
#include "tests/fakes/FakeRenderView.h"
#include "rend/states/States.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/rend/dx8/PCDX8RendererFixture.h"

namespace quor::tal2::rend {
namespace {

using tarvos::test::PCDX8RendererFixture;

// Runs a started renderer against the recording device and checks the calls that reach it as lines
// of text, next to the renderer's own state. The fixture starts the renderer and then empties the
// device log and the debug capture, so that a test counts what it causes itself. Device loss and
// failing resets are scripted through the device's fields, and the resetWait slot holds a function
// that returns at once. A second fixture puts the render-state stack on the same device.
DWORD noWait(DWORD, BOOL) { return 0; }

class PCDX8RendererRun : public PCDX8RendererFixture {
protected:
    // The wait slot below is a member, so it is filled before this body calls start. A fatal
    // assertion cannot stand in a constructor, so after a failed start the test body still runs.
    PCDX8RendererRun() {
        EXPECT_TRUE(start());
        device.clearLog();
        capture.clear();
    }
    std::vector<std::string> draws() const { return device.log("Draw"); }

    tarvos::test::ScopedSlot<DWORD (*)(DWORD, BOOL)> wait{resetWait, &noWait};
};

TEST_F(PCDX8RendererRun, FramesNestAndOnlyTheOutermostEndClosesTheScene) {
    renderer->beginFrame();
    renderer->beginFrame();
    renderer->endFrame();
    EXPECT_TRUE(renderer->isFrameInProgress());
    EXPECT_EQ(device.log("EndScene").size(), 0u);
    renderer->endFrame();
    EXPECT_FALSE(renderer->isFrameInProgress());
    // An end without a matching begin is ignored: the counts below stay at one scene and one
    // frame.
    renderer->endFrame();
    EXPECT_EQ(device.log("BeginScene").size(), 1u);
    EXPECT_EQ(device.log("EndScene").size(), 1u);
    EXPECT_EQ(renderer->getFrame(), 1);
}

TEST_F(PCDX8RendererRun, BlockDrawsCountTheirPrimitivesFromTheBlocksFirstVertex) {
    renderer->beginBlockCluster("scene", 0, 0, "");
    // This block is made ahead of the one that is drawn; the expected lines take their start from
    // getStartIndex, so they hold wherever the cluster places the ten vertices.
    SmartPtr<IVertexBlock> first(renderer->createVertexBlock(BF_STATIC, 0x1, 4));
    SmartPtr<IVertexBlock> block(renderer->createVertexBlock(BF_STATIC, 0x1, 10));
    SmartPtr<IIndexBlock> indexes(renderer->createIndexBlock(BF_STATIC, IndexFormat16, 12));
    renderer->endBlockCluster();
    ASSERT_TRUE(block && indexes);
    auto* impl = static_cast<IDX8VertexBlockImpl*>(block->queryInterface(IID_IDX8VertexBlockImpl));
    const std::string from = std::to_string(impl->getStartIndex());

    renderer->setVertexBlock(block.get(), 0);
    renderer->setIndexBlock(indexes.get(), 0);
    renderer->drawBlock(BP_TRIANGLELIST, 0, 0);  // no frame: dropped
    EXPECT_TRUE(draws().empty());
    renderer->beginFrame();
    // A count of 0 stands for the whole block: 10 vertices make 10 / 3 = 3 listed triangles, and
    // the strip further down makes 10 - 2 = 8. The indexed point list reaches the device with a
    // primitive count of 0, although 12 indexes are bound.
    renderer->drawBlock(BP_TRIANGLELIST, 0, 0);
    renderer->drawIndexedBlock(BP_POINTLIST, 0, 0);
    // Kinds outside the primitive types 1 to 6 are drawn as triangle lists, type 4. The start of 1
    // is added to the block's own first vertex, and the count of 2 is passed on as given.
    for (int kind : {0, 7, 8})
        renderer->drawBlock(BlockPrimitive(kind), 1, 2);
    renderer->drawBlock(BP_TRIANGLESTRIP, 0, 0);
    renderer->endFrame();
    const std::vector<std::string> expected = {"DrawPrimitive 4 " + from + " 3", "DrawIndexedPrimitive 1 0 10 0 0",
        "DrawPrimitive 4 " + std::to_string(impl->getStartIndex() + 1) + " 2",
        "DrawPrimitive 4 " + std::to_string(impl->getStartIndex() + 1) + " 2",
        "DrawPrimitive 4 " + std::to_string(impl->getStartIndex() + 1) + " 2", "DrawPrimitive 5 " + from + " 8"};
    EXPECT_EQ(draws(), expected);
    EXPECT_EQ(device.log("SetIndices"), std::vector<std::string>{"SetIndices " + from});
}

TEST_F(PCDX8RendererRun, DrawsWithoutABoundBlockDrawNothing) {
    renderer->beginBlockCluster("scene", 0, 0, "");
    SmartPtr<IIndexBlock> indexes(renderer->createIndexBlock(BF_STATIC, IndexFormat16, 6));
    renderer->endBlockCluster();
    renderer->beginFrame();
    renderer->setIndexBlock(indexes.get(), 5);  // the base vertex is the caller's alone
    renderer->drawBlock(BP_TRIANGLELIST, 0, 0);
    renderer->drawIndexedBlock(BP_TRIANGLELIST, 0, 0);
    renderer->endFrame();
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(device.log("SetIndices"), std::vector<std::string>{"SetIndices 5"});
}

TEST_F(PCDX8RendererRun, VerticesInMemoryDrawWithTheirNativeStride) {
    // Nine floats are three positions, one triangle. The format 0x1 gives a stride of 3 * 4 = 12
    // bytes, the last number in the logged line.
    const float vertices[9] = {};
    renderer->draw(BP_TRIANGLELIST, 1, 0x1, vertices);  // no frame
    renderer->beginFrame();
    renderer->draw(BP_TRIANGLELIST, 1, 0x1, vertices);
    renderer->draw(BP_TRIANGLELIST, 1, 0x1, vertices);
    renderer->endFrame();
    EXPECT_EQ(draws(), (std::vector<std::string>(2, "DrawPrimitiveUP 4 1 12")));
}

TEST_F(PCDX8RendererRun, TranslucentItemsAreFiledByTheirDistanceOverTheRange) {
    SpriteInfo sprite, placed;
    sprite.mDepth = 50.0f;
    // A negative last argument has the key worked out and stored in the item: 50 / 100 of the
    // scale of 1024 is 512, and the sprite's key lies 5 above that. The triangle below gets 100 /
    // 100 * 1024 = 1024 with nothing added.
    renderer->drawSprite(&sprite, 100.0f, -1.0f);
    EXPECT_FLOAT_EQ(sprite.mDepth, 517.0f);
    placed.mDepth = 3.0f;
    renderer->drawSprite(&placed, 100.0f, 200.0f);
    EXPECT_FLOAT_EQ(placed.mDepth, 3.0f);  // a given depth is the key and is not stored

    TriangleInfo triangle;
    triangle.mDepth = 100.0f;
    renderer->drawTransparentTriangle(&triangle, 100.0f);
    EXPECT_FLOAT_EQ(triangle.mDepth, 1024.0f);
    EXPECT_EQ(sortKind(triangle.mType), SKTriangle);
    EXPECT_EQ(triangle.mType & kSortItemBit, kSortItemBit);
}

TEST_F(PCDX8RendererRun, TheDepthRangeReadsBackMaximumFirstAndStatisticsEndWithTheFrame) {
    renderer->setDepthRange(0.25f, 0.75f);
    float first = 0, second = 0;
    renderer->getDepthRange(first, second);
    EXPECT_EQ(first, 0.75f);
    EXPECT_EQ(second, 0.25f);
    EXPECT_EQ(device.viewport.MinZ, 0.25f);

    auto* stats = static_cast<IRenderStats*>(renderer->queryInterface(IID_IRenderStats));
    ASSERT_NE(stats, nullptr);
    // The setter adds to the frame's total, 300 + 20 = 320, and a switch to a null texture counts
    // too. update presents the frame and sets both counters back to 0.
    renderer->setTexturesUsedSize(300);
    renderer->setTexturesUsedSize(20);
    renderer->addTextureSwitch(nullptr);
    EXPECT_EQ(stats->getTexturesUsedSize(), 320);
    EXPECT_EQ(stats->getTextureSwitches(), 1);
    EXPECT_EQ(stats->getAllocSizeFrameBuffers(), 2 * 640 * 480 * 4);
    renderer->update();
    EXPECT_EQ(stats->getTexturesUsedSize(), 0);
    EXPECT_EQ(stats->getTextureSwitches(), 0);
    EXPECT_EQ(device.log("Present").size(), 1u);
}

TEST_F(PCDX8RendererRun, TheClearColourReachesTheDeviceUnchanged) {
    // The flags 0xFF reach the device as 7, which is target, depth and stencil; the higher bits
    // are masked off. 4278190208 is 0xFF000080 in decimal.
    renderer->clearSurface(0xFF | 3, 0xFF000080, 1.0f, 0);
    EXPECT_EQ(device.log("Clear"), std::vector<std::string>{"Clear 0 7 4278190208 0"});
}

TEST_F(PCDX8RendererRun, TheCurrentModeResetsTheDeviceAndAnOpenFrameReopensWithItsNesting) {
    renderer->beginFrame();
    renderer->beginFrame();
    // Even the mode already in use goes through a Reset. The open scene is ended and begun again
    // around it, and the nesting depth of 2 is kept, so two endFrame calls are still needed.
    ASSERT_TRUE(renderer->setVideoMode({640, 480, 32, 0, 0}));
    EXPECT_EQ(device.log("Reset").size(), 1u);
    EXPECT_EQ(device.log("EndScene").size(), 1u);
    EXPECT_EQ(device.log("BeginScene").size(), 2u);
    EXPECT_NE(renderer->getDepthBuffer(), nullptr);  // restored
    renderer->endFrame();
    EXPECT_TRUE(renderer->isFrameInProgress());
    renderer->endFrame();
    EXPECT_FALSE(renderer->isFrameInProgress());

    EXPECT_FALSE(renderer->setVideoMode({1024, 768, 32, 0, 0}));
    EXPECT_EQ(device.log("Reset").size(), 1u);
}

TEST_F(PCDX8RendererRun, AModeChangeGivesTheViewTheModesAspect) {
    tarvos::test::FakeRenderView view(1.0f, 500.0f, 1.0f);
    tarvos::test::ScopedSlot<IRenderView*> viewSlot(renderView, &view);
    ASSERT_TRUE(renderer->setVideoMode({800, 600, 32, 60, 0}));
    EXPECT_FLOAT_EQ(view.getAspect(), 0.75f);
    EXPECT_EQ(renderer->getVideoMode()->width, 800u);
    EXPECT_EQ(device.presentation.BackBufferWidth, 800u);
}

TEST_F(PCDX8RendererRun, ReleasingTheResourcesTakesDynamicTexturesOffTheDevice) {
    // Direct3D refuses a Reset while resources of the default pool are alive, so the texture with
    // flag 2 gives up its native object on release. The managed one keeps its own.
    SmartPtr<ITexture2D> dynamic(renderer->createTexture2D(16, 16, 1, TF_ARGB_8888, 2 | 64, "dynamic", nullptr));
    SmartPtr<ITexture2D> managed(renderer->createTexture2D(16, 16, 1, TF_ARGB_8888, 64, "managed", nullptr));
    ASSERT_TRUE(dynamic && managed);
    auto native = [](ITexture2D* texture) {
        return static_cast<IDX8Texture2DImpl*>(texture->queryInterface(IID_IDX8Texture2DImpl))->getDX8Texture();
    };
    ASSERT_NE(native(dynamic.get()), nullptr);
    renderer->validateResources(false);
    EXPECT_EQ(native(dynamic.get()), nullptr);
    EXPECT_NE(native(managed.get()), nullptr);
}

TEST_F(PCDX8RendererRun, ALossWhileResourcesAreReleasedDoesNothing) {
    // The lost device answers the Present inside update, which releases the resources and pauses
    // the renderer. reInit3DDevice refuses while that lasts; validateResources(true) brings the
    // depth buffer back.
    device.presentAnswer = D3DERR_DEVICELOST;
    renderer->update();  // released and paused
    EXPECT_EQ(renderer->getDepthBuffer(), nullptr);
    EXPECT_FALSE(renderer->reInit3DDevice());
    EXPECT_TRUE(renderer->validateResources(true));
    EXPECT_NE(renderer->getDepthBuffer(), nullptr);
}

TEST_F(PCDX8RendererRun, AMissingDepthStencilFormatFallsBackToSixteenBits) {
    device.resetFailure = D3DERR_NOTAVAILABLE;
    // Only the first Reset fails; the second asks for D3DFMT_D16 and succeeds, and the fallback
    // records no error.
    device.resetFailures = 1;
    ASSERT_TRUE(renderer->setVideoMode({640, 480, 32, 0, 0}));
    EXPECT_EQ(renderer->presentParameters().AutoDepthStencilFormat, D3DFMT_D16);
    EXPECT_EQ(device.log("Reset").size(), 2u);
    EXPECT_EQ(capture.errors(), std::vector<std::string>{});
}

TEST_F(PCDX8RendererRun, AResetThatKeepsFailingGivesUpAndLeavesTheResourcesReleased) {
    device.resetFailure = D3DERR_INVALIDCALL;
    // A count of -1 does not run out: the 11 Resets made here fail, the error is recorded once and
    // the renderer gives up.
    device.resetFailures = -1;
    renderer->validateResources(false);
    EXPECT_FALSE(renderer->validateResources(true));
    const std::vector<std::string> errors = capture.errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(), "can't reinitialize D3D device!"), 1);
    EXPECT_EQ(device.log("Reset").size(), 11u);
    EXPECT_EQ(renderer->getDepthBuffer(), nullptr);
    EXPECT_FALSE(renderer->reInit3DDevice());  // still paused
}

TEST_F(PCDX8RendererRun, VSyncChangesOnlyWhatTheFullScreenAdapterOffers) {
    EXPECT_FALSE(renderer->getVSyncEnabled());
    renderer->setVSyncEnabled(true, false);  // no INTERVAL_ONE offered
    EXPECT_FALSE(renderer->getVSyncEnabled());
    EXPECT_TRUE(device.log("Reset").empty());
    // The adapter's capabilities are changed before a second renderer starts on the same device.
    // The fixture's destructor closes this first one once more, so close has to bear a repeated
    // call.
    renderer->close();

    direct3d.caps.PresentationIntervals = D3DPRESENT_INTERVAL_ONE | D3DPRESENT_INTERVAL_IMMEDIATE;
    SmartPtr<PCDX8Renderer> fresh(new PCDX8Renderer());
    ASSERT_TRUE(fresh->init({640, 480, 32, 0, 0}, nullptr));
    fresh->setVSyncEnabled(true, false);
    EXPECT_TRUE(fresh->getVSyncEnabled());
    EXPECT_EQ(device.log("Reset").size(), 1u);
    ASSERT_TRUE(fresh->setVideoMode({640, 480, 32, 0, 1}));  // windowed
    // The mode change may reset the device itself, so the count is taken after it. In a window
    // setVSyncEnabled changes neither the setting nor the device.
    const size_t resets = device.log("Reset").size();
    fresh->setVSyncEnabled(false, false);
    EXPECT_TRUE(fresh->getVSyncEnabled());
    EXPECT_EQ(device.log("Reset").size(), resets);
    fresh->close();
}

}  // namespace
}  // namespace quor::tal2::rend

namespace quor::tal2::rend {
namespace {

// The render-state stack on the renderer's device, as in the game.
class PCDX8RendererWithStates : public PCDX8RendererRun {
protected:
    // The slots below are members and are set before this body runs, so States::init finds this
    // renderer in the global slot, and statesSlot has already saved the earlier stack pointer.
    PCDX8RendererWithStates() {
        States::init();
        device.clearLog();
    }
    tarvos::test::ScopedSlot<IRenderer*> slot{quor::tal2::rend::renderer, this->renderer.get()};
    // The stack fills the slot when it starts; later tests find it as it was.
    tarvos::test::ScopedSlot<IRenderStates*> statesSlot{renderStates, renderStates};
};

TEST_F(PCDX8RendererWithStates, DrawsTakeTheirFormatAsTheVertexShaderUnlessTheStatesSetOne) {
    tarvos::test::FakeDiskFiles disk;
    disk.add("Shaders/Sprite.vso", "compiled");
    SmartPtr<IVertexShader> program(this->renderer->createVertexShader("Shaders/Sprite", {0x1}));
    ASSERT_TRUE(program);
    const float vertices[9] = {};
    this->renderer->beginFrame();
    this->renderer->draw(BP_TRIANGLELIST, 1, 0x1, vertices);
    // The format 0x1 is 2 in Direct3D's vertex format flags, D3DFVF_XYZ. It does not become the
    // stack's shader, hence the null below.
    EXPECT_EQ(device.log("SetVertexShader"), std::vector<std::string>{"SetVertexShader 2"}) << "the position format";
    EXPECT_EQ(States::getVertexShader(), nullptr);

    device.clearLog();
    States::push();
    States::setVertexShader(program.get());
    // With a program in the states the draw must not set its format too: Direct3D 8 uses one call
    // for both, and the later one would win.
    this->renderer->draw(BP_TRIANGLELIST, 1, 0x1, vertices);
    const std::vector<std::string> set = device.log("SetVertexShader");
    ASSERT_EQ(set.size(), 1u) << "the states' program only";
    EXPECT_NE(set[0], "SetVertexShader 2");

    device.clearLog();
    States::pop();
    this->renderer->draw(BP_TRIANGLELIST, 1, 0x1, vertices);
    EXPECT_EQ(device.log("SetVertexShader"), std::vector<std::string>{"SetVertexShader 2"}) << "the format again";
    this->renderer->endFrame();
}

}  // namespace
}  // namespace quor::tal2::rend
