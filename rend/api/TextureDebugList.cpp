/*
 * Looks the list up through the global renderer on each call and caches nothing; without a list,
 * adding a texture does nothing.
 */
#include "rend/api/ITextureDebugInfo.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

ITextureDebugInfo* textureDebugInfo() {
    // A renderer that does not answer this interface counts as keeping no list.
    auto* device = renderer ? static_cast<IDX8RendererImpl*>(renderer->queryInterface(IID_IDX8RendererImpl)) : nullptr;
    return device ? device->getTextureDebugInfo() : nullptr;
}

void addTextureDebuggerList(ITexture* texture) {
    if (ITextureDebugInfo* list = textureDebugInfo())
        list->addTexture(texture);
}

}  // namespace quor::tal2::rend
