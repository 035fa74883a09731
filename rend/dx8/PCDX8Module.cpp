#include "rend/dx8/PCDX8Module.h"

#include "rend/api/RendModules.h"
#include "rend/dx8/PCDX8Renderer.h"

namespace quor::tal2::rend {

void PCDX8Module::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_RendererPCDX8, "quor.tal2.rend.Renderer.PC.DirectX8", &standardFactory<PCDX8Renderer>);
}

IModule* newPCDX8Module() { return new PCDX8Module(); }

}  // namespace quor::tal2::rend
