#pragma once
// A volume texture in system memory. It locks whole levels in its own format only.
#include "rend/api/ITexture.h"
#include "rend/texture/MemTextureOps.h"

namespace quor::tal2::rend {

class MemTexture3D : public MemTextureOps<IMemTexture3D, IID_ITexture3D> {
public:
    bool lock(const BOX* box, TextureFormat format, unsigned int level, TEX3DDATA& data, TextureLockMode mode) override;
    unsigned int getDepth() override { return mLevels.depth(); }
    bool create(unsigned int width, unsigned int height, unsigned int depth, unsigned int levels,
        TextureFormat format) override;

private:
    ~MemTexture3D() override = default;
};

}  // namespace quor::tal2::rend
