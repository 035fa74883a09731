#pragma once
// PlayerAction: one simulation tick of a player's input as it waits in an action buffer and travels to the
// server: six analog axes as 12-bit fixed-point codes over -16 to +16, the held triggers as bits, and the
// action's sequence number. The server and a predicting client both turn an action back into input through
// toPlayerInput, so both sides see exactly the same values.
#include "io/api/Input.h"

#include <cstdint>

namespace quor::gw {

// The code of value / range, clamped to [-1, 1], on bits bits: 0 .. 2^bits - 1 (0.0 gives the code just
// below the middle).
std::uint32_t floatToFixed(float value, int bits, float range);
// The value of a code.
float fixedToFloat(std::uint32_t code, int bits, float range);
// The value cut to hundredths as every machine cuts it: a negative one one hundredth above its truncation.
float cutToHundredths(float value);

class PlayerAction {
public:
    static constexpr int kAxisCount = 6;
    static constexpr int kAxisBits = 12;
    static constexpr float kAxisRange = 16.0f;

    // The neutral action: every axis at the code of 0, nothing held.
    PlayerAction();
    // The axes and held triggers of the input; the index is the caller's.
    explicit PlayerAction(const quor::tal2::io::PlayerInput& input);

    // Marks the input id as mapped and stores 1 when its bit is held, else 0.
    void PAGET(int id, quor::tal2::io::PlayerInput& input) const;
    // The whole input record from the action: axes cut to hundredths, then the triggers.
    void toPlayerInput(quor::tal2::io::PlayerInput& input) const;

    // Inputs 0 to 5.
    std::uint16_t axes[kAxisCount];
    // Bit n: input n + 8 (inputs 8 to 39).
    std::uint32_t buttons = 0;
    // Bit n: input n + 40; never leaves the machine that made it.
    std::uint32_t extendedButtons = 0;
    std::int32_t actionIndex = 0;
};

}  // namespace quor::gw
