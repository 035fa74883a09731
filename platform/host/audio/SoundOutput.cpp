#include "platform/host/audio/SoundOutput.h"

#include "platform/host/Display.h"

#include <atomic>

namespace tarvos::host::audio {

namespace {
std::atomic<OutputMode> gMode{OutputMode::Automatic};
}

void setOutputMode(OutputMode mode) { gMode = mode; }
OutputMode outputMode() { return gMode; }

std::unique_ptr<SoundOutput> SoundOutput::open(OutputMode mode) {
    switch (mode) {
    case OutputMode::Pulled:
        return nullptr;
    case OutputMode::RealTime:
        return openRealTimeOutput();
    case OutputMode::Automatic:
        if (headlessRequested())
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
