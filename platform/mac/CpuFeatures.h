#pragma once
// What the processor offers beyond the build's baseline, asked once: pixel loops take a wider path where it has it.
// TARVOS_CPU_FEATURES is defined where the questions can be asked; elsewhere every answer is no.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TARVOS_CPU_FEATURES 1
#endif

namespace tarvos {

#ifdef TARVOS_CPU_FEATURES
namespace detail {
// The processor's answers are read before the first question, even from a static initialiser.
inline bool cpuAsked() {
    static const bool asked = (__builtin_cpu_init(), true);
    return asked;
}
}  // namespace detail

// SSSE3's byte shuffles.
inline bool hasByteShuffles() {
    static const bool has = detail::cpuAsked() && __builtin_cpu_supports("ssse3") != 0;
    return has;
}

// AVX's 256-bit float registers, the system saving them.
inline bool hasAvx() {
    static const bool has = detail::cpuAsked() && __builtin_cpu_supports("avx") != 0;
    return has;
}
#else
inline bool hasByteShuffles() { return false; }
inline bool hasAvx() { return false; }
#endif

}  // namespace tarvos
