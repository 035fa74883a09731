// A ghost block from the server, any bytes, read by the client's ghost stream over a small world: a box of
// one group under 513, a unit of three groups of no object under 514 (counting networkables). Started as
// fuzz_ghost_record the input is the control-object record of a block with no entries instead (as
// fuzz_ghost_block, a whole block). The read
// either succeeds or refuses the block with error 2; it leaves no error on the stream and never reads past
// it.
#include "fuzz/FuzzSupport.h"
#include "fuzz/GhostHarness.h"

#include <cstddef>
#include <cstdint>

using tarvos::fuzz::require;

namespace {

const bool kRecordOnly = tarvos::fuzz::familyMember("ghost_") == "record";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static tarvos::fuzz::GhostClient client;
    if (size > 1400)
        return 0;
    quor::tal2::io::BitStream stream(1500);
    if (kRecordOnly) {
        stream.writeUnsigned(90, 32);
        stream.writeUnsigned(0, 8);
        stream.writeBool(true);
    }
    if (size > 0)
        stream.writeBits(data, static_cast<unsigned int>(size * 8));
    stream.setMode(quor::tal2::io::BS_READ);
    quor::tal2::SmartPtr<quor::gw::GhostManager> ghosts = client.makeGhosts();
    const bool read = ghosts->processReceivedPacket(&stream);
    require(read || ghosts->getError() == 2, "a refused block gives error 2");
    require(!stream.getError(), "no error is left on the stream");
    require(stream.getBitPosition() <= stream.getBitSize(), "nothing is read past the block");
    client.game->log.clear();
    return 0;
}
