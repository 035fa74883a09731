// The null renderer's class (CID_RendererNullD), which the render module's "Renderer" row names when
// useNullDeviceRenderer is set before the registration. The game's only.
#include "core/ModuleBase.h"
#include "rend/api/RendModules.h"
#include "rend/nulld/NullDRenderer.h"

namespace quor::tal2::rend {

IModule* newNullDModule() {
    return new ClassModule(
        {{CID_RendererNullD, "quor.tal2.rend.Renderer.NullDevice", &standardFactory<NullDRenderer>}});
}

}  // namespace quor::tal2::rend
