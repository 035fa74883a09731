#pragma once
// How a type appears on the console: its type name (shown in listings, "std::string" marks text that
// is passed unchanged) and its text form. A new argument or result type plugs in by specialising
// console::TypeName next to the type; its text form is then its stream operators, or a
// specialisation of console::Text when it needs another one:
//
//   namespace quor::tal2::console {
//   template <> struct TypeName<Vec3> { static constexpr const char* value = "Vec3"; };
//   }
//   std::istream& operator>>(std::istream&, Vec3&);        // "1/0/2"
//   std::ostream& operator<<(std::ostream&, const Vec3&);
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

namespace quor::tal2::console {

// Specialise with: static constexpr const char* value = "...";
template <class T>
struct TypeName;

template <> struct TypeName<int> { static constexpr const char* value = "int"; };
template <> struct TypeName<unsigned int> { static constexpr const char* value = "uint"; };
template <> struct TypeName<float> { static constexpr const char* value = "float"; };
template <> struct TypeName<bool> { static constexpr const char* value = "bool"; };
template <> struct TypeName<std::string> { static constexpr const char* value = "std::string"; };

// Text form: standard formatted extraction and insertion. read is false for text that does not start
// with a value, and for a number (int, unsigned, float, bool) followed by anything but blanks ("12abc"):
// the command then does not run. bool reads and writes as 0 and 1.
template <class T>
struct Text {
    static bool read(const std::string& text, T& value) {
        value = T();
        std::istringstream in(text);
        in >> value;
        if (in.fail())
            return false;
        if constexpr (std::is_arithmetic_v<T>) {
            while (in.peek() == ' ' || in.peek() == '\t')
                in.get();
            return in.peek() == std::char_traits<char>::eof();
        }
        return true;
    }
    static void write(std::ostream& out, const T& value) { out << value; }
};

}  // namespace quor::tal2::console
