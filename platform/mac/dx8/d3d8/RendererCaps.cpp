#include "platform/mac/dx8/d3d8/RendererCaps.h"

#include "platform/mac/dx8/d3d8/TextureStages.h"

#include <algorithm>

namespace dx8 {

D3DCAPS8 buildRendererCaps(const RendererFacts& facts, UINT ordinal) {
    D3DCAPS8 caps{};
    caps.DeviceType = D3DDEVTYPE_HAL;
    caps.AdapterOrdinal = ordinal;
    caps.Caps2 = 0x000A0000;  // windowed rendering, full-screen gamma
    caps.PresentationIntervals = 1;
    caps.DevCaps = 0x0009A600;
    caps.PrimitiveMiscCaps = 0x10;
    // Vertex fog, and table fog, which is per pixel by eye depth (w).
    caps.RasterCaps = D3DPRASTERCAPS_FOGVERTEX | D3DPRASTERCAPS_FOGTABLE | D3DPRASTERCAPS_WFOG;
    caps.ZCmpCaps = 0xFF;
    caps.AlphaCmpCaps = 0xFF;
    caps.SrcBlendCaps = 0x313;
    caps.DestBlendCaps = 0x6F;
    caps.ShadeCaps = 0x4008;
    caps.TextureCaps = 0x1E800;
    caps.TextureFilterCaps = 0x03030300;
    caps.MaxTextureWidth = static_cast<DWORD>(facts.maxTextureSize);
    caps.MaxTextureHeight = static_cast<DWORD>(facts.maxTextureSize);
    caps.FVFCaps = 2;
    for (DWORD op = D3DTOP_DISABLE; op <= D3DTOP_LERP; ++op)
        if (textureOperationBuilt(op))
            caps.TextureOpCaps |= textureOpCap(static_cast<D3DTEXTUREOP>(op));
    // A stage is combined on a texture unit of its own: as many stages as units, up to the device's eight.
    caps.MaxTextureBlendStages = static_cast<DWORD>(std::clamp(facts.textureUnits, 1, kStages));
    caps.MaxSimultaneousTextures = caps.MaxTextureBlendStages;
    caps.VertexProcessingCaps = 0x39;
    caps.MaxActiveLights = 8;
    caps.MaxPointSize = 1.0f;
    caps.MaxPrimitiveCount = 0x8000;
    caps.MaxVertexIndex = 0x8000;
    caps.MaxStreams = 1;
    caps.VertexShaderVersion = facts.hasExtension("GL_ARB_vertex_program") ? 0xFFFE0101 : 0;
    caps.MaxVertexShaderConst = 96;
    caps.PixelShaderVersion = 0;
    return caps;
}

}  // namespace dx8
