#include "platform/host/audio/SoundOutput.h"

#include "platform/host/Display.h"

#include <atomic>
#include <cstdlib>

namespace tarvos::host::audio {

namespace {
std::atomic<OutputMode> gMode{OutputMode::Automatic};

// A headless program that names SDL's audio driver (the disk driver writes what it plays to a file) plays
// through it.
bool sdlDriverNamed() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver && *driver;
}
}  // namespace

void setOutputMode(OutputMode mode) { gMode = mode; }
OutputMode outputMode() { return gMode; }

std::unique_ptr<SoundOutput> SoundOutput::open(OutputMode mode) {
    switch (mode) {
    case OutputMode::Pulled:
        return nullptr;
    case OutputMode::RealTime:
        return openRealTimeOutput();
    case OutputMode::Automatic:
        if (headlessRequested() && !sdlDriverNamed())
            return openRealTimeOutput();
        [[fallthrough]];
    case OutputMode::Sdl:
        if (std::unique_ptr<SoundOutput> sdl = openSdlOutput())
            return sdl;
        return openRealTimeOutput();
    }
    return nullptr;
}

}  // namespace tarvos::host::audio
