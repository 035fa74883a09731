/*
 * Records claimed bits in the caller's word and aborts on a bad claim.
 */
#include "core/Flag32Bits.h"

#include <cstdio>
#include <cstdlib>

namespace quor::tal2 {

void claimFlagBit(unsigned int& usedBits, int bit) {
    // Checked before the shift, which is undefined for a negative or too large count.
    if (bit < 0 || bit > 31) {
        std::fprintf(stderr, "Flag bit %d is outside a 32-bit flag word\n", bit);
        std::abort();
    }
    const unsigned int mask = 1u << bit;
    if (usedBits & mask) {
        std::fprintf(stderr, "Flag bit %d is claimed twice\n", bit);
        std::abort();
    }
    usedBits |= mask;
}

}  // namespace quor::tal2
