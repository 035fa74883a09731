#pragma once
// Converting a rectangle of texels from one format to another, and averaging lower mipmap levels.
#include "core/IBase.h"
#include "rend/api/TextureFormat.h"

namespace quor::tal2::rend {

class ITexture2D;

inline constexpr unsigned int IID_ITextureConverter = 500019;
inline constexpr unsigned int IID_IScaleFilter = 500026;
inline constexpr unsigned int CID_TextureConverter = 510012;
inline constexpr unsigned int CID_AverageMipmapScaleFilter = 3442637307u;

struct TextureConversionInfo {
    int width = 0;
    int height = 0;
    TextureFormat sourceFormat = TF_NONE;
    int sourcePitch = 0;
    const void* sourceBits = nullptr;
    TextureFormat destinationFormat = TF_NONE;
    int destinationPitch = 0;
    void* destinationBits = nullptr;
    unsigned int reserved = 0;
    // Nonzero: convert row by row even when formats and pitches agree (not for block destinations).
    unsigned int noBlockCopy = 0;
};

class ITextureConverter : public IBase {
public:
    static constexpr unsigned int IID = IID_ITextureConverter;

    // Writes the destination in place; false for a pair that is not supported.
    virtual bool convert(const TextureConversionInfo& info) = 0;
    virtual bool isConversionSupported(TextureFormat from, TextureFormat to) = 0;

protected:
    ~ITextureConverter() = default;
};

class IScaleFilter : public IBase {
public:
    static constexpr unsigned int IID = IID_IScaleFilter;

    // Computes the destination level (not finer than the source level) from the source level.
    virtual bool scale(ITexture2D* source, int sourceLevel, ITexture2D* destination, int destinationLevel) = 0;
    // Computes every level below the first from level 0.
    virtual bool generateMipmaps(ITexture2D* texture) = 0;
    virtual unsigned int getClassID() = 0;

protected:
    ~IScaleFilter() = default;
};

}  // namespace quor::tal2::rend
