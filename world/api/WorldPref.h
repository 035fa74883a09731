#pragma once
// The world's clock, its per-frame timing and the size of its grid as game code reads them.
namespace quor::tal2 {

struct WorldPref {
    // The simulation clock: ticks played so far and the world time in seconds (the game server's playing tick
    // advances the count and makes the time count / 30); tests set them.
    static unsigned int mTickCount;
    static double mWorldTime;
    // The length of the current frame in seconds.
    static float mFrameTime;
    // The side lengths of the world's grid, and the same truncated to whole units; 4096 until the
    // application sets the world's size.
    static float mWorldMapSizeX;
    static float mWorldMapSizeZ;
    static int mWorldMapIntSizeX;
    static int mWorldMapIntSizeZ;
};

}  // namespace quor::tal2
