/*
 * Parses into 64 bits so that both ranges fit, then keeps the low 32: -1 becomes 0xFFFFFFFF. On
 * failure the set is untouched.
 */
#include "fx/effects/EffectTriggerSet.h"

#include <cstdint>

namespace quor::tal2::fx {

bool readTriggerSet(const std::string& text, EffectTriggerSet& set) {
    long long number = 0;
    if (!console::Text<long long>::read(text, number) || number < INT32_MIN || number > UINT32_MAX)
        return false;
    set.bits = static_cast<std::uint32_t>(number);
    return true;
}

}  // namespace quor::tal2::fx
