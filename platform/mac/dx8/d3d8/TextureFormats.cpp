/*
 * Maps a Direct3D texture format to a constant record of the OpenGL formats, type and texel or
 * block size used to store and upload it. The records are built at compile time by two helpers,
 * one for packed texels and one for compressed blocks, and textureFormat picks among them. Callers
 * get a pointer to static data, so it stays valid and is not theirs to free.
 */
#include "platform/mac/dx8/d3d8/TextureFormats.h"

namespace dx8 {

namespace {

constexpr TextureFormat packed(GLenum internal2D, GLenum internalCube, GLenum internalVolume, GLenum format,
    GLenum type, UINT bytes) {
    return TextureFormat{internal2D, internalCube, internalVolume, format, type, false, true, bytes};
}

// Compressed data is described by its internal format alone, so format and type stay 0. The size
// counts a 4 x 4 block, not a texel.
constexpr TextureFormat compressed(GLenum internal, UINT blockBytes) {
    return TextureFormat{internal, internal, internal, 0, 0, true, true, blockBytes};
}

// Spelled out because packed() would mark it lockable.
constexpr TextureFormat kR8G8B8{GL_RGB8, GL_RGB8, GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, false, false, 3};
constexpr TextureFormat kA8R8G8B8 = packed(GL_RGBA, GL_RGBA, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4);
// The top byte is not alpha: a 2D texture keeps no alpha at all.
constexpr TextureFormat kX8R8G8B8 = packed(GL_RGB, GL_RGBA, GL_RGBA8, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, 4);
// Red sits in the top five bits, so 0xF800 is pure red.
constexpr TextureFormat kR5G6B5 = packed(GL_RGB5, GL_RGB5, GL_RGB5, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2);
// The top bit is read as alpha: 0xFC00 is opaque red, 0x7C00 the same red with alpha 0.
constexpr TextureFormat kX1R5G5B5 =
    packed(GL_RGB5_A1, GL_RGB5_A1, GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, 2);
constexpr TextureFormat kA4R4G4B4 = packed(GL_RGBA4, GL_RGBA4, GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, 2);
constexpr TextureFormat kDxt1 = compressed(GL_COMPRESSED_RGBA_S3TC_DXT1_EXT, blockBytes(D3DFMT_DXT1));
constexpr TextureFormat kDxt3 = compressed(GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, blockBytes(D3DFMT_DXT3));
constexpr TextureFormat kDxt5 = compressed(GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, blockBytes(D3DFMT_DXT5));

}  // namespace

const TextureFormat* textureFormat(D3DFORMAT format) {
    switch (format) {
    case D3DFMT_R8G8B8:
        return &kR8G8B8;
    case D3DFMT_A8R8G8B8:
        return &kA8R8G8B8;
    case D3DFMT_X8R8G8B8:
        return &kX8R8G8B8;
    case D3DFMT_R5G6B5:
        return &kR5G6B5;
    case D3DFMT_X1R5G5B5:
    case D3DFMT_A1R5G5B5:
        return &kX1R5G5B5;
    case D3DFMT_A4R4G4B4:
        return &kA4R4G4B4;
    case D3DFMT_DXT1:
        return &kDxt1;
    // DXT2 and DXT4 share block layouts with DXT3 and DXT5; they differ only in the colours being
    // premultiplied by alpha.
    case D3DFMT_DXT2:
    case D3DFMT_DXT3:
        return &kDxt3;
    case D3DFMT_DXT4:
    case D3DFMT_DXT5:
        return &kDxt5;
    default:
        return nullptr;
    }
}

}  // namespace dx8
