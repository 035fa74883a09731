#include "rend/graph/PlacedRun.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARVOS_PLACED_RUN_AVX 1
#endif

#include <algorithm>
#include <cstdint>

namespace quor::tal2::rend {

namespace {

static_assert(sizeof(MyScreenVertexDif1) == 5 * sizeof(float));

void copyPlacedTail(MyScreenVertexDif1* to, const MyScreenVertexDif1* from, const float* offsets, int first,
    int count) {
    for (int c = first; c < count; ++c) {
        to[c] = from[c];
        to[c].x = from[c].x + offsets[c * kFloatsPerVertex];
    }
}

#ifdef TARVOS_PLACED_RUN_AVX
// Eight vertices are five 8-float registers; the masks pick the x lanes (floats 0, 5, ..., 35) of each, so
// the other fields (the colour's bytes above all) pass through untouched by any float arithmetic.
constexpr int kGroupVertices = 8;

template <int Mask>
__attribute__((target("avx"))) inline void copyPlacedPart(
    float* __restrict to, const float* __restrict from, const float* __restrict offsets) {
    const __m256 v = _mm256_loadu_ps(from);
    const __m256 sum = _mm256_add_ps(v, _mm256_loadu_ps(offsets));
    _mm256_storeu_ps(to, _mm256_blend_ps(v, sum, Mask));
}

__attribute__((target("avx"))) int copyPlacedGroups(
    float* __restrict to, const float* __restrict from, const float* __restrict offsets, int count) {
    const int groups = count / kGroupVertices;
    for (int g = 0; g < groups; ++g) {
        const int at = g * kGroupVertices * kFloatsPerVertex;
        copyPlacedPart<0x21>(to + at, from + at, offsets + at);
        copyPlacedPart<0x84>(to + at + 8, from + at + 8, offsets + at + 8);
        copyPlacedPart<0x10>(to + at + 16, from + at + 16, offsets + at + 16);
        copyPlacedPart<0x42>(to + at + 24, from + at + 24, offsets + at + 24);
        copyPlacedPart<0x08>(to + at + 32, from + at + 32, offsets + at + 32);
    }
    return groups * kGroupVertices;
}

bool wideRunsAvailable() {
    static const bool available = __builtin_cpu_supports("avx");
    return available;
}
#endif

}  // namespace

std::vector<float> spreadOffsets(float step, int count) {
    std::vector<float> offsets(std::size_t(count > 0 ? count : 0) * kFloatsPerVertex, 0.0f);
    for (int c = 0; c < count; ++c)
        offsets[std::size_t(c) * kFloatsPerVertex] = step * float(c);
    return offsets;
}

void copyPlacedRun(MyScreenVertexDif1* to, const MyScreenVertexDif1* from, const float* offsets, int count) {
    int done = 0;
#ifdef TARVOS_PLACED_RUN_AVX
    if (wideRunsAvailable()) {
        // Vertices are 20 bytes, so one of the first eight starts on 32 bytes and so then does every group:
        // the wide stores never straddle cache lines.
        const auto words = unsigned(reinterpret_cast<std::uintptr_t>(to) / sizeof(float));
        const int head = std::min(count, int((5u * (0u - words)) & 7u));
        copyPlacedTail(to, from, offsets, 0, head);
        done = head + copyPlacedGroups(reinterpret_cast<float*>(to + head), reinterpret_cast<const float*>(from + head),
                          offsets + head * kFloatsPerVertex, count - head);
    }
#endif
    copyPlacedTail(to, from, offsets, done, count);
}

}  // namespace quor::tal2::rend
