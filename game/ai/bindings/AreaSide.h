#pragma once
// A side of the strategic AI as an area command's argument ("int" on the console). An area keeps its
// per-side values for sides 1 and 2 only; the operations answer another side with a neutral value, which a
// script's author would take for the area's own. So any other number refuses the command, and the line's
// error says why.
#include "core/ConsoleValue.h"

#include <ostream>
#include <string>

namespace quor::gw::ai::bindings {

struct AreaSide {
    int value = 1;
    operator int() const { return value; }
};

}  // namespace quor::gw::ai::bindings

namespace quor::tal2::console {

template <>
struct TypeName<gw::ai::bindings::AreaSide> {
    static constexpr const char* value = "int";
};

template <>
struct Text<gw::ai::bindings::AreaSide> {
    static bool read(const std::string& text, gw::ai::bindings::AreaSide& side) {
        int number = 0;
        if (!Text<int>::read(text, number) || (number != 1 && number != 2))
            return false;
        side.value = number;
        return true;
    }
    static std::string refusal(const std::string& text) {
        int number = 0;
        return Text<int>::read(text, number) ? "is no side of an area: a side is 1 or 2" : "does not read as int";
    }
    static void write(std::ostream& out, const gw::ai::bindings::AreaSide& side) { out << side.value; }
};

}  // namespace quor::tal2::console
