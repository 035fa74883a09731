#pragma once
// The console forms of the render module's argument types: the device behaviour and sample modes by their
// names, a scale filter by the last word of its class name ("AverageMipmap"), and a texture by the name the
// texture manager loads it under. These readers answer every word: an unknown word is no filter or texture
// (null), an unknown behaviour keeps the value read before; none of them refuses a command.
#include "core/ConsoleValue.h"
#include "rend/api/RenderModes.h"

#include <iosfwd>
#include <string>

namespace quor::tal2::rend {

class IScaleFilter;
class ITexture;

// A new filter of class "quor.tal2.rend.ScaleFilter." + the word, with one reference for the reader; null for a
// word of no such class.
std::istream& operator>>(std::istream& in, IScaleFilter*& filter);
// Writes nothing: a filter has no name to give back.
std::ostream& operator<<(std::ostream& out, IScaleFilter* filter);
// The texture manager's texture for the word, with one reference for the reader; null without a manager.
std::istream& operator>>(std::istream& in, ITexture*& texture);

}  // namespace quor::tal2::rend

namespace quor::tal2::console {

template <>
struct TypeName<rend::DeviceBehaviourMode> {
    static constexpr const char* value = "DeviceBehaviourMode";
};
template <>
struct TypeName<rend::MultiSampleMode> {
    static constexpr const char* value = "MultiSampleMode";
};
template <>
struct TypeName<rend::IScaleFilter*> {
    static constexpr const char* value = "IScaleFilter*";
};
template <>
struct TypeName<rend::ITexture*> {
    static constexpr const char* value = "ITexture*";
};

// A reader that takes one word and never refuses; the value keeps what the word leaves in it.
template <class T>
struct WordText {
    static bool read(const std::string& text, T& value) {
        InputText input(text);
        input.stream() >> value;
        return true;
    }
    static void write(std::ostream& out, const T& value) { out << value; }
};

template <>
struct Text<rend::DeviceBehaviourMode> : WordText<rend::DeviceBehaviourMode> {};
template <>
struct Text<rend::MultiSampleMode> : WordText<rend::MultiSampleMode> {};
template <>
struct Text<rend::IScaleFilter*> : WordText<rend::IScaleFilter*> {};
template <>
struct Text<rend::ITexture*> : WordText<rend::ITexture*> {};

}  // namespace quor::tal2::console
