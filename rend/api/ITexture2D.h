#pragma once
// A two-dimensional texture whose texels can be read and written through a lock, and the texture formats
// the terrain meets.
#include "rend/api/ITexture.h"

namespace quor::tal2::rend {

inline constexpr unsigned int IID_ITexture2D = 500005;
inline constexpr unsigned int IID_IMemTexture2D = 500020;
inline constexpr unsigned int CID_MemTexture2D = 510013;

enum TextureFormat : unsigned int {
    TF_RGB = 1,      // 24 bits per texel: red, green, blue
    TF_ARGB = 2,     // 32 bits per texel, alpha first
    TF_RGB_565 = 6,  // 16 bits per texel: red in the top 5, green 6, blue 5
    TF_PAL8 = 10,    // one palette index per texel
    TF_S3TC1 = 12,   // DXT1 blocks of 4 x 4 texels in 8 bytes
};

class ITexture2D : public ITexture {
public:
    static constexpr unsigned int IID = IID_ITexture2D;
    using BaseInterface = ITexture;

    virtual unsigned int getWidth() = 0;
    virtual unsigned int getHeight() = 0;
    virtual unsigned int getNumLods() = 0;
    virtual unsigned int getFormat() = 0;
    virtual unsigned int getFlags() = 0;
    // The finest level the sampler may use.
    virtual void setMaxLod(unsigned int lod) = 0;
    // Level lod's texels in the given format (rows packed; DXT1 blocks row by row); false and null when
    // the texture cannot be read now. area: null for the whole level.
    virtual bool lock(const void* area, unsigned int format, unsigned int lod, void** data, unsigned int mode) = 0;
    virtual bool unlock(unsigned int lod) = 0;

protected:
    ~ITexture2D() = default;
};

// A texture in memory: texels of every level, level 0 first.
class IMemTexture2D : public ITexture {
public:
    static constexpr unsigned int IID = IID_IMemTexture2D;
    using BaseInterface = ITexture;

    virtual bool create(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format) = 0;
    virtual unsigned char* getData() = 0;
    // Level lod's texels (the whole level; area null); false and null when the texture cannot be written
    // now.
    virtual bool lock(const void* area, unsigned int format, unsigned int lod, void** data, unsigned int mode) = 0;
    virtual bool unlock(unsigned int lod) = 0;

protected:
    ~IMemTexture2D() = default;
};

}  // namespace quor::tal2::rend
