#pragma once
// Pieces of a headless frame over the flat terrain double: its pass, the ground lit by nothing but its colour
// and all in the first pass, and the frame's pixel over a point of the world.
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderView.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/support/HeadlessRenderer.h"

#include <functional>

namespace tarvos::test {

inline std::function<void(bool second)> flatTerrainPass(FakeFlatTerrain& terrain) {
    return [&terrain](bool second) {
        if (second)
            return;
        quor::tal2::rend::IRenderStates& states = *quor::tal2::rend::renderStates;
        states.push();
        states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
        states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
        terrain.drawCell(terrain.ground);
        states.pop();
    };
}

// The frame's pixel where the camera sees the point.
inline Pixel pixelOver(HeadlessRenderer& headless, quor::tal2::rend::IRenderView& camera, const quor::tal2::Vec3& p) {
    auto transform = [](const float (&in)[4], const quor::tal2::Mat4& m, float (&out)[4]) {
        for (int c = 0; c < 4; ++c)
            out[c] = in[0] * m(0, c) + in[1] * m(1, c) + in[2] * m(2, c) + in[3] * m(3, c);
    };
    const float point[4] = {p.x, p.y, p.z, 1};
    float seen[4], clip[4];
    transform(point, camera.getViewMatrix(), seen);
    transform(seen, camera.getProjectionMatrix(), clip);
    const float column = (clip[0] / clip[3] + 1.0f) * 0.5f * HeadlessRenderer::kWidth;
    const float row = (1.0f - clip[1] / clip[3]) * 0.5f * HeadlessRenderer::kHeight;
    return headless.pixel(int(column), int(row));
}

}  // namespace tarvos::test
