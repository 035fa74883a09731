#pragma once
// The text form of curves over a lifetime: their keys only, in increasing index order, joined by "|",
//
//   one channel     index "/" value                  0/1|100/0
//   four channels   index "/" x "/" y "/" z "/" w    0/1/1/1/1|100/1/0.5/0/0
//
// where the four-channel form has one entry for each index at which any channel has a key. A curve without
// keys writes nothing. Scripts get the shortest float form that reads back exactly, console results six
// digits. As a console argument the text is read into a new curve (base 1, no keys), which replaces the
// target whole; refused: an index outside 0 to 100, a value that does not read, and text after the last key.
#include "core/ConsoleValue.h"
#include "core/OverTimeDistribution.h"

#include <iosfwd>
#include <string>

namespace quor::tal2 {

using WriteValue = void (*)(std::ostream&, float);

std::ostream& writeCurve(std::ostream& out, const OverTimeDistribution& curve, WriteValue writeValue);
std::ostream& writeCurve(std::ostream& out, const OverTimeVec4Distribution& curve, WriteValue writeValue);
std::ostream& operator<<(std::ostream& out, const OverTimeDistribution& curve);
std::ostream& operator<<(std::ostream& out, const OverTimeVec4Distribution& curve);
// Whether the curve has at least one key (its text is not empty).
bool hasKeys(const OverTimeDistribution& curve);
bool hasKeys(const OverTimeVec4Distribution& curve);

// The console argument rules above: the curve the whole text gives, or false (the curve then undefined).
bool readCurveArgument(const std::string& text, OverTimeDistribution& curve);
bool readCurveArgument(const std::string& text, OverTimeVec4Distribution& curve);

}  // namespace quor::tal2

namespace quor::tal2::console {

template <>
struct TypeName<OverTimeDistribution> {
    static constexpr const char* value = "OverTimeDistribution";
};
template <>
struct TypeName<OverTimeVec4Distribution> {
    static constexpr const char* value = "OverTimeVec4Distribution";
};

template <class Curve>
struct CurveText {
    static bool read(const std::string& text, Curve& value) { return readCurveArgument(text, value); }
    static void write(std::ostream& out, const Curve& value) { writeCurve(out, value, writeResult); }
};
template <>
struct Text<OverTimeDistribution> : CurveText<OverTimeDistribution> {};
template <>
struct Text<OverTimeVec4Distribution> : CurveText<OverTimeVec4Distribution> {};

}  // namespace quor::tal2::console
