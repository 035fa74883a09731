// The network manager's reading of a descriptor's updates from any bits, as a client reads ghosts: the
// first byte gives the descriptor's shape (fuzz/DescriptorHarness.h), the rest are the bits, read update
// after update until they run out. Every member of a group reads from the group's start; nothing may read
// past the stream or leave its error set.
#include "fuzz/DescriptorHarness.h"
#include "fuzz/FuzzSupport.h"
#include "io/net/BitStream.h"

#include <cstddef>
#include <cstdint>

using tarvos::fuzz::require;

namespace {

constexpr int kMaxUpdates = 32;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || size > 4096)
        return 0;
    tarvos::fuzz::DescriptorHarness client(data[0]);
    require(client.descriptor != nullptr, "the descriptor is filed");
    quor::tal2::io::BitStream stream(static_cast<unsigned int>(size));
    stream.set(data + 1, static_cast<unsigned int>(size - 1));
    stream.setMode(quor::tal2::io::BS_READ);
    for (int update = 0; update < kMaxUpdates && stream.getAvailableBits() > 0; ++update) {
        const unsigned int before = stream.getBitPosition();
        const float time = static_cast<float>(update);
        const bool reset = client.reset && update == 0;
        const bool read = client.delta ? client.manager->setNetUpdateDelta(stream, client.descriptor, client.baseline,
                                             time, reset, true)
                                       : client.manager->setNetUpdate(stream, client.descriptor, time, reset, false);
        require(read, "a filed descriptor always reads");
        require(!stream.getError(), "the networkables clear the stream's error");
        require(stream.getBitPosition() <= stream.getBitSize(), "nothing reads past the stream");
        require(client.baseline.mFillCount <= quor::tal2::world::BaseLineData::kMaxFill, "the baseline stays inside");
        if (stream.getBitPosition() == before)
            break;
    }
    for (const auto& networkable : client.networkables)
        require(networkable->getSnapshotCount() <= 16, "the ring holds 16 snapshots at most");
    return 0;
}
