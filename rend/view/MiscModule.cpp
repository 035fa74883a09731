#include "rend/view/MiscModule.h"

#include "rend/api/RendModules.h"

#include "rend/view/MemIndexBlock.h"
#include "rend/view/MemVertexBlock.h"
#include "rend/view/RenderView.h"

namespace quor::tal2::rend {

void MiscModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_RenderView, "quor.tal2.rend.RenderView.Standard", &standardFactory<RenderView>);
    classes.emplace_back(CID_MemIndexBlock, "quor.tal2.rend.IndexBlock.Memory", &standardFactory<MemIndexBlock>);
    classes.emplace_back(CID_MemVertexBlock, "quor.tal2.rend.VertexBlock.Memory", &standardFactory<MemVertexBlock>);
}

IModule* newMiscModule() { return new MiscModule(); }

}  // namespace quor::tal2::rend
