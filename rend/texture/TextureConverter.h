#pragma once
// Converts rectangles of texels between formats (the pairs isConversionSupported lists), DXT blocks included.
#include "core/RefCounted.h"
#include "rend/api/ITextureConverter.h"

namespace quor::tal2::rend {

class TextureConverter : public RefCounted<ITextureConverter> {
public:
    bool convert(const TextureConversionInfo& info) override;
    bool isConversionSupported(TextureFormat from, TextureFormat to) override;

private:
    ~TextureConverter() override = default;
};

}  // namespace quor::tal2::rend
