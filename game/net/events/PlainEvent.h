#pragma once
// The common form of most game events: a fixed list of unsigned fields, each its number of bits wide in
// list order (1 for a flag). The event classes name the fields through their accessors.
#include "game/net/events/GameEvent.h"
#include "io/net/BitStream.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace quor::gw {

template <GameEventType Type, int... Bits>
class PlainEvent : public GameEvent {
public:
    static constexpr GameEventType kType = Type;
    static constexpr std::size_t kFieldCount = sizeof...(Bits);

    GameEventType getType() const override { return Type; }

    // The fields in wire order.
    std::array<std::uint32_t, kFieldCount> mValues{};

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override {
        [[maybe_unused]] std::size_t i = 0;
        (stream.writeUnsigned(mValues[i++], Bits), ...);
        return true;
    }
    bool readFields(quor::tal2::io::BitStream& stream) override {
        [[maybe_unused]] std::size_t i = 0;
        ((mValues[i++] = stream.readUnsigned(Bits)), ...);
        return true;
    }
};

}  // namespace quor::gw
