#pragma once
// The game's sound device as the application's sound setup opens, tunes, updates, draws and closes it: the
// driver, the 3D listener, the volume groups and the voice manager's streaming task. Only the game's view
// makes one (IGameView); a sound setup without one (the server program) opens nothing and draws nothing.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace quor::gw {

class ISoundDevice {
public:
    using TextDrawer = std::function<void(int x, int y, const std::string& text)>;

    virtual ~ISoundDevice() = default;
    // The driver on the window, the listener and the streaming task at the shared stream rate; false when no
    // driver can be had or it does not start. Without a streaming task the sound still opens.
    virtual bool open(void* window, const std::shared_ptr<std::atomic<int>>& streamUpdateFrequency) = 0;
    // The output format from the sound options' quality, then the voices rebuilt; false without a driver or
    // when the driver refuses the format.
    virtual bool setFormat() = 0;
    // The volume groups let go; once opened, the rest of what open made too.
    virtual void close(bool opened) = 0;
    virtual bool hasStreamingTask() const = 0;
    // The sound engine's update with the time gathered.
    virtual void update(float time) = 0;
    // The voices emptied and rebuilt.
    virtual void rebuildVoices() = 0;
    // The overlay's eight lines through the text drawer, and the world's sound sources facing the listener.
    virtual void drawInfo(const TextDrawer& text) = 0;
    virtual void drawSources() = 0;
};

}  // namespace quor::gw
