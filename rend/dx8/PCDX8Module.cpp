// The Direct3D 8 renderer's class (CID_RendererPCDX8), the game's renderer. The game's only.
#include "core/ModuleBase.h"
#include "rend/api/RendModules.h"
#include "rend/dx8/PCDX8Renderer.h"

namespace quor::tal2::rend {

IModule* newPCDX8Module() {
    return new ClassModule(
        {{CID_RendererPCDX8, "quor.tal2.rend.Renderer.PC.DirectX8", &standardFactory<PCDX8Renderer>}});
}

}  // namespace quor::tal2::rend
