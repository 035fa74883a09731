// The render shader classes: the shader manager and the standard shader handler.
#include "core/ModuleBase.h"
#include "rend/api/RendModules.h"
#include "rend/shader/ShaderHandler.h"
#include "rend/shader/ShaderManager.h"

namespace quor::tal2::rend {

IModule* newShaderModule() {
    return new ClassModule(
        {{CID_ShaderManager, "quor.tal2.rend.ShaderManager.Standard", &standardFactory<ShaderManager>},
            {CID_StandardShaderHandler, "quor.tal2.rend.ShaderHandler.Standard", &standardFactory<ShaderHandler>}});
}

}  // namespace quor::tal2::rend
