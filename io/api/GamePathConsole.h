#pragma once
// A GamePath as a console argument: the argument text is confined as it is read, so a path outside the
// game's folders refuses the command ("Wrong argument 1: "/etc/passwd" does not read as GamePath!"), with
// the refusal on the error channel. Include it where a binding takes a GamePath.
#include "core/ConsoleValue.h"
#include "io/api/GamePath.h"

namespace quor::tal2::console {

template <> struct TypeName<io::GamePath> { static constexpr const char* value = "GamePath"; };

template <>
struct Text<io::GamePath> {
    static bool read(const std::string& text, io::GamePath& value) {
        std::optional<io::GamePath> confined = io::GamePath::confine(text);
        value = confined ? *confined : io::GamePath();
        return confined.has_value();
    }
    static void write(std::ostream& out, const io::GamePath& value) { out << value.str(); }
};

}  // namespace quor::tal2::console
