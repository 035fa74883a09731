// Seeds of the game events' targets and the game packet's: the golden encodings the tests pin
// (tests/support/GoldenGameEvents.h), and packets of the tests' streams carrying them.
#include "fuzz/NetSeeds.h"
#include "io/net/BitStream.h"
#include "tests/support/BitText.h"
#include "tests/support/GoldenGameEvents.h"

namespace tarvos::fuzz {

namespace {

std::string bytesOf(const std::string& bits) {
    quor::tal2::io::BitStream stream(4096);
    tarvos::test::writeBitText(stream, bits);
    return std::string(reinterpret_cast<const char*>(stream.getBuffer()), stream.getByteSize());
}

}  // namespace

std::vector<GameEventSeeds> gameEventSeeds() {
    std::vector<GameEventSeeds> seeds;
    for (const tarvos::test::golden::GameEventBits& event : tarvos::test::golden::gameEvents())
        seeds.push_back({event.target, {bytesOf(event.bits), bytesOf(event.bits.substr(0, event.bits.size() / 2))}});
    return seeds;
}

std::vector<std::string> gamePacketSeeds() {
    using tarvos::test::Bits;
    const auto events = tarvos::test::golden::gameEvents();
    std::string block;
    for (std::size_t i = 0; i < 8 && i < events.size(); ++i)
        block += events[i].bits;
    return {
        bytesOf(Bits().u(1, 6).u(2, 8).u(0x12, 8).u(0x34, 8).text()),
        bytesOf(Bits().u(2, 6).u(8, 8).text() + block),
        bytesOf(Bits().u(3, 6).u(1, 8).u(0x56, 8).u(1, 8).text() + events[0].bits),
        bytesOf(Bits().u(4, 6).u(1, 8).u(0x77, 8).text()),
        bytesOf(Bits().u(0, 6).text()),
    };
}

std::vector<std::string> joinedDispatchSeeds() {
    std::vector<std::string> seeds = gamePacketSeeds();
    for (const GameEventSeeds& target : streamBlockSeeds()) {
        if (target.target != "stream_events")
            continue;
        // The 6-bit mask naming the event stream, then the block, least significant bit first.
        for (const std::string& block : target.seeds) {
            std::string packet(block.size() + 1, '\0');
            unsigned int carry = 2;
            for (std::size_t i = 0; i < block.size(); ++i) {
                const auto byte = static_cast<unsigned char>(block[i]);
                packet[i] = static_cast<char>((carry | byte << 6) & 0xFF);
                carry = byte >> 2;
            }
            packet[block.size()] = static_cast<char>(carry);
            seeds.push_back(packet);
        }
    }
    return seeds;
}

}  // namespace tarvos::fuzz
