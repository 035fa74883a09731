// A fixed scene as the Direct3D 8 renderer draws it on the recording device (20 static blocks of 1,000
// triangles in four textures through the render-state stack, 500 translucent sprites sorted and batched), against
// replaying the same device calls, captured from one such frame, directly on the device. Both cases pay the
// recording device's own cost; the replay also copies the sprites' vertex bytes, as the batches write them. The
// ratio of the two times is the figure.
#include <benchmark/benchmark.h>

#include "core/SmartPtr.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/Sprite.h"
#include "rend/api/VertexFormat.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/shader/SpriteVertices.h"
#include "rend/states/States.h"
#include "tests/fakes/FakeDirect3D.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/rend/FakeDiskFiles.h"

#include "FakeAdapter.h"

#include <cstring>
#include <functional>
#include <vector>

using namespace quor::tal2;
using namespace quor::tal2::rend;

namespace {

constexpr int kBlocks = 20;
constexpr unsigned int kTriangles = 1000;
constexpr int kSprites = 500;
constexpr unsigned int kBlockFormat = VF_POSITION | VF_DIFFUSE | VF_TEX0_2D;

// The recording device that, while capturing, also keeps each call the frame makes as a call to replay.
class CapturingDevice : public tarvos::test::RecordingDevice {
public:
    using Base = tarvos::test::RecordingDevice;
    // Each kept closure holds a raw pointer to this device and to the textures and buffers it
    // names, without a reference of its own. The list must be replayed while the scene that owns
    // them is alive.
    std::vector<std::function<void()>> calls;
    bool capturing = false;

    // The overrides keep a call first and then pass it on to the base. The closures name Base
    // explicitly, which bypasses virtual dispatch, so a replayed call goes straight to the
    // recording device and cannot add to the list being walked.
    template <class Call>
    void keep(Call call) {
        if (capturing)
            calls.emplace_back(std::move(call));
    }
    HRESULT SetRenderState(D3DRENDERSTATETYPE s, DWORD v) override {
        keep([this, s, v] { Base::SetRenderState(s, v); });
        return Base::SetRenderState(s, v);
    }
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE t, DWORD v) override {
        keep([this, stage, t, v] { Base::SetTextureStageState(stage, t, v); });
        return Base::SetTextureStageState(stage, t, v);
    }
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture8* texture) override {
        keep([this, stage, texture] { Base::SetTexture(stage, texture); });
        return Base::SetTexture(stage, texture);
    }
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE t, const D3DMATRIX* m) override {
        // The matrix is copied into the closure because the caller's pointer need only be valid
        // during this call. It is dereferenced even when not capturing, so m must not be null.
        keep([this, t, matrix = *m] { Base::SetTransform(t, &matrix); });
        return Base::SetTransform(t, m);
    }
    HRESULT SetStreamSource(UINT n, IDirect3DVertexBuffer8* buffer, UINT stride) override {
        keep([this, n, buffer, stride] { Base::SetStreamSource(n, buffer, stride); });
        return Base::SetStreamSource(n, buffer, stride);
    }
    HRESULT SetIndices(IDirect3DIndexBuffer8* indices, UINT base) override {
        keep([this, indices, base] { Base::SetIndices(indices, base); });
        return Base::SetIndices(indices, base);
    }
    HRESULT SetVertexShader(DWORD handle) override {
        keep([this, handle] { Base::SetVertexShader(handle); });
        return Base::SetVertexShader(handle);
    }
    HRESULT SetVertexShaderConstant(DWORD reg, const void* data, DWORD count) override {
        // A shader constant register is four floats, so count registers are 4 * count values: a
        // call with count 4 copies 16 floats. The closure owns its copy, as the caller may reuse
        // its buffer before the replay.
        std::vector<float> values(static_cast<const float*>(data), static_cast<const float*>(data) + 4 * count);
        keep([this, reg, values, count] { Base::SetVertexShaderConstant(reg, values.data(), count); });
        return Base::SetVertexShaderConstant(reg, data, count);
    }
    HRESULT SetPixelShader(DWORD handle) override {
        keep([this, handle] { Base::SetPixelShader(handle); });
        return Base::SetPixelShader(handle);
    }
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT start, UINT count) override {
        keep([this, type, start, count] { Base::DrawPrimitive(type, start, count); });
        return Base::DrawPrimitive(type, start, count);
    }
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertices, UINT start, UINT count) override {
        keep([=, this] { Base::DrawIndexedPrimitive(type, minIndex, vertices, start, count); });
        return Base::DrawIndexedPrimitive(type, minIndex, vertices, start, count);
    }
    HRESULT BeginScene() override {
        keep([this] { Base::BeginScene(); });
        return Base::BeginScene();
    }
    HRESULT EndScene() override {
        keep([this] { Base::EndScene(); });
        return Base::EndScene();
    }
    HRESULT Present(const RECT* a, const RECT* b, HWND w, const RGNDATA* r) override {
        // The arguments are left out of the replay, since the rectangles may be gone by then; the
        // base receives nulls instead.
        keep([this] { Base::Present(nullptr, nullptr, nullptr, nullptr); });
        return Base::Present(a, b, w, r);
    }
};

CapturingDevice* gDevice = nullptr;

// The renderer over the fake adapter and the capturing device, the stack on it, and the scene's resources.
struct Scene {
    // The fake adapter and the shader file are in place before the renderer is created, and
    // rend::renderer is set before the state stack is initialised. Keep that order when adding
    // resources, which all come after it.
    Scene() {
        gDevice = &device;
        bench::useFakeAdapter(direct3d, device, {D3DFMT_A8R8G8B8});
        disk.add("Shaders/Sprite.vso", "compiled");
        renderer.reset(new PCDX8Renderer());
        renderer->init({640, 480, 32, 0, 0}, nullptr);
        rend::renderer = renderer.get();
        States::init();

        // Bytes per vertex of kBlockFormat: 12 for the position, 4 for the diffuse colour and 8
        // for one 2D texture coordinate. The cluster is sized for all blocks together, 20 * 3 *
        // 1000 * 24 = 1,440,000 bytes, so a change of format or block count must keep the two in
        // step.
        const unsigned int stride = 24;
        renderer->beginBlockCluster("scene", kBlocks * 3 * kTriangles * stride, 0, "");
        for (int i = 0; i < kBlocks; ++i)
            blocks.emplace_back(renderer->createVertexBlock(BF_STATIC, kBlockFormat, 3 * kTriangles));
        renderer->endBlockCluster();
        // The contents do not matter, as nothing is rasterised; one filler array of 72,000 bytes
        // serves every block.
        const std::vector<unsigned char> vertices(3 * kTriangles * stride, 1);
        for (const SmartPtr<IVertexBlock>& block : blocks)
            block->update(vertices.data(), 0, unsigned(vertices.size()));
        for (int i = 0; i < 4; ++i)
            textures.emplace_back(renderer->createTexture2D(64, 64, 1, TF_ARGB_8888, 0, "", nullptr));
        for (int i = 0; i < 4; ++i) {
            spriteStates[i].mShaderKind = 1;
            spriteStates[i].mTexture = textures[std::size_t(i)].get();
        }
        // Sized once and never grown afterwards, because drawFrame hands the renderer the
        // addresses of the elements.
        sprites.resize(kSprites);
        for (int i = 0; i < kSprites; ++i) {
            SpriteInfo& sprite = sprites[std::size_t(i)];
            sprite.mPosition = Vec3(float(i % 50), float(i % 7), float(i));
            // Adding the index makes each colour distinct without reaching the top byte: the last
            // sprite has 0xFF804020 + 499 = 0xFF804213.
            sprite.mColor = 0xFF804020u + unsigned(i);
            sprite.mWidth = sprite.mHeight = 0.5f;
            // Runs of 125 sprites share a state: 0 to 124 use the first, 375 to 499 the fourth.
            // The pointer leads into this Scene's own array, so a Scene must not be copied or
            // moved.
            sprite.mState = &spriteStates[(i / 125) % 4];
        }
    }
    // Blocks and textures are released by hand because close() runs in this body, before the
    // members' own destructors would let them go.
    ~Scene() {
        rend::renderer = nullptr;
        rend::renderStates = nullptr;
        blocks.clear();
        textures.clear();
        renderer->close();
        renderer.reset();
        Direct3DCreate8Slot = nullptr;
    }

    // One frame as the game draws it.
    void drawFrame() {
        renderer->beginFrame();
        for (int i = 0; i < kBlocks; ++i) {
            States::push();
            // Consecutive blocks use different textures, so the texture changes at every block and
            // each of the four serves five blocks.
            States::setTexture(0, textures[std::size_t(i % 4)].get());
            renderer->setVertexBlock(blocks[std::size_t(i)].get(), 0);
            renderer->drawBlock(BP_TRIANGLELIST, 0, kTriangles);
            States::pop();
        }
        for (int i = 0; i < kSprites; ++i) {
            SpriteInfo& sprite = sprites[std::size_t(i)];
            // 211 shares no factor with 500, so the depths are a permutation of 10 to 509 with no
            // ties. Sprites 0, 1, 2 and 3 get 10, 221, 432 and 143. In depth order the sprites run
            // 0, 391, 282, 173, which have four different states, so sorting by depth breaks up
            // the runs of equal state.
            sprite.mDepth = 10.0f + float((i * 211) % kSprites);  // the owner's distance of this frame
            renderer->drawSprite(&sprite, 1000.0f, -1.0f);
        }
        // Comes after the loop, since it draws the sprites collected there, and before the frame
        // is closed.
        renderer->drawTranslucent(&view);
        renderer->endFrame();
        renderer->update();
    }

    tarvos::test::FakeDiskFiles disk;
    // The device and the fake Direct3D are declared before the renderer, so they are destroyed
    // after it.
    CapturingDevice device;
    tarvos::test::FakeDirect3D direct3d;
    SmartPtr<PCDX8Renderer> renderer;
    std::vector<SmartPtr<IVertexBlock>> blocks;
    std::vector<SmartPtr<ITexture2D>> textures;
    SpriteStateData spriteStates[4];
    std::vector<SpriteInfo> sprites;
    tarvos::test::FakeRenderView view;
};

void BM_RendererDrawsTheScene(benchmark::State& state) {
    Scene scene;
    scene.drawFrame();  // the caches warm
    std::size_t lines = 0;
    for (auto _ : state) {
        scene.drawFrame();
        // Read before the log is emptied, which happens every iteration so that it does not grow
        // with the length of the run.
        lines = scene.device.log().size();
        scene.device.clearLog();
    }
    state.counters["device_calls"] = double(lines);
}

void BM_ReplayTheScenesDeviceCalls(benchmark::State& state) {
    Scene scene;
    // This first frame is not captured: it lets the caches fill, so that the kept calls are those
    // of a frame like the ones timed in the other case.
    scene.drawFrame();
    scene.device.clearLog();
    scene.device.capturing = true;
    scene.drawFrame();
    scene.device.capturing = false;
    const std::size_t recorded = scene.device.log().size();
    // Declared after the scene, so the closures are destroyed before the device they point to.
    std::vector<std::function<void()>> calls = std::move(scene.device.calls);
    std::vector<unsigned char> spriteBytes(std::size_t(kSprites) * kSpriteQuadBytes, 3);
    std::vector<unsigned char> written(spriteBytes.size());
    scene.device.clearLog();
    std::size_t lines = 0;
    for (auto _ : state) {
        for (const std::function<void()>& call : calls)
            call();
        // Stands in for the batches' vertex writes, which are not device calls and so are not in
        // the list. DoNotOptimize keeps the copy from being dropped.
        std::memcpy(written.data(), spriteBytes.data(), spriteBytes.size());
        benchmark::DoNotOptimize(written.data());
        lines = scene.device.log().size();
        scene.device.clearLog();
    }
    state.counters["device_calls"] = double(lines);
    // Log lines of the captured frame, to compare with device_calls. A device method that
    // CapturingDevice does not override would be logged in the frame but absent from the replay,
    // and the two figures would differ.
    state.counters["recorded"] = double(recorded);
}

}  // namespace

BENCHMARK(BM_RendererDrawsTheScene);
BENCHMARK(BM_ReplayTheScenesDeviceCalls);
// Defines the program's main, so it has to stand outside the unnamed namespace and appear once per
// executable.
BENCHMARK_MAIN();
