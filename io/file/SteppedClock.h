#pragma once
// The game's clock of a scripted run: while one lives it stands in the exact clock's slot (exactTime), stands still
// within a frame and moves on by its step when a frame begins, however long the frame really took, so that a frame
// number means the same game time on every machine and in every build type. The real clock
// (System::getExactTime) goes on for what paces the frames.
#include <atomic>
#include <cstdint>

namespace quor::tal2::io {

class SteppedClock {
public:
    // Installs the clock at time 0; a step that is not above 0 installs nothing.
    explicit SteppedClock(double step);
    // Puts the clock it replaced back.
    ~SteppedClock();
    SteppedClock(const SteppedClock&) = delete;
    SteppedClock& operator=(const SteppedClock&) = delete;

    // A frame begins: the installed clock moves on by its step (nothing without one).
    static void advance();
    // The installed clock's step; 0 without one.
    static double step();
    // The clock of what keeps real time whatever the game's clock (the pacing of frames, a load screen's frames
    // during a load within one frame): the real clock while a stepped clock is installed, else the exact clock
    // (which a test may point at a clock of its own).
    static double realTime();

private:
    static double read();

    double mStep = 0.0;
    double (*mReplaced)() = nullptr;
    // The frames begun: read from any thread.
    std::atomic<std::int64_t> mFrames{0};
    static inline std::atomic<SteppedClock*> sInstalled{nullptr};
};

}  // namespace quor::tal2::io
