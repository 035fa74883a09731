#pragma once
// Game events that neither side sends; their makers are registered so that a received one can be read.
#include "game/net/events/EventFields.h"
#include "game/net/events/PlainEvent.h"

namespace quor::gw {

// A running number, signed 32 bits.
class DebugEvent final : public GameEvent {
public:
    DebugEvent() = default;
    explicit DebugEvent(int number) : mDebugNumber(number) {}
    GameEventType getType() const override { return GameEventType::DebugEvent; }

    int mDebugNumber = 0;

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

class ControlPointCapturedEvent final : public PlainEvent<GameEventType::ControlPointCapturedEvent, 8, 8> {};

// Two texts (at most 64 and 32 characters) and a 32-bit value.
class CheckSumEvent final : public GameEvent {
public:
    static constexpr std::size_t kFirstLength = 64;
    static constexpr std::size_t kSecondLength = 32;

    GameEventType getType() const override { return GameEventType::CheckSumEvent; }

    fields::Text<kFirstLength> mFirst{};
    fields::Text<kSecondLength> mSecond{};
    unsigned int mValue = 0;

protected:
    bool writeFields(quor::tal2::io::BitStream& stream) const override;
    bool readFields(quor::tal2::io::BitStream& stream) override;
};

}  // namespace quor::gw
