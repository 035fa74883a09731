#pragma once
// What the stream texture handlers share: they load, save only where they say so, carry no palette table
// unless they say so, and reach the texture manager that loads through them for its skip count and filter.
#include "core/RefCounted.h"
#include "rend/api/ITextureConverter.h"
#include "rend/api/ITextureHandlers.h"

#include <string>

namespace quor::tal2::rend {

class StreamTextureHandler : public RefCounted<IStreamTextureHandler> {
public:
    explicit StreamTextureHandler(std::string extensions) : mExtensions(std::move(extensions)) {}
    const std::string& getExtensions() override { return mExtensions; }
    const unsigned char* getPalette() override { return nullptr; }
    void setPalette(const unsigned char*) override {}
    bool canLoad() override { return true; }
    bool canSave() override { return false; }
    bool save(io::IStream*, ITexture*) override { return false; }
    std::string getRefusal() override { return mRefusal; }

protected:
    ~StreamTextureHandler() override = default;

    // Each getInfo and load starts afresh, so a refusal names only the file it came from.
    void clearRefusal() { mRefusal.clear(); }
    // Notes why the file is refused; false, so that a reader can return it.
    bool refuse(std::string why) {
        mRefusal = std::move(why);
        return false;
    }

    // The texture manager's load context, or null without a manager.
    static ITextureLoadContext* loadContext() {
        return textureManager
                   ? static_cast<ITextureLoadContext*>(textureManager->queryInterface(IID_ITextureLoadContext))
                   : nullptr;
    }
    static unsigned int skipMipmaps() {
        ITextureLoadContext* context = loadContext();
        return context ? context->getSkipMipmaps() : 0;
    }
    // The lower levels from level 0, when the manager has a filter.
    static void generateMipmaps(ITexture2D* texture) {
        ITextureLoadContext* context = loadContext();
        if (IScaleFilter* filter = context ? context->getMipmapFilter() : nullptr)
            filter->generateMipmaps(texture);
    }

private:
    std::string mExtensions;
    std::string mRefusal;
};

}  // namespace quor::tal2::rend
