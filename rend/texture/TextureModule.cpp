#include "rend/texture/TextureModule.h"

#include "rend/api/RendModules.h"
#include "rend/texture/AverageMipmapScaleFilter.h"
#include "rend/texture/MemTexture2D.h"
#include "rend/texture/MemTexture3D.h"
#include "rend/texture/TextureConverter.h"
#include "rend/texture/TextureHandlerBMP.h"
#include "rend/texture/TextureHandlerCube.h"
#include "rend/texture/TextureHandlerDDS.h"
#include "rend/texture/TextureHandlerRTX.h"
#include "rend/texture/TextureHandlerTarga.h"
#include "rend/texture/TextureManager.h"

namespace quor::tal2::rend {

void TextureModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_TextureManager, "quor.tal2.rend.TextureManager.Standard",
        &standardFactory<TextureManager>);
    classes.emplace_back(CID_TargaTextureHandler, "quor.tal2.rend.TextureHandler.Targa",
        &standardFactory<TextureHandlerTarga>);
    classes.emplace_back(CID_DDSTextureHandler, "quor.tal2.rend.TextureHandler.DDS",
        &standardFactory<TextureHandlerDDS>);
    classes.emplace_back(CID_CubeTextureHandler, "quor.tal2.rend.TextureHandler.Cube",
        &standardFactory<TextureHandlerCube>);
    classes.emplace_back(CID_BMPTextureHandler, "quor.tal2.rend.TextureHandler.BMP",
        &standardFactory<TextureHandlerBMP>);
    classes.emplace_back(CID_RTXTextureHandler, "quor.tal2.rend.TextureHandler.RTX",
        &standardFactory<TextureHandlerRTX>);
    classes.emplace_back(CID_TextureConverter, "quor.tal2.rend.TextureConverter.Standard",
        &standardFactory<TextureConverter>);
    classes.emplace_back(CID_MemTexture2D, "quor.tal2.rend.Texture.Memory.2D", &standardFactory<MemTexture2D>);
    classes.emplace_back(CID_MemTexture3D, "quor.tal2.rend.Texture.Memory.3D", &standardFactory<MemTexture3D>);
    classes.emplace_back(CID_AverageMipmapScaleFilter, "quor.tal2.rend.ScaleFilter.AverageMipmap",
        &standardFactory<AverageMipmapScaleFilter>);
}

IModule* newTextureModule() { return new TextureModule(); }

}  // namespace quor::tal2::rend
