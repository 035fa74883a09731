#pragma once
// The strength tables of the weapon and kit templates hold a fixed number of entries, while a strength-type
// word the reader does not know (and any strategic index) gives a number outside them: such a command is
// refused with an error record and prints nothing.
#include "core/ConsoleBinding.h"
#include "core/ConsoleValue.h"

#include <ostream>

namespace quor::gw::ai::bindings {

// A strength read; a refused one prints nothing.
struct StrengthRead {
    int value = 0;
    bool refused = false;
};

// Whether index lies in a table of count entries; when not, an error record names the command and the index.
bool strengthIndexInTable(const char* command, int index, int count);

// The rows that read and write entry index of a table of the active template: Active gives the template,
// Count the table's entries, Get and Set the entry. command names the row in the error record.
template <class Index, auto Active, auto Count, auto Get>
quor::tal2::console::ConsoleRow strengthReader(const char* name, const char* command) {
    return quor::tal2::console::method(name, [command](Index index) -> StrengthRead {
        const auto* holder = Active();
        if (!strengthIndexInTable(command, index, (holder->*Count)()))
            return {0, true};
        return {(holder->*Get)(index), false};
    });
}
template <class Index, auto Active, auto Count, auto Set>
quor::tal2::console::ConsoleRow strengthWriter(const char* name, const char* command) {
    return quor::tal2::console::method(name, [command](Index index, int value) {
        auto* holder = Active();
        if (strengthIndexInTable(command, index, (holder->*Count)()))
            (holder->*Set)(index, value);
    });
}

}  // namespace quor::gw::ai::bindings

namespace quor::tal2::console {

template <>
struct TypeName<gw::ai::bindings::StrengthRead> {
    static constexpr const char* value = "int";
};
template <>
struct Text<gw::ai::bindings::StrengthRead> {
    static void write(std::ostream& out, const gw::ai::bindings::StrengthRead& read) {
        if (!read.refused)
            out << read.value;
    }
};

}  // namespace quor::tal2::console
