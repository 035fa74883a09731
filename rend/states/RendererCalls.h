#pragma once
// What the render-state stack and the device shaders ask of the renderer: its device, whether it runs vertex
// shaders, software vertex processing, the texture counters and whether a frame is being drawn.
class IDirect3DDevice8;
class IDirect3DBaseTexture8;

namespace quor::tal2::rend {

class IDX8RendererImpl;

namespace renderercalls {

// The renderer's device side; null without a renderer or for one without it.
IDX8RendererImpl* deviceSide();
// Its device; null without one (the null renderer).
IDirect3DDevice8* deviceOf(IDX8RendererImpl* renderer);
// A non-zero vertex shader version and at least 96 vertex shader constants.
bool canRunVertexShaders();
// Whether the renderer processes vertices in mixed mode (some in software).
bool mixedVertexProcessing();
// The Direct3D 8 renderer's own switch; the null renderer has none.
void setSoftwareVertexProcessing(bool on);
void addTextureSwitch(IDX8RendererImpl* renderer, IDirect3DBaseTexture8* texture);
void setTexturesUsedSize(IDX8RendererImpl* renderer, int bytes);
bool frameInProgress();

}  // namespace renderercalls

}  // namespace quor::tal2::rend
