/*
 * Serves a volume texture's levels straight from its own buffer; until create has run there are no
 * levels, so every lock is refused.
 */
#include "rend/texture/MemTexture3D.h"

namespace quor::tal2::rend {

bool MemTexture3D::lock(const BOX*, TextureFormat format, unsigned int level, TEX3DDATA& data, TextureLockMode) {
    // Reset first, so a refused lock does not leave the caller's earlier values standing.
    data = TEX3DDATA();
    if (level >= mLevels.levels() || format != mLevels.format())
        return false;
    data.bits = mLevels.levelData(level);
    data.rowPitch = int(mLevels.rowPitch(level));
    data.slicePitch = int(mLevels.slicePitch(level));
    return true;
}

bool MemTexture3D::create(unsigned int width, unsigned int height, unsigned int depth, unsigned int levels,
    TextureFormat format) {
    mLevels.create(width, height, depth, levels, format);
    return true;
}

}  // namespace quor::tal2::rend
