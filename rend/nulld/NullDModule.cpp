#include "rend/nulld/NullDModule.h"

#include "rend/api/RendModules.h"
#include "rend/nulld/NullDRenderer.h"

namespace quor::tal2::rend {

void NullDModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_RendererNullD, "quor.tal2.rend.Renderer.NullDevice", &standardFactory<NullDRenderer>);
}

IModule* newNullDModule() { return new NullDModule(); }

}  // namespace quor::tal2::rend
