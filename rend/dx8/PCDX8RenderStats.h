/*
 * Gathers frame counters, texture totals and block allocation figures behind one read interface.
 * The device side adds to the counters as a frame runs, and newFrame sets them back to zero. Block
 * figures are not stored here but fetched through the owner at each call. The object is a member
 * of the renderer and shares its reference count, so holding the statistics holds the renderer.
 */
#pragma once
// The Direct3D 8 renderer's statistics, living inside it: the per-frame counters the device side feeds,
// the live textures of the device texture manager, and the block manager's allocation counts.
#include "rend/api/IRenderStats.h"
#include "rend/dx8/BlockStatistics.h"

namespace quor::tal2::rend {

class PCDX8Renderer;
class PCDX8TextureManager;

class XRenderStats final : public IRenderStats {
public:
    // Runs while the owner is still under construction, so it may only bind the reference and must
    // not call into the owner.
    explicit XRenderStats(PCDX8Renderer& owner) : mOwner(owner) {}
    int addRef() override;
    int release() override;
    IBase* queryInterface(unsigned int iid) override;
    void setEnable(bool enable) override { mEnabled = enable; }
    bool getEnable() override { return mEnabled; }
    int getDrawCount() override { return mDrawCount; }
    int getTrianglesDrawn() override { return mTrianglesDrawn; }
    int getTexturesUsed() override { return mTexturesUsed; }
    int getTexturesUsedSize() override { return mTexturesUsedSize; }
    int getTexturesLoaded() override;
    int getTexturesLoadedSize() override;
    int getTextureSwitches() override { return mTextureSwitches; }
    // The block figures ask blocks() anew each time, because the manager can appear or go away
    // between two calls; do not cache its reference.
    int getAllocSizeBytesStaticVertexBlocks() override { return blocks().getAllocSizeBytesStaticVertexBlocks(); }
    int getAllocSizeBytesSemiStaticVertexBlocks() override {
        return blocks().getAllocSizeBytesSemiStaticVertexBlocks();
    }
    int getAllocSizeBytesDynamicVertexBlocks() override { return blocks().getAllocSizeBytesDynamicVertexBlocks(); }
    int getAllocSizeBytesSysmemVertexBlocks() override { return blocks().getAllocSizeBytesSysmemVertexBlocks(); }
    int getAllocSizeBytesStaticIndexBlocks() override { return blocks().getAllocSizeBytesStaticIndexBlocks(); }
    int getAllocSizeBytesSemiStaticIndexBlocks() override { return blocks().getAllocSizeBytesSemiStaticIndexBlocks(); }
    int getAllocSizeBytesDynamicIndexBlocks() override { return blocks().getAllocSizeBytesDynamicIndexBlocks(); }
    int getAllocSizeBytesSysmemIndexBlocks() override { return blocks().getAllocSizeBytesSysmemIndexBlocks(); }
    int getAllocSizeFrameBuffers() override;
    int getNumStaticVertexBuffers() override { return blocks().getNumStaticVertexBuffers(); }
    int getNumDynamicVertexBuffers() override { return blocks().getNumDynamicVertexBuffers(); }
    int getNumStaticVertexBlocks() override { return blocks().getNumStaticVertexBlocks(); }
    int getNumSemiStaticVertexBlocks() override { return blocks().getNumSemiStaticVertexBlocks(); }
    int getNumDynamicVertexBlocks() override { return blocks().getNumDynamicVertexBlocks(); }
    int getNumStaticIndexBlocks() override { return blocks().getNumStaticIndexBlocks(); }
    int getNumSemiStaticIndexBlocks() override { return blocks().getNumSemiStaticIndexBlocks(); }
    int getNumDynamicIndexBlocks() override { return blocks().getNumDynamicIndexBlocks(); }
    int getNumStaticIndexBuffers() override { return blocks().getNumStaticIndexBuffers(); }
    int getNumDynamicIndexBuffers() override { return blocks().getNumDynamicIndexBuffers(); }
    int getAvailableTextureVideoMemory() override;
    // Both answers are a constant -1; nothing is measured for them.
    int getGPUBound() override { return -1; }
    int getCPUBound() override { return -1; }

    // The pointer is not owned. The texture totals only test it for null and then read static
    // counts of the class, so pass null once the manager is gone and they answer 0.
    void setTextureManager(PCDX8TextureManager* textures) { mTextures = textures; }
    // Adds to the frame's sum and does not replace it: 4096 and then 1024 gives 5120. A texture
    // reported twice in a frame is counted twice.
    void addTexturesUsedSize(int bytes) { mTexturesUsedSize += bytes; }
    void addTextureSwitch() { ++mTextureSwitches; }
    // Clears the frame counters only; the enable flag and the texture manager pointer stay as they
    // are.
    void newFrame() { mDrawCount = mTrianglesDrawn = mTexturesUsed = mTexturesUsedSize = mTextureSwitches = 0; }

private:
    // The block manager's counts while there is one, zeros otherwise.
    const BlockStatistics& blocks() const;

    PCDX8Renderer& mOwner;
    PCDX8TextureManager* mTextures = nullptr;
    bool mEnabled = true;
    int mDrawCount = 0, mTrianglesDrawn = 0, mTexturesUsed = 0, mTexturesUsedSize = 0, mTextureSwitches = 0;
};

}  // namespace quor::tal2::rend
