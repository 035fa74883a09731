// The video texture handler's class.
#include "core/ModuleBase.h"
#include "rend/api/RendModules.h"
#include "rend/texture/video/BinkTextureHandler.h"

namespace quor::tal2::rend {

IModule* newTextureBinkModule() {
    return new ClassModule(
        {{CID_BinkTextureHandler, "quor.tal2.rend.TextureHandler.Bink", &standardFactory<BinkTextureHandler>}});
}

}  // namespace quor::tal2::rend
