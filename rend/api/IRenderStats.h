#pragma once
// The renderer's counters of its buffers, draws and textures, for the statistics page. A renderer that keeps
// none does not answer it.
#include "core/IBase.h"

namespace quor::tal2::rend {

inline constexpr unsigned int IID_IRenderStats = 500029;

class IRenderStats : public IBase {
public:
    static constexpr unsigned int IID = IID_IRenderStats;

    virtual unsigned int getNumStaticVertexBlocks() = 0;
    virtual unsigned int getAllocSizeBytesStaticVertexBlocks() = 0;
    virtual unsigned int getNumStaticVertexBuffers() = 0;
    virtual unsigned int getNumDynamicVertexBlocks() = 0;
    virtual unsigned int getAllocSizeBytesDynamicVertexBlocks() = 0;
    virtual unsigned int getNumDynamicVertexBuffers() = 0;
    virtual unsigned int getNumStaticIndexBuffers() = 0;
    virtual unsigned int getNumDynamicIndexBuffers() = 0;
    // Of the last frame.
    virtual unsigned int getDrawCount() = 0;
    virtual unsigned int getTrianglesDrawn() = 0;
    virtual unsigned int getTexturesLoaded() = 0;
    // Bytes.
    virtual unsigned int getTexturesLoadedSize() = 0;
    virtual unsigned int getAvailableTextureVideoMemory() = 0;
    virtual unsigned int getTextureSwitches() = 0;
    virtual unsigned int getTexturesUsedSize() = 0;

protected:
    ~IRenderStats() = default;
};

}  // namespace quor::tal2::rend
