/*
 * Answers the state code's questions by asking the global renderer afresh on each call, and turns
 * a missing renderer, interface or device side into null, false or no action, so callers need no
 * test of their own.
 */
#include "rend/states/RendererCalls.h"

#include "rend/api/IRenderer.h"

namespace quor::tal2::rend::renderercalls {

IDX8RendererImpl* deviceSide() {
    // The cast checks nothing at run time: the id asked for and the type cast to must name the
    // same interface.
    return renderer ? static_cast<IDX8RendererImpl*>(renderer->queryInterface(IID_IDX8RendererImpl)) : nullptr;
}

IDirect3DDevice8* deviceOf(IDX8RendererImpl* device) { return device ? device->getDX8Device() : nullptr; }

bool canRunVertexShaders() {
    return renderer && renderer->getSupportedVertexShaderVersion() != 0 &&
           renderer->getSupportedMaxVertexShaderConstants() >= 96;
}

bool mixedVertexProcessing() { return renderer && renderer->getDeviceBehaviour() == DBMMixedVertexProcessing; }

void setSoftwareVertexProcessing(bool on) {
    if (auto* direct = renderer ? static_cast<IPCDX8Renderer*>(renderer->queryInterface(IID_IPCDX8Renderer)) : nullptr)
        direct->setSoftwareVertexProcessing(on);
}

void addTextureSwitch(IDX8RendererImpl* device, IDirect3DBaseTexture8* texture) {
    if (device)
        device->addTextureSwitch(texture);
}

void setTexturesUsedSize(IDX8RendererImpl* device, int bytes) {
    if (device)
        device->setTexturesUsedSize(bytes);
}

bool frameInProgress() { return g_frameInProgess; }

}  // namespace quor::tal2::rend::renderercalls
