#pragma once
// What each Direct3D texture format is in OpenGL, and the sizes of its levels as a lock hands them out.
// Texel words are host-order: an A8R8G8B8 texel is the word 0xAARRGGBB, read with the reversed packed types.
#include "platform/host/gl/GlApi.h"
#include "platform/mac/D3D8.h"
#include "platform/mac/dx8/d3d8/DeviceRules.h"

namespace dx8 {

struct TextureFormat {
    GLenum internal2D = 0;
    GLenum internalCube = 0;
    GLenum internalVolume = 0;
    // Uncompressed formats only; volumes upload with these too.
    GLenum format = 0;
    GLenum type = 0;
    bool compressed = false;
    bool lockable = true;
    // Per texel, or per 4 x 4 block of a compressed format.
    UINT bytes = 0;
};

// Null for a format outside the table: nothing is uploaded and locks fail.
const TextureFormat* textureFormat(D3DFORMAT format);

// One level's rows as a lock hands them out (DeviceRules.h).
inline LevelLayout levelLayout(const TextureFormat& format, UINT width, UINT height) {
    return levelLayout(format.compressed, format.bytes, width, height);
}

}  // namespace dx8
