// The texture classes: the manager, the file handlers, the converter, the memory textures and the mipmap
// filter, in the registry's order.
#include "core/ModuleBase.h"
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

// Builds the table from which the texture classes are created. Each row joins a class id, a
// registered name and a factory function; making the module creates none of the listed objects,
// since the rows hold only the addresses of their factories.
IModule* newTextureModule() {
    // A new texture class needs a row here with its own id and name, and its header included
    // above, because standardFactory is instantiated for the concrete type. Keep the order of the
    // rows when adding one, as it is the registry's.
    return new ClassModule(
        {{CID_TextureManager, "quor.tal2.rend.TextureManager.Standard", &standardFactory<TextureManager>},
            {CID_TargaTextureHandler, "quor.tal2.rend.TextureHandler.Targa", &standardFactory<TextureHandlerTarga>},
            {CID_DDSTextureHandler, "quor.tal2.rend.TextureHandler.DDS", &standardFactory<TextureHandlerDDS>},
            {CID_CubeTextureHandler, "quor.tal2.rend.TextureHandler.Cube", &standardFactory<TextureHandlerCube>},
            {CID_BMPTextureHandler, "quor.tal2.rend.TextureHandler.BMP", &standardFactory<TextureHandlerBMP>},
            {CID_RTXTextureHandler, "quor.tal2.rend.TextureHandler.RTX", &standardFactory<TextureHandlerRTX>},
            {CID_TextureConverter, "quor.tal2.rend.TextureConverter.Standard", &standardFactory<TextureConverter>},
            {CID_MemTexture2D, "quor.tal2.rend.Texture.Memory.2D", &standardFactory<MemTexture2D>},
            {CID_MemTexture3D, "quor.tal2.rend.Texture.Memory.3D", &standardFactory<MemTexture3D>},
            {CID_AverageMipmapScaleFilter, "quor.tal2.rend.ScaleFilter.AverageMipmap",
                &standardFactory<AverageMipmapScaleFilter>}});
}

}  // namespace quor::tal2::rend
