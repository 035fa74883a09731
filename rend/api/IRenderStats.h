#pragma once
// The renderer's counters of its buffers, draws and textures, for the statistics page: a second object inside
// each renderer, living as long as it. Counts and sizes (bytes) are of the frame being drawn unless said
// otherwise; a renderer that keeps none does not answer it.
#include "core/IBase.h"

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IRenderStats = 500029;

class IRenderStats : public IBase {
public:
    static constexpr unsigned int IID = IID_IRenderStats;

    // Stored only (initially true).
    virtual void setEnable(bool enable) = 0;
    virtual bool getEnable() = 0;
    virtual int getDrawCount() = 0;
    virtual int getTrianglesDrawn() = 0;
    virtual int getTexturesUsed() = 0;
    virtual int getTexturesUsedSize() = 0;
    // Of the device textures alive.
    virtual int getTexturesLoaded() = 0;
    virtual int getTexturesLoadedSize() = 0;
    virtual int getTextureSwitches() = 0;
    // From the block manager.
    virtual int getAllocSizeBytesStaticVertexBlocks() = 0;
    virtual int getAllocSizeBytesSemiStaticVertexBlocks() = 0;
    virtual int getAllocSizeBytesDynamicVertexBlocks() = 0;
    virtual int getAllocSizeBytesSysmemVertexBlocks() = 0;
    virtual int getAllocSizeBytesStaticIndexBlocks() = 0;
    virtual int getAllocSizeBytesSemiStaticIndexBlocks() = 0;
    virtual int getAllocSizeBytesDynamicIndexBlocks() = 0;
    virtual int getAllocSizeBytesSysmemIndexBlocks() = 0;
    // The colour buffers of the current video mode.
    virtual int getAllocSizeFrameBuffers() = 0;
    virtual int getNumStaticVertexBuffers() = 0;
    virtual int getNumDynamicVertexBuffers() = 0;
    virtual int getNumStaticVertexBlocks() = 0;
    virtual int getNumSemiStaticVertexBlocks() = 0;
    virtual int getNumDynamicVertexBlocks() = 0;
    virtual int getNumStaticIndexBlocks() = 0;
    virtual int getNumSemiStaticIndexBlocks() = 0;
    virtual int getNumDynamicIndexBlocks() = 0;
    virtual int getNumStaticIndexBuffers() = 0;
    virtual int getNumDynamicIndexBuffers() = 0;
    // What the device reports free.
    virtual int getAvailableTextureVideoMemory() = 0;
    // -1: not measured.
    virtual int getGPUBound() = 0;
    virtual int getCPUBound() = 0;

protected:
    ~IRenderStats() = default;
};

}  // namespace quor::tal2::rend
