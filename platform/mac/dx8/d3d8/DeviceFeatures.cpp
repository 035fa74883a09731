/*
 * Builds the feature set in one pass from the extension list, OpenGL version, renderer name and
 * system version; fields not assigned here, such as maxAnisotropy and rangedDrawing, keep the
 * defaults of their declaration.
 */
#include "platform/mac/dx8/d3d8/DeviceFeatures.h"

#include "platform/mac/dx8/d3d8/RendererFamily.h"

namespace dx8 {

DeviceFeatures DeviceFeatures::find(const RendererFacts& facts, long systemVersion) {
    DeviceFeatures features;
    features.anisotropicFiltering = facts.hasExtension("GL_EXT_texture_filter_anisotropic");
    features.mirroredRepeat = facts.hasExtension("GL_ARB_texture_mirrored_repeat");
    // The hint is of use only with multisampling, so both extensions must be there.
    features.multisampleFilterHint =
        facts.hasExtension("GL_ARB_multisample") && facts.hasExtension("GL_NV_multisample_filter_hint");
    features.clipOrigin = facts.hasExtension("GL_ARB_clip_control");
    features.clearTexture = facts.versionAtLeast(4, 4) || facts.hasExtension("GL_ARB_clear_texture");
    features.packInvert = facts.hasExtension("GL_MESA_pack_invert");
    features.projectedTextures = systemVersion >= 0x1020;
    features.family = rendererFamily(facts.renderer);
    return features;
}

}  // namespace dx8
