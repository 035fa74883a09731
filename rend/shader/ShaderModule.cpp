#include "rend/shader/ShaderModule.h"

#include "rend/api/RendModules.h"
#include "rend/shader/ShaderHandler.h"
#include "rend/shader/ShaderManager.h"

namespace quor::tal2::rend {

void ShaderModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_ShaderManager, "quor.tal2.rend.ShaderManager.Standard", &standardFactory<ShaderManager>);
    classes.emplace_back(CID_StandardShaderHandler, "quor.tal2.rend.ShaderHandler.Standard",
        &standardFactory<ShaderHandler>);
}

IModule* newShaderModule() { return new ShaderModule(); }

}  // namespace quor::tal2::rend
