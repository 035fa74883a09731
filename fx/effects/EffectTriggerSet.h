#pragma once
// A member's trigger set of an effect bundle: 32 bits. On the console and in scripts it is a decimal read
// as signed or unsigned (-2147483648 to 4294967295), so that "-1" and "4294967295" both give all bits, and
// it is written signed ("-1").
#include "core/ConsoleValue.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace quor::tal2::fx {

struct EffectTriggerSet {
    std::uint32_t bits = 0;

    friend bool operator==(EffectTriggerSet a, EffectTriggerSet b) { return a.bits == b.bits; }
    friend std::ostream& operator<<(std::ostream& out, EffectTriggerSet set) {
        return out << static_cast<std::int32_t>(set.bits);
    }
};

// False for text that is no decimal or lies outside the two ranges.
bool readTriggerSet(const std::string& text, EffectTriggerSet& set);

}  // namespace quor::tal2::fx

namespace quor::tal2::console {

template <>
struct TypeName<fx::EffectTriggerSet> : TypeName<int> {};

template <>
struct Text<fx::EffectTriggerSet> {
    static bool read(const std::string& text, fx::EffectTriggerSet& value) { return fx::readTriggerSet(text, value); }
    static void write(std::ostream& out, const fx::EffectTriggerSet& value) { out << value; }
};

}  // namespace quor::tal2::console
