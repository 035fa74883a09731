#include "rend/graph/PlacedRun.h"

#include "platform/mac/CpuFeatures.h"

#ifdef TARVOS_CPU_FEATURES
#include <immintrin.h>
#define TARVOS_PLACED_RUN_AVX 1
#endif

#include <algorithm>
#include <cstdint>

namespace quor::tal2::rend {

namespace {

static_assert(sizeof(MyScreenVertexDif1) == 5 * sizeof(float));

void copyPlacedTail(MyScreenVertexDif1* to, const MyScreenVertexDif1* from, float step, int first, int count) {
    for (int c = first; c < count; ++c) {
        to[c] = from[c];
        to[c].x = from[c].x + step * float(c);
    }
}

#ifdef TARVOS_PLACED_RUN_AVX
// Eight vertices are five 8-float registers; the masks pick the x lanes (floats 0, 5, ..., 35) of each, so
// the other fields (the colour's bytes above all) pass through untouched by any float arithmetic. Each x
// lane carries its column number, so an offset is step * column as the plain pass works it out.
constexpr int kGroupVertices = 8;

template <int Part, int Mask>
__attribute__((target("avx"))) inline void copyPlacedPart(float* __restrict to, const float* __restrict from,
    __m256 step, __m256& columns) {
    const __m256 v = _mm256_loadu_ps(from + 8 * Part);
    const __m256 placed = _mm256_add_ps(v, _mm256_mul_ps(columns, step));
    _mm256_storeu_ps(to + 8 * Part, _mm256_blend_ps(v, placed, Mask));
    columns = _mm256_add_ps(columns, _mm256_set1_ps(float(kGroupVertices)));
}

// Each register lane's vertex in a group of eight (only the x lanes count).
alignas(32) constexpr float kLaneVertices[5][8] = {{0, 0, 0, 0, 0, 1, 1, 1}, {1, 1, 2, 2, 2, 2, 2, 3},
    {3, 3, 3, 3, 4, 4, 4, 4}, {4, 5, 5, 5, 5, 5, 6, 6}, {6, 6, 6, 7, 7, 7, 7, 7}};

// The column numbers of the first group in each register's x lanes.
template <int Part>
__attribute__((target("avx"))) inline __m256 firstColumns(__m256 first) {
    return _mm256_add_ps(_mm256_load_ps(kLaneVertices[Part]), first);
}

__attribute__((target("avx"))) int copyPlacedGroups(MyScreenVertexDif1* __restrict to,
    const MyScreenVertexDif1* __restrict from, float step, int first, int count) {
    const int groups = (count - first) / kGroupVertices;
    const __m256 steps = _mm256_set1_ps(step);
    const __m256 start = _mm256_set1_ps(float(first));
    __m256 c0 = firstColumns<0>(start), c1 = firstColumns<1>(start), c2 = firstColumns<2>(start),
           c3 = firstColumns<3>(start), c4 = firstColumns<4>(start);
    auto* out = reinterpret_cast<float*>(to + first);
    const auto* in = reinterpret_cast<const float*>(from + first);
    for (int g = 0; g < groups; ++g, out += 40, in += 40) {
        copyPlacedPart<0, 0x21>(out, in, steps, c0);
        copyPlacedPart<1, 0x84>(out, in, steps, c1);
        copyPlacedPart<2, 0x10>(out, in, steps, c2);
        copyPlacedPart<3, 0x42>(out, in, steps, c3);
        copyPlacedPart<4, 0x08>(out, in, steps, c4);
    }
    return first + groups * kGroupVertices;
}
#endif

}  // namespace

void copyPlacedRun(MyScreenVertexDif1* to, const MyScreenVertexDif1* from, float step, int count) {
    int done = 0;
#ifdef TARVOS_PLACED_RUN_AVX
    if (tarvos::hasAvx()) {
        // Vertices are 20 bytes, so one of the first eight starts on 32 bytes and so then does every group:
        // the wide stores never straddle cache lines.
        const auto words = unsigned(reinterpret_cast<std::uintptr_t>(to) / sizeof(float));
        const int head = std::min(count, int((5u * (0u - words)) & 7u));
        copyPlacedTail(to, from, step, 0, head);
        done = copyPlacedGroups(to, from, step, head, count);
    }
#endif
    copyPlacedTail(to, from, step, done, count);
}

}  // namespace quor::tal2::rend
