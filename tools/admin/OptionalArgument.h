#pragma once
// A console argument that may be left out, telling a value given from none given (an object or template
// argument left out means the active one; a name given that names nothing means none). It shows and reads
// as its value's type; left out, it holds the value type's default.
#include "core/ConsoleValue.h"

#include <string>

namespace quor::tal2::tool {

template <class T>
struct OptionalArgument {
    T value{};
    bool given = false;

    // The value given, or the fallback.
    T orElse(T fallback) const { return given ? value : fallback; }
};

}  // namespace quor::tal2::tool

namespace quor::tal2::console {

template <class T>
struct TypeName<tool::OptionalArgument<T>> {
    static constexpr const char* value = TypeName<T>::value;
};

template <class T>
struct Text<tool::OptionalArgument<T>> {
    static bool read(const std::string& text, tool::OptionalArgument<T>& argument) {
        argument.given = true;
        return Text<T>::read(text, argument.value);
    }
    static void write(std::ostream& out, const tool::OptionalArgument<T>& argument) {
        Text<T>::write(out, argument.value);
    }
};

// Text that may be left out is taken whole, as a std::string argument is. Its type name cannot be
// "std::string" (that name marks text passed unchanged), so a row shows it with argType.
template <>
struct TypeName<tool::OptionalArgument<std::string>> {
    static constexpr const char* value = "text";
};

template <>
struct Text<tool::OptionalArgument<std::string>> {
    static bool read(const std::string& text, tool::OptionalArgument<std::string>& argument) {
        argument.given = true;
        argument.value = text;
        return true;
    }
    static void write(std::ostream& out, const tool::OptionalArgument<std::string>& argument) { out << argument.value; }
};

}  // namespace quor::tal2::console
