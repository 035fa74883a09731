#pragma once
// The world's per-frame timing as the world keeps it, for code that animates with the frame.
namespace quor::tal2 {

struct WorldPref {
    // The length of the current frame in seconds.
    static float mFrameTime;
};

}  // namespace quor::tal2
