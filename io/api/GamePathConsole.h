#pragma once
// A GamePath as a console argument: the argument text is confined as it is read, so a path outside the
// game's folders refuses the command ("Wrong argument 1: "/etc/passwd" does not read as GamePath!"), with
// the refusal on the error channel. An empty text is no path (a file setting emptied), which every file
// operation refuses. Include it where a binding takes a GamePath.
#include "core/ConsoleBinding.h"
#include "core/ConsoleValue.h"
#include "io/api/GamePath.h"

namespace quor::tal2::console {

template <> struct TypeName<io::GamePath> { static constexpr const char* value = "GamePath"; };

template <>
struct Text<io::GamePath> {
    static bool read(const std::string& text, io::GamePath& value) {
        if (text.empty()) {
            value = io::GamePath();
            return true;
        }
        std::optional<io::GamePath> confined = io::GamePath::confine(text);
        value = confined ? *confined : io::GamePath();
        return confined.has_value();
    }
    static void write(std::ostream& out, const io::GamePath& value) { out << value.str(); }
};

// A setting that names a file: a GamePath property, listed with the type scripts know it by.
template <class G, class S>
ConsoleRow fileProperty(const char* member, G getter, S setter) {
    return property(member, getter, setter).returnType("std::string").argType(0, "std::string");
}

}  // namespace quor::tal2::console
