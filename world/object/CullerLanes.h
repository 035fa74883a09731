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

}  // namespace quor::tal2::world::lanes
