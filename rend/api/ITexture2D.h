#pragma once
// A two-dimensional texture whose texels are read and written through a lock, and the memory form of one.
#include "rend/api/ITexture.h"

namespace quor::tal2::rend {

inline constexpr unsigned int IID_ITexture2D = 500005;
inline constexpr unsigned int IID_IMemTexture2D = 500020;
inline constexpr unsigned int CID_MemTexture2D = 510013;

// The locked level of a 2D texture: its first texel and the bytes from one row to the next.
struct TEX2DDATA {
    void* bits = nullptr;
    int pitch = 0;
};

class ITexture2D : public ITexture {
public:
    static constexpr unsigned int IID = IID_ITexture2D;
    using BaseInterface = ITexture;

    // Level's texels in the format (rows pitch bytes apart; DXT blocks row by row); false with data cleared
    // when the texture cannot be read in that format now. area: a RECT, null for the whole level.
    virtual bool lock(const void* area, TextureFormat format, unsigned int level, TEX2DDATA& data,
        TextureLockMode mode) = 0;
    virtual bool unlock(unsigned int level) = 0;
    virtual unsigned int getWidth() = 0;
    virtual unsigned int getHeight() = 0;
    virtual unsigned int getBitDepth() = 0;

protected:
    ~ITexture2D() = default;
};

// A texture in memory: texels of every level, level 0 first.
class IMemTexture2D : public ITexture2D {
public:
    static constexpr unsigned int IID = IID_IMemTexture2D;
    using BaseInterface = ITexture2D;

    virtual bool create(unsigned int width, unsigned int height, unsigned int levels, TextureFormat format) = 0;
    virtual unsigned char* getData() = 0;

protected:
    ~IMemTexture2D() = default;
};

}  // namespace quor::tal2::rend
