#pragma once
// Blend modes as scripts name them ("BMZero" to "BMSourceAlphaSaturate", the values 1 to 11). A word is
// compared without regard to case; one that names no mode is refused, so a mistyped mode never replaces
// the one set. A value outside 1 to 11 writes an empty text.
#include "core/ConsoleValue.h"
#include "rend/api/Sprite.h"

#include <cctype>
#include <ostream>
#include <string>

namespace quor::tal2::rend {

inline constexpr const char* kBlendModeNames[] = {"BMZero", "BMOne", "BMSourceColor", "BMInvSourceColor",
    "BMSourceAlpha", "BMInvSourceAlpha", "BMDestAlpha", "BMInvDestAlpha", "BMDestColor", "BMInvDestColor",
    "BMSourceAlphaSaturate"};

// The mode's name; empty outside 1 to 11.
inline const char* blendModeName(int mode) {
    return mode >= BMZero && mode <= BMSourceAlphaSaturate ? kBlendModeNames[mode - BMZero] : "";
}

// The mode the word names, without regard to case and surrounding blanks; false when it names none.
inline bool readBlendMode(const std::string& text, BlendMode& mode) {
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    const std::string word = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    for (int value = BMZero; value <= BMSourceAlphaSaturate; ++value) {
        const std::string name = kBlendModeNames[value - BMZero];
        if (name.size() != word.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; same && i < name.size(); ++i)
            same =
                std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(word[i]));
        if (same) {
            mode = static_cast<BlendMode>(value);
            return true;
        }
    }
    return false;
}

}  // namespace quor::tal2::rend

namespace quor::tal2::console {

template <>
struct TypeName<rend::BlendMode> {
    static constexpr const char* value = "quor::tal2::rend::BlendMode";
};

template <>
struct Text<rend::BlendMode> {
    static bool read(const std::string& text, rend::BlendMode& value) { return rend::readBlendMode(text, value); }
    static void write(std::ostream& out, const rend::BlendMode& value) { out << rend::blendModeName(value); }
};

}  // namespace quor::tal2::console
