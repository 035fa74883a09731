// A received game event of one type (the program's name names it: fuzz_event_<name>, the type of that name
// in the family's table TARVOS_FUZZ_FAMILY) reading any bits: after the
// 7 bits of a type, its deSerialize takes the rest. It never leaves the stream's error set, and an event it
// accepts writes itself again, and that reads back to the same bits.
#include "fuzz/FuzzSupport.h"
#include "game/net/events/GameEvent.h"
#include "io/net/BitStream.h"
#include "tests/support/BitText.h"
#include "tests/support/EventPool.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using tarvos::fuzz::require;

namespace {

const unsigned int kType = static_cast<unsigned int>(
    tarvos::fuzz::familyNumbers(TARVOS_FUZZ_FAMILY, tarvos::fuzz::familyMember("event_")).at(0));

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quor::gw;
    using quor::tal2::io::BitStream;
    static tarvos::test::EventPool pool;
    if (size > 4096)
        return 0;
    const auto type = static_cast<GameEventType>(kType);
    GameEventMaker* maker = GameEvent::getEventMaker(type);
    require(maker != nullptr, "the type has a maker");
    BitStream in(static_cast<unsigned int>(size));
    in.set(data, static_cast<unsigned int>(size));
    in.setMode(quor::tal2::io::BS_READ);
    in.readUnsigned(GameEvent::kTypeBits);
    in.resetError();
    std::unique_ptr<StreamableEvent> event(maker->createEvent());
    require(event != nullptr, "the maker makes an event");
    const bool read = event->deSerialize(&in);
    require(!in.getError(), "a read leaves no error on the stream");
    if (!read)
        return 0;

    BitStream first(1024);
    require(event->serialize(&first), "an event that was read can be written");
    first.setMode(quor::tal2::io::BS_READ);
    require(first.readUnsigned(GameEvent::kTypeBits) == kType, "it writes its own type");
    std::unique_ptr<StreamableEvent> again(maker->createEvent());
    require(again->deSerialize(&first), "what it wrote reads back");
    BitStream second(1024);
    require(again->serialize(&second), "and is written again");
    require(tarvos::test::bitsOf(first) == tarvos::test::bitsOf(second), "to the same bits");
    return 0;
}
