#pragma once
// What the device's OpenGL offers, found once when the device is made.
#include "platform/mac/dx8/d3d8/RendererProbe.h"

#include <cstdint>

namespace dx8 {

struct DeviceFeatures {
    bool anisotropicFiltering = false;
    float maxAnisotropy = 1;
    // Apple's extensions, never on this platform's OpenGL: the transform hint and reversed components stay
    // off. Vertex array ranges are always on, as OpenGL buffer objects.
    bool transformHint = false;
    bool vertexArrayRange = true;
    bool reversedComponents = false;
    bool mirroredRepeat = false;
    bool multisampleFilterHint = false;
    bool projectedTextures = false;
    bool mipLodBias = false;
    bool rangedDrawing = true;
    // GL_ARB_clip_control: small render targets are drawn straight into their textures, upside down.
    bool clipOrigin = false;
    // glClearTexSubImage (OpenGL 4.4 or GL_ARB_clear_texture): a texture's rectangles clear without drawing.
    bool clearTexture = false;
    // GL_MESA_pack_invert: a read gives its top row first, so a front buffer read needs no pass to turn its rows.
    bool packInvert = false;
    // Whether the OpenGL takes a negative fog start without an error.
    bool negativeFogStart = true;
    std::uint32_t family = 0xFFFF;

    // From the facts of the device's context and the system version.
    static DeviceFeatures find(const RendererFacts& facts, long systemVersion);
};

}  // namespace dx8
