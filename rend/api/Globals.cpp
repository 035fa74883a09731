// The renderer's singleton slots, filled by the class manager.
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IRenderView.h"

namespace quor::tal2::rend {

IRenderView* renderView = nullptr;
IDebugRenderers* debugRenderers = nullptr;

}  // namespace quor::tal2::rend
