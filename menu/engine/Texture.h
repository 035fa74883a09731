#pragma once
// A menu picture: an engine texture loaded by path, with the image's extents in texture coordinates.
#include "core/SmartPtr.h"
#include "rend/api/ITexture.h"

#include <string>

namespace quor::vyne {
struct PaintData;
}

namespace quor::tal2::menu {

class Texture {
public:
    // None for a missing or empty name; unless deferred the texture loads now, and a failed load gives none.
    static Texture* load(const char* name, const char* folder, bool deferred);
    // Draws the whole image into the quad; with no texture an untextured quad.
    static bool paint(Texture* texture, vyne::PaintData& data);

    Texture(const std::string& name, const std::string& path);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool load();
    // Fetches the device texture again when it was let go; a picture never loaded gets the whole load.
    void reload();
    void unload();
    bool paint(vyne::PaintData& data, float uLeft, float vTop, float uRight, float vBottom);

    bool isLinear() const { return mLinear; }
    bool isVideo() const { return mIsVideo; }
    bool isAlphaOnly() const { return mAlphaOnly; }
    void setAlphaOnly(bool on) { mAlphaOnly = on; }
    int group() const { return mGroup; }
    void setGroup(int group) { mGroup = group; }
    const std::string& name() const { return mName; }
    const std::string& path() const { return mPath; }
    rend::ITexture* deviceTexture() const { return mDeviceTexture.get(); }
    float extentU() const { return mExtentU; }
    float extentV() const { return mExtentV; }
    int imageWidth() const { return mImageWidth; }
    int imageHeight() const { return mImageHeight; }
    int textureWidth() const { return mTextureWidth; }
    int textureHeight() const { return mTextureHeight; }

private:
    // The manager's texture of the path, loaded with mipmaps off.
    rend::ITexture* fetch() const;
    void measure();

    bool mIsVideo = false;
    int mGroup = 0;
    std::string mPath;
    SmartPtr<rend::ITexture> mDeviceTexture;
    std::string mName;
    float mExtentU = 0, mExtentV = 0;
    int mImageWidth = 0, mImageHeight = 0;
    int mTextureWidth = 0, mTextureHeight = 0;
    bool mLinear = false;
    bool mNeverLoaded = true;
    bool mAlphaOnly = false;
};

}  // namespace quor::tal2::menu
