#include "rend/nulld/NullDTextureManager.h"

#include "platform/mac/D3D8Types.h"

namespace quor::tal2::rend {

unsigned int NullDTextureManager::m_texturesLoaded = 0;
unsigned int NullDTextureManager::m_texturesLoadedSize = 0;

TextureFormat NullDTextureManager::getEngineFormatFromNativeFormat(D3DFORMAT format) const {
    struct Row {
        D3DFORMAT device;
        TextureFormat engine;
    };
    static constexpr Row kRows[] = {{D3DFMT_R8G8B8, TF_RGB_888}, {D3DFMT_A8R8G8B8, TF_ARGB_8888},
        {D3DFMT_X8R8G8B8, TF_XRGB_8888}, {D3DFMT_R5G6B5, TF_RGB_565}, {D3DFMT_X1R5G5B5, TF_RGB_555},
        {D3DFMT_A1R5G5B5, TF_ARGB_1555}, {D3DFMT_A4R4G4B4, TF_ARGB_4444}, {D3DFMT_A8, TF_A_8}, {D3DFMT_P8, TF_P_8},
        {D3DFMT_L8, TF_L_8}, {D3DFMT_D24S8, TF_D24S8}, {D3DFMT_D16, TF_D16}, {D3DFMT_DXT1, TF_S3TC1},
        {D3DFMT_DXT2, TF_S3TC2}, {D3DFMT_DXT3, TF_S3TC3}, {D3DFMT_DXT4, TF_S3TC4}, {D3DFMT_DXT5, TF_S3TC5}};
    for (const Row& row : kRows)
        if (row.device == format)
            return row.engine;
    return TF_NONE;
}

}  // namespace quor::tal2::rend
