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
#include "core/ScriptArg.h"

#include <istream>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>

namespace quor::tal2::console {

// The stream a text form is read from. Constructing a string stream (its locale and facets) costs more
// than reading a number from it, and every converted argument of every console line is read through
// one: each thread keeps one stream and resets it for the next read; a read inside a read gets its own.
class InputText {
public:
    explicit InputText(const std::string& text);
    ~InputText();
    InputText(const InputText&) = delete;
    InputText& operator=(const InputText&) = delete;

    std::istream& stream() { return *mStream; }

private:
    std::istringstream* mStream;
    bool mOwned;
};

// Specialise with: static constexpr const char* value = "...";
template <class T>
struct TypeName;

// What a command prints back for a float: six significant digits, as the stream's default form has them
// (1234.57, 1.5e+06). Every result goes through this one form; scripts carry floats in their shortest exact
// form instead (core/ScriptArg.h).
void writeResult(std::ostream& out, float value);
void writeResult(std::ostream& out, double value);

// How many float components a vector type prints, each as writeResult prints a float and "/" between
// them (specialised beside the vector types); 0 for every other type.
template <class T>
struct FloatComponents : std::integral_constant<int, 0> {};

template <> struct TypeName<int> { static constexpr const char* value = "int"; };
template <> struct TypeName<unsigned int> { static constexpr const char* value = "uint"; };
template <> struct TypeName<float> { static constexpr const char* value = "float"; };
template <> struct TypeName<double> { static constexpr const char* value = "double"; };
template <> struct TypeName<bool> { static constexpr const char* value = "bool"; };
template <> struct TypeName<std::string> { static constexpr const char* value = "std::string"; };

// Text form: standard formatted extraction and insertion. read is false for text that does not start
// with a value, for a value followed by anything but blanks ("12abc" is no int: reading 12 would act on
// something the line never said), and for an unsigned number with a sign ("-1" would wrap around to
// 4294967295); the command then does not run. A type that names things reads the whole text as the name
// (a specialisation beside it). bool reads and writes as 0 and 1; floats, and the components of float
// vectors, are written as writeResult writes them.
template <class T>
struct Text {
    static bool read(const std::string& text, T& value) {
        value = T();
        InputText input(text);
        std::istream& in = input.stream();
        if constexpr (std::is_unsigned_v<T> && !std::is_same_v<T, bool>) {
            in >> std::ws;
            if (in.peek() == '-' || in.peek() == '+')
                return false;
        }
        in >> value;
        if (in.fail())
            return false;
        if constexpr (!std::is_same_v<T, std::string>) {
            in >> std::ws;
            return in.eof();
        }
        return true;
    }
    static void write(std::ostream& out, const T& value) {
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            writeResult(out, value);
        } else if constexpr (FloatComponents<T>::value > 0) {
            for (int i = 0; i < FloatComponents<T>::value; ++i) {
                if (i > 0)
                    out << '/';
                writeResult(out, value[i]);
            }
        } else {
            out << value;
        }
    }
};

// A byte ("U8"): a decimal number from 0 to 255 both ways, not a character; "256", "-1" and "a" do not
// read.
template <>
struct TypeName<unsigned char> {
    static constexpr const char* value = "U8";
};
template <>
struct Text<unsigned char> {
    static bool read(const std::string& text, unsigned char& value) {
        unsigned int number = 0;
        if (!Text<unsigned int>::read(text, number) || number > 255)
            return false;
        value = static_cast<unsigned char>(number);
        return true;
    }
    static void write(std::ostream& out, unsigned char value) { out << static_cast<unsigned int>(value); }
};

}  // namespace quor::tal2::console
