#pragma once
// Game events that neither side sends; their makers are registered so that a received one can be read.
#include "game/net/events/EventFields.h"
#include "game/net/events/PlainEvent.h"

#include <array>
#include <cstdint>

namespace quor::gw {

// A running number, signed 32 bits.
class DebugEvent final : public PlainEvent<DebugEvent, GameEventType::DebugEvent> {
public:
    DebugEvent() = default;
    explicit DebugEvent(int number) : mDebugNumber(number) {}
    static const EventRows<DebugEvent>& rows();

    int mDebugNumber = 0;
};

// Two values of 8 bits that nothing names.
class ControlPointCapturedEvent final
    : public PlainEvent<ControlPointCapturedEvent, GameEventType::ControlPointCapturedEvent> {
public:
    static const EventRows<ControlPointCapturedEvent>& rows();

    std::array<std::uint32_t, 2> mValues{};
};

// Two texts (at most 64 and 32 characters) and a 32-bit value.
class CheckSumEvent final : public PlainEvent<CheckSumEvent, GameEventType::CheckSumEvent> {
public:
    static constexpr std::size_t kFirstLength = 64;
    static constexpr std::size_t kSecondLength = 32;

    static const EventRows<CheckSumEvent>& rows();

    fields::Text<kFirstLength> mFirst{};
    fields::Text<kSecondLength> mSecond{};
    unsigned int mValue = 0;
};

}  // namespace quor::gw
