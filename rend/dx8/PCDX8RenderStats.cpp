/*
 * Answers the figures that need the renderer's device, video mode or managers, and passes
 * reference counting and interface queries to the renderer that contains the object.
 */
#include "rend/dx8/PCDX8RenderStats.h"

#include "platform/mac/D3D8.h"
#include "rend/dx8/DX8BlockManager.h"
#include "rend/dx8/PCDX8Renderer.h"
#include "rend/dx8/PCDX8TextureManager.h"

namespace quor::tal2::rend {

int XRenderStats::addRef() { return mOwner.addRef(); }
int XRenderStats::release() { return mOwner.release(); }
IBase* XRenderStats::queryInterface(unsigned int iid) { return mOwner.queryInterface(iid); }

int XRenderStats::getTexturesLoaded() { return mTextures ? PCDX8TextureManager::getTexturesLoaded() : 0; }
int XRenderStats::getTexturesLoadedSize() { return mTextures ? PCDX8TextureManager::getTexturesLoadedSize() : 0; }

int XRenderStats::getAllocSizeFrameBuffers() {
    const VIDEOMODE* mode = mOwner.getVideoMode();
    // One buffer is counted beyond the back buffers: 800 x 600 at 32 bits with one back buffer
    // gives 2 * 1920000 = 3840000 bytes.
    return int((mOwner.getNumBackbuffers() + 1) * (mode->width * mode->height * mode->bitDepth / 8));
}

int XRenderStats::getAvailableTextureVideoMemory() {
    IDirect3DDevice8* device = mOwner.getDX8Device();
    return device ? int(device->GetAvailableTextureMem()) : 0;
}

const BlockStatistics& XRenderStats::blocks() const {
    // Static, so the returned reference outlives the call.
    static const BlockStatistics none;
    DX8BlockManager* manager = mOwner.blockManager();
    return manager ? manager->statistics() : none;
}

}  // namespace quor::tal2::rend
