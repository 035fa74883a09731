/*
 * Packs a player's input into fixed-point axis codes and button bits, and unpacks them into a
 * PlayerInput again. The two directions have to agree on the bit width, the range and the bit
 * given to each input id.
 */
#include "game/rules/PlayerAction.h"

#include "core/Debug.h"
#include "core/MathScalar.h"

namespace quor::gw {

using quor::tal2::io::PlayerInput;
namespace io = quor::tal2::io;

namespace {

double fixedMax(int bits) { return bits >= 32 ? 4294967295.0 : static_cast<double>((1ull << bits) - 1); }

// The order in which toPlayerInput sets the triggers.
constexpr int kTriggerOrder[] = {24, 25, 14, 15, 16, 17, 18, 19, 20, 21, 22, 8, 23, 9, 10, 13, 12, 28, 29, 48, 27,
    26, 30, 31, 32, 33, 11};

}  // namespace

// Maps -range to 0 and +range to the highest code, clamping values outside; NaN counts as 0. The
// fraction is cut off: with 8 bits, 0 becomes 127.5 and then 127, which fixedToFloat turns into
// about -0.004 of the range.
std::uint32_t floatToFixed(float value, int bits, float range) {
    float x = value / range;
    if (!(x >= -1.0f))
        x = x != x ? 0.0f : -1.0f;
    else if (x > 1.0f)
        x = 1.0f;
    const auto half = static_cast<float>(0.5 * (1.0 + static_cast<double>(x)));
    return static_cast<std::uint32_t>(half * static_cast<float>(fixedMax(bits)));
}

float fixedToFloat(std::uint32_t code, int bits, float range) {
    return static_cast<float>(static_cast<double>(range) * (2.0 * code / fixedMax(bits) - 1.0));
}

float cutToHundredths(float value) {
    int hundredths = 0;
    quor::tal2::floatToInt(&hundredths, 100.0f * value);
    return static_cast<float>(hundredths) / 100.0f;
}

PlayerAction::PlayerAction() {
    // The neutral code lies mid-scale; a code of 0 would mean full deflection to the negative
    // side.
    const std::uint16_t neutral = static_cast<std::uint16_t>(floatToFixed(0.0f, kAxisBits, kAxisRange));
    for (std::uint16_t& axis : axes)
        axis = neutral;
}

PlayerAction::PlayerAction(const PlayerInput& input) {
    for (int i = 0; i < kAxisCount; ++i)
        axes[i] = static_cast<std::uint16_t>(floatToFixed(input.getInput(i), kAxisBits, kAxisRange));
    for (int id = io::PIFire; id <= io::PICameraMode4; ++id)
        if (input.testInput(id))
            buttons |= 1u << (id - 8);
    if (input.testInput(io::PICommunication)) {
        quor::tal2::debugError() << "playeraction, input out of range, only supports 32:buttons at the momemnt. bit:"
                                 << 40;
        extendedButtons |= 1u << (io::PICommunication - 40);
    }
}

// An id outside 8 to 71 counts as not held, yet is still marked as mapped.
void PlayerAction::PAGET(int id, PlayerInput& input) const {
    bool held = false;
    if (id >= 8 && id < 40)
        held = (buttons >> (id - 8) & 1u) != 0;
    else if (id >= 40 && id < 72)
        held = (extendedButtons >> (id - 40) & 1u) != 0;
    input.setInputIsMapped(id, true);
    input.setInput(id, held ? 1.0f : 0.0f);
}

void PlayerAction::toPlayerInput(PlayerInput& input) const {
    // Clears old input first, so ids not set below do not keep earlier values.
    input.clearAllInput();
    for (int i = 0; i < kAxisCount; ++i) {
        input.setInputIsMapped(i, true);
        input.setInput(i, cutToHundredths(fixedToFloat(axes[i], kAxisBits, kAxisRange)));
    }
    for (int id : kTriggerOrder)
        PAGET(id, input);
}

}  // namespace quor::gw
