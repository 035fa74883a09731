/*
 * Loads an engine texture by path, works out which part of it the image covers, and passes quads
 * that use it to the shared quad drawer. The measurements are taken in the full load and outlive
 * the device texture. A picture can therefore be unloaded and later reloaded with a plain fetch.
 */
#include "menu/engine/Texture.h"

#include "menu/PaintData.h"
#include "menu/engine/QuadDrawer.h"
#include "rend/api/IBinkTexture.h"
#include "rend/api/ITexture2D.h"
#include "rend/api/TextureFlags.h"

namespace quor::tal2::menu {

namespace {

bool sLoading = false;

}  // namespace

Texture* Texture::load(const char* name, const char* folder, bool deferred) {
    if (!name || !*name)
        return nullptr;
    // The folder goes into the path only; name() keeps returning the name as it was asked for.
    auto* texture = new Texture(name, std::string(folder ? folder : "") + name);
    // A deferred texture is returned with no device texture and all sizes 0, until reload gives it
    // the full load.
    if (!deferred && !texture->load()) {
        delete texture;
        return nullptr;
    }
    return texture;
}

bool Texture::paint(Texture* texture, vyne::PaintData& data) {
    if (texture)
        quadDrawer.addQuad(texture, data, 0, 0, texture->mExtentU, texture->mExtentV);
    else
        quadDrawer.addQuad(nullptr, data, 0, 0, 0, 0);
    return true;
}

Texture::Texture(const std::string& name, const std::string& path) : mPath(path), mName(name) {}

rend::ITexture* Texture::fetch() const {
    if (!rend::textureManager)
        return nullptr;
    // The mipmap switch belongs to the manager and affects other loads too, so its earlier value
    // is put back after the fetch.
    const bool mipmaps = rend::textureManager->getMipmapsEnable();
    rend::textureManager->setMipmapsEnable(false);
    rend::ITexture* texture = rend::textureManager->load(mPath);
    rend::textureManager->setMipmapsEnable(mipmaps);
    return texture;
}

bool Texture::load() {
    // A load that starts another (through the texture manager's callbacks) is refused.
    if (sLoading) {
        sLoading = false;
        return false;
    }
    mNeverLoaded = false;
    sLoading = true;
    mDeviceTexture.reset(fetch());
    if (!mDeviceTexture) {
        sLoading = false;
        return false;
    }
    measure();
    sLoading = false;
    return true;
}

void Texture::measure() {
    // A texture without the 2D interface gives null here and is measured as 0 x 0.
    auto* flat = static_cast<rend::ITexture2D*>(mDeviceTexture->queryInterface(rend::IID_ITexture2D));
    mTextureWidth = flat ? static_cast<int>(flat->getWidth()) : 0;
    mTextureHeight = flat ? static_cast<int>(flat->getHeight()) : 0;
    mLinear = flat && (flat->getFlags() & rend::DTF_TEXEL_ADDRESSED) != 0;
    rend::TextureInfo info;
    // The image's own size can differ from that of the texture made for it. Without that
    // information the image is taken to fill the whole texture.
    if (rend::textureManager->getInfo(mPath, info)) {
        mImageWidth = static_cast<int>(info.width);
        mImageHeight = static_cast<int>(info.height);
    } else {
        mImageWidth = mTextureWidth;
        mImageHeight = mTextureHeight;
    }
    // A 640 x 480 image in a 1024 x 512 texture reaches to 0.625 and 0.9375; with texel addressing
    // the same image reaches to 640 and 480. A texture size of 0 gives 0 instead of a division by
    // zero.
    const auto extent = [this](int image, int texture) {
        if (mLinear)
            return static_cast<float>(image);
        return texture ? static_cast<float>(image) / static_cast<float>(texture) : 0.0f;
    };
    mExtentU = extent(mImageWidth, mTextureWidth);
    mExtentV = extent(mImageHeight, mTextureHeight);
    auto* video = static_cast<rend::IBinkTexture*>(mDeviceTexture->queryInterface(rend::IID_IBinkTexture));
    mIsVideo = video != nullptr;
    // A video's extents follow its frame size and replace the image's: a frame 640 wide in a
    // texture 1024 wide gives 0.625.
    if (video && mTextureWidth && mTextureHeight) {
        mExtentU = static_cast<float>(video->getVideoWidth()) / static_cast<float>(mTextureWidth);
        mExtentV = static_cast<float>(video->getVideoHeight()) / static_cast<float>(mTextureHeight);
    }
}

void Texture::reload() {
    if (mDeviceTexture)
        return;
    // A deferred picture has no extents yet and must be measured as well as fetched.
    if (mNeverLoaded)
        load();
    else
        mDeviceTexture.reset(fetch());
}

void Texture::unload() { mDeviceTexture.reset(); }

bool Texture::paint(vyne::PaintData& data, float uLeft, float vTop, float uRight, float vBottom) {
    quadDrawer.addQuad(this, data, uLeft, vTop, uRight, vBottom);
    return true;
}

}  // namespace quor::tal2::menu
