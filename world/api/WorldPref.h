#pragma once
// The world's clock as game code reads it.
namespace quor::tal2 {

struct WorldPref {
    // The world time in seconds; the world advances it, tests set it.
    static double mWorldTime;
};

}  // namespace quor::tal2
