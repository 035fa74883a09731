// A client object's networkable reading any bits as updates of a server's, one target per kind (the
// program's name names it: fuzz_<kind>_networkable): the first byte sets the client up (fuzz/ObjectNetworkables.h),
// the rest are the bits, read update after update until they run out, with the object predicted between
// updates and once far past the last. A reader clears the stream's error, never reads past the stream and
// keeps at most 16 snapshots.
#include "fuzz/FuzzSupport.h"
#include "fuzz/ObjectNetworkables.h"
#include "io/net/BitStream.h"
#include "world/api/INetworkableObject.h"
#include "world/replication/NetworkableBase.h"

#include <cstddef>
#include <cstdint>
#include <string>

using tarvos::fuzz::require;

namespace {

constexpr int kMaxUpdates = 32;
const std::string kKind = tarvos::fuzz::familyMember("", "_networkable");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quor::tal2;
    if (size < 1 || size > 4096)
        return 0;
    const tarvos::fuzz::ClientMode mode(data[0]);
    world::IObject* object = tarvos::fuzz::ObjectNetworkables::get().make(kKind, mode);
    world::INetworkable& client = *object->mNetworkable;
    io::BitStream stream(static_cast<unsigned int>(size));
    stream.set(data + 1, static_cast<unsigned int>(size - 1));
    stream.setMode(io::BS_READ);
    world::BaseLineData baseline;
    for (int update = 0; update < kMaxUpdates && stream.getAvailableBits() > 0; ++update) {
        const unsigned int before = stream.getBitPosition();
        if (mode.baseline()) {
            baseline.mFillCount = 0;
            client.getBaseLine(baseline);
            baseline.mFillCount = 0;
        }
        const float time = 100.0f * static_cast<float>(update);
        client.setNetUpdate(stream, time, mode.reset() && update == 0, mode.baseline() ? &baseline : nullptr,
            mode.fullPrecision());
        require(!stream.getError(), "the networkable clears the stream's error");
        require(stream.getBitPosition() <= stream.getBitSize(), "nothing reads past the stream");
        client.getNetworkableObject()->predict(time + 150.0f);
        if (stream.getBitPosition() == before)
            break;
    }
    client.getNetworkableObject()->predict(1.0e6f);
    require(static_cast<world::NetworkableBase&>(client).getSnapshotCount() <= 16, "the ring holds 16 at most");
    tarvos::fuzz::ObjectNetworkables::remove(object);
    return 0;
}
