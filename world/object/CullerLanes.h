#pragma once
// Four floats side by side for the cullers' walks: a test runs on four nodes at once, lane for lane the
// same arithmetic as on one, so the answers are those of the one-by-one test to the bit. A lane of a mask
// is all ones where the test holds.
#include <cstdint>
#include <cstring>

namespace quor::tal2::world::lanes {

typedef float Lanes __attribute__((vector_size(16)));
typedef std::int32_t Mask __attribute__((vector_size(16)));
typedef std::uint32_t Refs __attribute__((vector_size(16)));

inline Lanes lanesOf(const float (&values)[4]) {
    Lanes lanes;
    std::memcpy(&lanes, values, sizeof lanes);
    return lanes;
}

inline Lanes splat(float value) { return Lanes{value, value, value, value}; }

inline bool anyLane(const Mask& mask) {
    std::uint64_t halves[2];
    std::memcpy(halves, &mask, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

// Lanes a[i], a[j], b[k], b[l] of a and b: indices 0 to 3 pick from a, 4 to 7 from b.
template <int I, int J, int K, int L>
inline Lanes shuffled(const Lanes& a, const Lanes& b) {
#if defined(__clang__)
    return __builtin_shufflevector(a, b, I, J, K, L);
#else
    return __builtin_shuffle(a, b, Mask{I, J, K, L});
#endif
}

// The four values in the other order.
inline Refs reversed(const Refs& values) {
#if defined(__clang__)
    return __builtin_shufflevector(values, values, 3, 2, 1, 0);
#else
    return __builtin_shuffle(values, Refs{3, 2, 1, 0});
#endif
}

// Four rows of four become four columns: lane k of column i is lane i of row k.
inline void transpose(Lanes& r0, Lanes& r1, Lanes& r2, Lanes& r3) {
    const Lanes t0 = shuffled<0, 4, 1, 5>(r0, r1), t1 = shuffled<0, 4, 1, 5>(r2, r3);
    const Lanes t2 = shuffled<2, 6, 3, 7>(r0, r1), t3 = shuffled<2, 6, 3, 7>(r2, r3);
    r0 = shuffled<0, 1, 4, 5>(t0, t1);
    r1 = shuffled<2, 3, 6, 7>(t0, t1);
    r2 = shuffled<0, 1, 4, 5>(t2, t3);
    r3 = shuffled<2, 3, 6, 7>(t2, t3);
}

// Bit i is set where lane i of the mask is.
inline unsigned laneBits(const Mask& mask) {
#if defined(__SSE__)
    return unsigned(__builtin_ia32_movmskps(reinterpret_cast<const Lanes&>(mask)));
#else
    return unsigned((mask[0] & 1) | (mask[1] & 2) | (mask[2] & 4) | (mask[3] & 8));
#endif
}

}  // namespace quor::tal2::world::lanes
