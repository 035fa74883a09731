// The renderer's singleton slots, filled by the class manager.
#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

IRenderView* renderView = nullptr;
IRenderer* renderer = nullptr;

}  // namespace quor::tal2::rend
