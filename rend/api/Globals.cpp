// The renderer's singleton slots, filled by the class manager.
#include "rend/api/AdapterVersion.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IOverlayTexture.h"
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderStates.h"
#include "rend/api/IRenderer.h"
#include "rend/api/IShader.h"
#include "rend/api/ITexture.h"
#include "rend/api/RenderHost.h"
#include "rend/api/Sprite.h"

namespace quor::tal2::rend {

// The pointers here are constant-initialised, so static constructors in other files read null
// rather than garbage, and a slot filled that early is not reset later.
IRenderHost* renderHost = nullptr;
IRenderView* renderView = nullptr;
IDebugRenderers* debugRenderers = nullptr;
IRenderer* renderer = nullptr;
IRenderStates* renderStates = nullptr;
Vec2 spriteFogRange(8000.0f, 10000.0f);
bool spriteVertexFogEnabled = false;
bool useNullDeviceRenderer = false;
bool g_frameInProgess = false;
IShaderManager* shaderManager = nullptr;
ITextureManager* textureManager = nullptr;
int (*atiVersionSource)() = nullptr;
IMemoryPool* SpriteInfo::mMemoryPool = nullptr;
IMemoryPool* TriangleInfo::mMemoryPool = nullptr;
IMemoryPool* MaterialInfo::mMemoryPool = nullptr;

// Callers cannot tell a missing source from one that reports 0.
int getATIVersion() { return atiVersionSource ? atiVersionSource() : 0; }

// Returns a copy, so the result stays valid when the renderer changes its mode or goes away.
// Without a renderer or a mode it is a default-constructed VIDEOMODE.
VIDEOMODE currentVideoMode() {
    const VIDEOMODE* mode = renderer ? renderer->getVideoMode() : nullptr;
    return mode ? *mode : VIDEOMODE();
}

std::unique_ptr<IOverlayTexture> (*makeOverlayTexture)(ITexture2D*, const Vec2&, const Vec2&, int, float) = nullptr;

}  // namespace quor::tal2::rend
