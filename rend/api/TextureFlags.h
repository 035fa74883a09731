#pragma once
// The creation flags of a device texture: the flags argument of the renderer's create calls, which the texture
// answers back (ITexture::getFlags). The texture manager, the device textures and the code that makes render
// targets and lockable copies share these bits.
namespace quor::tal2::rend {

enum DeviceTextureFlags : unsigned int {
    // Made by the texture manager for a texture file's contents.
    DTF_LOADED = 1,
    // In the device's default pool, written through a system-memory copy.
    DTF_DYNAMIC = 2,
    DTF_SYSTEM_MEMORY = 4,
    DTF_RENDER_TARGET = 8,
    DTF_DEPTH_STENCIL = 16,
    // Kept at a size other than a power of two: one level (no mipmaps made), addressed in texels.
    DTF_TEXEL_ADDRESSED = 32,
    // The device texture made at once rather than at its first use.
    DTF_CREATE_NOW = 64,
};

}  // namespace quor::tal2::rend
