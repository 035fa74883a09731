#pragma once
// The world's clock and per-frame timing as game code reads them.
namespace quor::tal2 {

struct WorldPref {
    // The world time in seconds; the world advances it, tests set it.
    static double mWorldTime;
    // The length of the current frame in seconds.
    static float mFrameTime;
};

}  // namespace quor::tal2
