#pragma once
// The movie texture: a texture whose texels are the frames of a movie file, which the texture manager loads
// by the movie's name through its movie handler. Its texture proxy hands out the texture that holds the
// current frame, decoding the next frame when the movie's clock says it is due.
#include "core/IBase.h"

namespace quor::tal2::rend {

class ITexture;

inline constexpr unsigned int IID_IBinkTexture = 500023;
inline constexpr unsigned int IID_ITextureProxy = 500008;

// The volume value that pauses a movie until its texture is next updated.
inline constexpr float kBinkPauseVolume = 8711.0f;

class ITextureProxy : public IBase {
public:
    static constexpr unsigned int IID = IID_ITextureProxy;

    // The texture of the current frame (no reference added); resumes a paused movie and applies its volume.
    virtual ITexture* getRealTexture() = 0;
    // The current frame's texture as interface iid (no reference added), or null.
    virtual IBase* queryRealTexture(unsigned int iid) = 0;

protected:
    ~ITextureProxy() = default;
};

class IBinkTexture : public IBase {
public:
    static constexpr unsigned int IID = IID_IBinkTexture;

    // The texture's size; the movie fills its top-left part.
    virtual unsigned int getWidth() = 0;
    virtual unsigned int getHeight() = 0;
    virtual unsigned int getVideoWidth() = 0;
    virtual unsigned int getVideoHeight() = 0;
    // The current frame number over the frame count.
    virtual float getAmountPlayed() = 0;
    // Whole seconds, in milliseconds.
    virtual unsigned int getLength() = 0;
    // A video's sound on or off; a music file's playing task started or stopped (0 when nothing was done).
    virtual int playSound(bool on) = 0;
    // kBinkPauseVolume pauses the movie; any other value sets its sound to value x 65535, clamped to 100 to
    // 65535.
    virtual void setVolume(float volume) = 0;

protected:
    ~IBinkTexture() = default;
};

}  // namespace quor::tal2::rend
