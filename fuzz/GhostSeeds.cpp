/*
 * Turns each golden ghost block from bit text into the packed bytes of one seed.
 */
#include "fuzz/GhostHarness.h"
#include "fuzz/NetSeeds.h"

namespace tarvos::fuzz {

std::vector<std::string> ghostSeeds(bool records) {
    std::vector<std::string> seeds;
    for (const std::string& bits : ghostBlockBits(records)) {
        quor::tal2::io::BitStream stream(1500);
        test::writeBitText(stream, bits);
        // The length is passed because packed bytes may hold zeros, which would otherwise end the
        // string early.
        seeds.emplace_back(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize());
    }
    return seeds;
}

}  // namespace tarvos::fuzz
