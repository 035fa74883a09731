#include "rend/texture/video/TextureBinkModule.h"

#include "rend/api/RendModules.h"
#include "rend/texture/video/BinkTextureHandler.h"

namespace quor::tal2::rend {

void TextureBinkModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_BinkTextureHandler, "quor.tal2.rend.TextureHandler.Bink",
        &standardFactory<BinkTextureHandler>);
}

IModule* newTextureBinkModule() { return new TextureBinkModule(); }

}  // namespace quor::tal2::rend
