#include "rend/nulld/NullDTextureManager.h"

#include "rend/dx8/DX8TextureFormats.h"

namespace quor::tal2::rend {

unsigned int NullDTextureManager::m_texturesLoaded = 0;
unsigned int NullDTextureManager::m_texturesLoadedSize = 0;

TextureFormat NullDTextureManager::getEngineFormatFromNativeFormat(D3DFORMAT format) const {
    // The device textures' correspondence, without the 32-bit depth format: the null device names none.
    return format == D3DFMT_D32 ? TF_NONE : rend::getEngineFormatFromNativeFormat(format);
}

}  // namespace quor::tal2::rend
