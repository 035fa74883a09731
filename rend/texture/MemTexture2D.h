#pragma once
// A 2D texture in system memory, through which tools, lightmaps and billboards build images. It locks whole
// levels in its own format only.
#include "rend/api/ITexture2D.h"
#include "rend/texture/MemTextureOps.h"

namespace quor::tal2::rend {

class MemTexture2D : public MemTextureOps<IMemTexture2D, IID_ITexture2D> {
public:
    bool lock(const void* area, TextureFormat format, unsigned int level, TEX2DDATA& data,
        TextureLockMode mode) override;
    bool create(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format) override;

private:
    ~MemTexture2D() override = default;
};

}  // namespace quor::tal2::rend
