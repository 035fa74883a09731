#pragma once
// The video library's calls as video textures make them, behind one interface: the product's decoder has
// no form on this platform and opens nothing; tests put a decoder of their own in the slot.
#include "io/api/GamePath.h"

#include <memory>

namespace quor::tal2::rend {

// Copy flags: the 32-bit surface, and the bit that asks for the whole frame rather than what changed.
inline constexpr unsigned int kVideoSurfaceType = 3;
inline constexpr unsigned int kVideoCopyAll = 0x80000000u;

// One open video. Volume runs 100 to 65535.
class IVideo {
public:
    virtual ~IVideo() = default;
    virtual unsigned int getWidth() const = 0;
    virtual unsigned int getHeight() const = 0;
    virtual unsigned int getFrameCount() const = 0;
    virtual unsigned int getFrameNumber() const = 0;
    virtual unsigned int getFrameRate() const = 0;
    // 0 when the next frame is due.
    virtual int wait() = 0;
    // 0 when the current frame was decoded.
    virtual int doFrame() = 0;
    virtual void copyToBuffer(void* destination, int pitch, unsigned int height, unsigned int flags) = 0;
    virtual void nextFrame() = 0;
    virtual void pause(bool on) = 0;
    virtual void setVolume(int track, int volume) = 0;
    virtual int setSoundOnOff(bool on) = 0;
    virtual void setVideoOnOff(bool on) = 0;
    // The library's close; the video is not used after it.
    virtual int close() = 0;
};

class IVideoDecoder {
public:
    virtual ~IVideoDecoder() = default;
    // Null when the file cannot be opened.
    virtual std::unique_ptr<IVideo> open(const io::GamePath& file) = 0;
};

// The decoder video textures open their files with (the product's opens nothing).
extern IVideoDecoder* videoDecoder;

// The name with '\' as '/', "//" as "/" and "x/../" pairs resolved; nothing for a name that would climb above
// the game's folders.
std::optional<io::GamePath> getFixedFileName(const std::string& name);

}  // namespace quor::tal2::rend
