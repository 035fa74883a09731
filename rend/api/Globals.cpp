// The renderer's singleton slots, filled by the class manager.
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IRenderView.h"
#include "rend/api/ITextureManager.h"

namespace quor::tal2::rend {

IRenderView* renderView = nullptr;
IDebugRenderers* debugRenderers = nullptr;
ITextureManager* textureManager = nullptr;

}  // namespace quor::tal2::rend
