#pragma once
// What the processor offers beyond the build's baseline, asked once: pixel loops take a wider path where it has it.

namespace tarvos {

// SSSE3's byte shuffles (x86-64 only).
inline bool hasByteShuffles() {
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
#else
    return false;
#endif
}

}  // namespace tarvos
