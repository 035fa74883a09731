#pragma once
// The texture list a renderer may keep for debugging (through IDX8RendererImpl::getTextureDebugInfo): the
// textures loaded so far, printed and trimmed from the console's textureList object. Neither renderer of
// the system keeps one.
#include "core/IBase.h"

#include <string>

namespace quor::tal2::rend {

class ITexture;

class ITextureDebugInfo : public IBase {
public:
    virtual void addTexture(ITexture* texture) = 0;
    virtual void print(const std::string& name) = 0;
    // Skips that many top mipmap levels of the named texture, from the level given.
    virtual void skipMipmap(const std::string& name, unsigned int first, unsigned int count) = 0;
    virtual void printNames() = 0;
    virtual void printLoaded() = 0;

protected:
    ~ITextureDebugInfo() = default;
};

// The renderer's texture list, or null when it keeps none (or there is no renderer).
ITextureDebugInfo* textureDebugInfo();
// Adds the texture to the renderer's texture list, when it keeps one.
void addTextureDebuggerList(ITexture* texture);

}  // namespace quor::tal2::rend
