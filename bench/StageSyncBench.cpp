// SyncGLState on a headless emulated device with four textured stages: with nothing changed since the last
// sync (the caches send almost nothing) against every stage's operation, arguments, filters and wrap
// changed before each sync. The unchanged sync should cost at most a fifth of the changed one.
#include "tests/support/gl/FakeStageTexture.h"
#include "tests/support/gl/HeadlessDevice.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr DWORD kStages = 4;

struct FourStages {
    tarvos::test::HeadlessDevice headless;
    // Two textures a stage: a changed sync binds the other one.
    std::vector<tarvos::test::FakeStageTexture*> textures;

    bool make() {
        if (headless.create(64, 64) != D3D_OK || headless.device().textureUnitCount() < static_cast<int>(kStages))
            return false;
        IDirect3DDevice8_Mac& device = headless.device();
        for (DWORD stage = 0; stage < kStages; ++stage) {
            for (int copy = 0; copy < 2; ++copy)
                textures.push_back(new tarvos::test::FakeStageTexture(device, GL_TEXTURE_2D, 4));
            device.SetTexture(stage, textures[2 * stage]);
            device.SetTextureStageState(stage, D3DTSS_COLOROP, D3DTOP_MODULATE);
            device.SetTextureStageState(stage, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        }
        device.SyncGLState();
        return true;
    }
    // Every stage to the other of two settings.
    void flip(bool second) {
        IDirect3DDevice8_Mac& device = headless.device();
        for (DWORD stage = 0; stage < kStages; ++stage) {
            device.SetTexture(stage, textures[2 * stage + (second ? 1 : 0)]);
            device.SetTextureStageState(stage, D3DTSS_COLOROP, second ? D3DTOP_ADD : D3DTOP_MODULATE2X);
            device.SetTextureStageState(stage, D3DTSS_COLORARG1, second ? D3DTA_TEXTURE : D3DTA_CURRENT);
            device.SetTextureStageState(stage, D3DTSS_COLORARG2, second ? D3DTA_TFACTOR : D3DTA_DIFFUSE);
            device.SetTextureStageState(stage, D3DTSS_ALPHAARG1, second ? D3DTA_TEXTURE : D3DTA_TFACTOR);
            device.SetTextureStageState(stage, D3DTSS_ALPHAOP, second ? D3DTOP_SELECTARG1 : D3DTOP_SUBTRACT);
            device.SetTextureStageState(stage, D3DTSS_MINFILTER, second ? D3DTEXF_LINEAR : D3DTEXF_POINT);
            device.SetTextureStageState(stage, D3DTSS_MAGFILTER, second ? D3DTEXF_POINT : D3DTEXF_LINEAR);
            device.SetTextureStageState(stage, D3DTSS_MIPFILTER, second ? D3DTEXF_POINT : D3DTEXF_LINEAR);
            device.SetTextureStageState(stage, D3DTSS_ADDRESSU, second ? D3DTADDRESS_CLAMP : D3DTADDRESS_WRAP);
            device.SetTextureStageState(stage, D3DTSS_ADDRESSV, second ? D3DTADDRESS_WRAP : D3DTADDRESS_CLAMP);
        }
        device.SetRenderState(D3DRS_TEXTUREFACTOR, second ? 0x11223344 : 0x44332211);
    }
    ~FourStages() {
        for (auto* texture : textures)
            texture->Release();
    }
};

void BM_SyncNothingChanged(benchmark::State& state) {
    FourStages stages;
    if (!stages.make()) {
        state.SkipWithError("no device with four texture units");
        return;
    }
    for (auto _ : state)
        stages.headless.device().SyncGLState();
}
BENCHMARK(BM_SyncNothingChanged);

void BM_SyncFourStagesChanged(benchmark::State& state) {
    FourStages stages;
    if (!stages.make()) {
        state.SkipWithError("no device with four texture units");
        return;
    }
    bool second = false;
    for (auto _ : state) {
        second = !second;
        stages.flip(second);
        stages.headless.device().SyncGLState();
    }
}
BENCHMARK(BM_SyncFourStagesChanged);

}  // namespace
