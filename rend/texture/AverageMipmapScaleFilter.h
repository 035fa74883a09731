#pragma once
// Lower mipmap levels as averages of blocks of texels: every level straight from the level given, not from the
// level above it. 24-bit, 32-bit ARGB and 8-bit textures only.
#include "core/IPersist.h"
#include "core/RefCounted.h"
#include "rend/api/ITextureConverter.h"

namespace quor::tal2::rend {

class AverageMipmapScaleFilter : public RefCounted<IScaleFilter, IPersist> {
public:
    bool scale(ITexture2D* source, int sourceLevel, ITexture2D* destination, int destinationLevel) override;
    bool generateMipmaps(ITexture2D* texture) override;
    unsigned int getClassID() override { return CID_AverageMipmapScaleFilter; }

private:
    ~AverageMipmapScaleFilter() override = default;
};

}  // namespace quor::tal2::rend
