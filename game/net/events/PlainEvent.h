#pragma once
// The common form of game events: the event class E names its fields once, in the rows E::rows() gives
// (game/net/events/EventRows.h), and those rows write and read it.
#include "game/net/events/EventRows.h"
#include "game/net/events/GameEvent.h"

namespace quor::gw {

using fields::EventRows;

template <class E, GameEventType Type>
class PlainEvent : public GameEvent {
public:
    static constexpr GameEventType kType = Type;

    GameEventType getType() const override { return Type; }

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override {
        E::rows().write(stream, static_cast<const E&>(*this));
        return true;
    }
    bool readFields(quor::tal2::io::BitStream& stream) override {
        return E::rows().read(stream, static_cast<E&>(*this));
    }
};

}  // namespace quor::gw
