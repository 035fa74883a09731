// The null device: a thread that pulls the mixer as fast as a sound card would and drops the result.
#include "platform/host/audio/Mixer.h"
#include "platform/host/audio/SoundOutput.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace tarvos::host::audio {

namespace {

class RealTimeOutput final : public SoundOutput {
public:
    ~RealTimeOutput() override {
        mRunning = false;
        if (mThread.joinable())
            mThread.join();
    }
    std::uint32_t rate() const override { return kRequestedRate; }
    void start(Mixer& mixer) override {
        mRunning = true;
        mThread = std::thread([this, &mixer] { run(mixer); });
    }

private:
    void run(Mixer& mixer) {
        using Clock = std::chrono::steady_clock;
        constexpr std::size_t kMaxPass = 4096;
        std::vector<std::int16_t> scratch(2 * kMaxPass);
        const Clock::time_point begin = Clock::now();
        std::uint64_t rendered = 0;
        while (mRunning) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begin).count();
            const std::uint64_t due = static_cast<std::uint64_t>(elapsed) * kRequestedRate / 1000000;
            // After a long stall the lost time is skipped rather than caught up in one burst.
            if (due > rendered + 4 * kMaxPass)
                rendered = due - kMaxPass;
            while (rendered < due) {
                const std::size_t pass = static_cast<std::size_t>(std::min<std::uint64_t>(due - rendered, kMaxPass));
                mixer.render(scratch.data(), pass);
                rendered += pass;
            }
        }
    }

    std::atomic<bool> mRunning{false};
    std::thread mThread;
};

}  // namespace

std::unique_ptr<SoundOutput> openRealTimeOutput() { return std::make_unique<RealTimeOutput>(); }

}  // namespace tarvos::host::audio
