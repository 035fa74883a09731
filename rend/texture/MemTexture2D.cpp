#include "rend/texture/MemTexture2D.h"

namespace quor::tal2::rend {

bool MemTexture2D::lock(const void*, TextureFormat format, unsigned int level, TEX2DDATA& data, TextureLockMode) {
    data = TEX2DDATA();
    // Another format would need a converted copy that nobody owns: refused, as the volume texture does.
    if (level >= mLevels.levels() || format != mLevels.format())
        return false;
    data.bits = mLevels.levelData(level);
    data.pitch = int(mLevels.rowPitch(level));
    return true;
}

bool MemTexture2D::create(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format) {
    mLevels.create(width, height, 1, levels, format);
    return true;
}

}  // namespace quor::tal2::rend
