#pragma once
// The texture manager's handler of ".bik" names: a video texture for each, or null when the file cannot be
// opened. It reads no palettes and saves nothing.
#include "core/RefCounted.h"
#include "rend/api/ITexture.h"

#include <string>

namespace quor::tal2::rend {

class ITexture2DInfo;

class BinkTextureHandler : public RefCounted<ITextureHandler> {
public:
    const std::string& getExtensions() override;
    const unsigned char* getPalette() override { return nullptr; }
    void setPalette(const unsigned char*) override {}

    bool canLoad() const { return true; }
    bool canSave() const { return false; }
    // A texture with one reference for the caller, or null.
    ITexture* create(const std::string& name);
    // The video's format, one level and its size, with one reference for the caller; null when it cannot be
    // opened.
    ITexture2DInfo* getInfo(const std::string& name);

private:
    ~BinkTextureHandler() override = default;
};

}  // namespace quor::tal2::rend
