/*
 * Serves video files as textures through whatever decoder sits in the videoDecoder slot. create
 * leaves the opening to a BinkTexture, while getInfo opens the video itself, just long enough to
 * read its size.
 */
#include "rend/texture/video/BinkTextureHandler.h"

#include "rend/texture/TextureInfoRecords.h"
#include "rend/texture/video/BinkTexture.h"
#include "rend/texture/video/VideoDecoder.h"

namespace quor::tal2::rend {

const std::string& BinkTextureHandler::getExtensions() {
    static const std::string extensions = "BIK";
    return extensions;
}

ITexture* BinkTextureHandler::create(const std::string& name) {
    SmartPtr<BinkTexture> texture(new BinkTexture());
    if (!texture->open(name))
        return nullptr;
    // detach hands the smart pointer's reference to the caller; on the failed path above, the
    // pointer lets the texture go.
    return static_cast<ITexture2D*>(texture.detach());
}

ITexture2DInfo* BinkTextureHandler::getInfo(const std::string& name) {
    const std::optional<io::GamePath> file = getFixedFileName(name);
    std::unique_ptr<IVideo> video = file && videoDecoder ? videoDecoder->open(*file) : nullptr;
    if (!video)
        return nullptr;
    auto* info = new Texture2DInfo(BinkTexture::lastFormat(), 1, video->getWidth(), video->getHeight());
    video->close();
    return info;
}

}  // namespace quor::tal2::rend
