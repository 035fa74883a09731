/*
 * Stands in for a real decoder by playing frames straight out of a file's bytes. Opening a file
 * reads it whole through the global file manager, checks its size and mark, and moves the bytes
 * into a video object; sizes, frame count and texels are then read from those bytes by offset. A
 * video holds a reference to its decoder's log, so the decoder must outlive the videos it opened.
 * A test steers playback through the video's public fields and reads the noted calls back from the
 * log.
 */
#pragma once
// A video decoder of the tests' own behind the video textures' calls: a file "RAWV", then width, height,
// frame count and frame rate as little-endian 32-bit words, then each frame's texels as the 32-bit surface
// holds them (bytes blue, green, red, alpha), read through the file manager. Every call is written down; the
// test says when a frame is due.
#include "core/SmartPtr.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"
#include "rend/texture/video/VideoDecoder.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace tarvos::test {

// The header takes 20 bytes, the mark and four words. Two frames of 2 x 2 texels add 2 x 16 bytes,
// 52 in all. Without texels the file still opens, but copying a frame from it brings nothing.
inline std::string rawVideoFile(std::uint32_t width, std::uint32_t height, std::uint32_t frames, std::uint32_t rate,
    const std::vector<unsigned char>& texels = {}) {
    std::string bytes = "RAWV";
    for (std::uint32_t word : {width, height, frames, rate})
        for (int shift = 0; shift < 32; shift += 8)
            bytes += char((word >> shift) & 0xFF);
    bytes.append(texels.begin(), texels.end());
    return bytes;
}

class RawFrameDecoder : public quor::tal2::rend::IVideoDecoder {
public:
    // Calls may be noted on one thread and taken on another: the list is guarded by the mutex, and
    // the counter is atomic because it is raised outside it.
    struct Log {
        std::mutex mutex;
        std::vector<std::string> calls;
        std::atomic<int> musicFrames{0};
        void note(const std::string& call) {
            std::lock_guard<std::mutex> hold(mutex);
            calls.push_back(call);
        }
        // Moving the list out empties it, so a later take gives only what was noted since.
        std::vector<std::string> take() {
            std::lock_guard<std::mutex> hold(mutex);
            return std::move(calls);
        }
    };

    class Video : public quor::tal2::rend::IVideo {
    public:
        Video(Log& log, std::string name, std::string bytes)
            : mLog(log), mName(std::move(name)), mBytes(std::move(bytes)) {}
        unsigned int getWidth() const override { return word(0); }
        unsigned int getHeight() const override { return word(1); }
        unsigned int getFrameCount() const override { return word(2); }
        unsigned int getFrameNumber() const override { return mFrame; }
        unsigned int getFrameRate() const override { return word(3); }
        // Zero means a frame is due. The answer stays the same until the test changes the flag;
        // showing a frame doesn't use it up.
        int wait() override { return due ? 0 : 1; }
        // Counts only the calls made while the picture is switched off, so a test can see that the
        // sound was kept going.
        int doFrame() override {
            if (!videoOn)
                ++mLog.musicFrames;
            return 0;
        }
        void copyToBuffer(void* destination, int pitch, unsigned int height, unsigned int flags) override {
            // Noted before the size check, so a copy appears in the log even when the file has no
            // texels for it.
            mLog.note("copy " + std::to_string(mFrame) + (flags & quor::tal2::rend::kVideoCopyAll ? " all" : ""));
            const std::size_t frameBytes = std::size_t(getWidth()) * getHeight() * 4;
            // For 2 x 2 texels a frame is 16 bytes, and frame 1 starts at 20 + 16 = 36. When the
            // file ends before the frame does, the destination is left as it was.
            const std::size_t at = 20 + frameBytes * mFrame;
            if (mBytes.size() < at + frameBytes)
                return;
            // Rows are packed in the file but a pitch apart in the destination, so they are copied
            // singly and the bytes between them stay untouched.
            for (unsigned int y = 0; y < height; ++y)
                std::memcpy(static_cast<unsigned char*>(destination) + std::size_t(y) * pitch,
                    mBytes.data() + at + std::size_t(y) * getWidth() * 4, getWidth() * 4);
        }
        // After the last frame comes frame 0 again. A file without frames stays at 0, which also
        // avoids a division by zero.
        void nextFrame() override { mFrame = getFrameCount() ? (mFrame + 1) % getFrameCount() : 0; }
        void pause(bool on) override { mLog.note(on ? "pause" : "resume"); }
        void setVolume(int, int volume) override { lastVolume = volume; }
        int setSoundOnOff(bool on) override {
            mLog.note(on ? "sound on" : "sound off");
            return 1;
        }
        void setVideoOnOff(bool on) override { videoOn = on; }
        int close() override {
            mLog.note("close " + mName);
            return 1;
        }

        std::atomic<bool> due{true};
        std::atomic<int> lastVolume{0};
        bool videoOn = true;

    private:
        // The words start behind the 4-byte mark and are put together byte by byte, so neither
        // alignment nor the machine's byte order matters. Opening has already made sure that 20
        // bytes are there.
        unsigned int word(int index) const {
            const auto* p = reinterpret_cast<const unsigned char*>(mBytes.data()) + 4 + index * 4;
            return unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 | unsigned(p[3]) << 24;
        }
        Log& mLog;
        std::string mName;
        std::string mBytes;
        unsigned int mFrame = 0;
    };

    std::unique_ptr<quor::tal2::rend::IVideo> open(const quor::tal2::io::GamePath& file) override {
        // Noted before anything can fail, so a missing or damaged file is listed too.
        opened.push_back(file.str());
        quor::tal2::SmartPtr<quor::tal2::io::IStream> stream(
            quor::tal2::io::fileManager
                ? quor::tal2::io::fileManager->open(file, quor::tal2::io::FM_OPEN_EXISTING, quor::tal2::io::FA_READ, 0)
                : nullptr);
        if (!stream)
            return nullptr;
        std::string bytes(stream->getAvailableBytes(), '\0');
        // The order counts: the length is checked first, then the bytes are read, and only then is
        // the mark compared. A file that gives fewer bytes than it announced is refused.
        if (bytes.size() < 20 || stream->read(bytes.data(), unsigned(bytes.size())) < bytes.size() ||
            bytes.compare(0, 4, "RAWV") != 0)
            return nullptr;
        auto video = std::make_unique<Video>(log, file.str(), std::move(bytes));
        // A borrowed pointer to the video opened most recently; the caller owns the object, so it
        // is valid only as long as the caller keeps it. A failed open leaves the earlier value.
        last = video.get();
        return video;
    }

    Log log;
    std::vector<std::string> opened;
    Video* last = nullptr;
};

}  // namespace tarvos::test
