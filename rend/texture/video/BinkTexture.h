#pragma once
// A video as a texture: a proxy whose real texture (the next powers of two of the video's size) gets the
// next frame whenever the texture is used and the decoder says a frame is due. A name holding "music/" is
// music: nothing is drawn, and playSound plays it on the music task.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "rend/api/IBinkTexture.h"
#include "rend/api/ITexture2D.h"

#include <atomic>
#include <memory>
#include <string>

namespace quor::tal2::rend {

class IVideo;

class BinkTexture : public RefCounted<ITexture2D, IBinkTexture, ITextureProxy> {
public:
    BinkTexture();

    bool open(const std::string& name);

    unsigned int getType() override { return IID_ITexture2D; }
    TextureFormat getFormat() override;
    unsigned int getFlags() override;
    unsigned int getMaxLod() override { return 0; }
    void setMaxLod(unsigned int) override {}
    unsigned int getNumLods() override { return 1; }
    int getDistanceLod() override { return -1; }
    // Its users cannot lock a video texture.
    bool lock(const void*, TextureFormat, unsigned int, TEX2DDATA&, TextureLockMode) override { return false; }
    bool unlock(unsigned int) override { return false; }
    unsigned int getWidth() override;
    unsigned int getHeight() override;
    unsigned int getBitDepth() override;

    unsigned int getVideoWidth() override;
    unsigned int getVideoHeight() override;
    float getAmountPlayed() override;
    unsigned int getLength() override;
    int playSound(bool on) override;
    void setVolume(float volume) override;

    ITexture* getRealTexture() override;
    IBase* queryRealTexture(unsigned int iid) override;

    int getVolume() const { return mVolume; }
    bool isMusic() const { return mIsMusic; }
    // The format the last update of any video texture used.
    static TextureFormat lastFormat();

private:
    ~BinkTexture() override;
    void update();
    int closeVideo();
    bool openVideo();

    SmartPtr<ITexture2D> mRealTexture;
    std::unique_ptr<IVideo> mVideo;
    bool mIsMusic = false;
    int mCopyAllFrames = 0;
    TextureFormat mFormat = TF_XRGB_8888;
    // Read by the music task while the main thread sets it.
    std::atomic<int> mVolume{0};
    bool mPaused = false;
    std::string mName;
};

}  // namespace quor::tal2::rend
