// The renderer's module of small classes: the camera view (CID_RenderView), which both programs make views
// of, the server for its bots' players too, and the memory index and vertex blocks (CID_MemIndexBlock,
// CID_MemVertexBlock), which need no renderer.
#include "core/ModuleBase.h"
#include "rend/api/RendModules.h"

#include "rend/view/MemIndexBlock.h"
#include "rend/view/MemVertexBlock.h"
#include "rend/view/RenderView.h"

namespace quor::tal2::rend {

IModule* newMiscModule() {
    return new ClassModule({{CID_RenderView, "quor.tal2.rend.RenderView.Standard", &standardFactory<RenderView>},
        {CID_MemIndexBlock, "quor.tal2.rend.IndexBlock.Memory", &standardFactory<MemIndexBlock>},
        {CID_MemVertexBlock, "quor.tal2.rend.VertexBlock.Memory", &standardFactory<MemVertexBlock>}});
}

}  // namespace quor::tal2::rend
