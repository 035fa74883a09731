#pragma once
// An enumeration argument that takes only the words of the values First to Last. Where the plain word
// argument passes a word outside them on (the reader's fallback for a word it does not know among them), this
// one refuses the command, so a script's author learns of the word: for reads that would answer a made-up
// value, and for writes that would silently change nothing. It shows as the enumeration's type name.
#include "game/ai/bindings/AIConsoleTypes.h"

#include <ostream>
#include <string>

namespace quor::gw::ai {

template <class E, int First, int Last>
struct WordInRange {
    WordInRange() = default;
    WordInRange(E word) : value(word) {}
    operator E() const { return value; }
    E value{};
};

}  // namespace quor::gw::ai

namespace quor::tal2::console {

template <class E, int First, int Last>
struct TypeName<gw::ai::WordInRange<E, First, Last>> {
    static constexpr const char* value = TypeName<E>::value;
};

template <class E, int First, int Last>
struct Text<gw::ai::WordInRange<E, First, Last>> {
    static bool read(const std::string& text, gw::ai::WordInRange<E, First, Last>& word) {
        AIWordText<E>::read(text, word.value);
        return word.value >= First && word.value <= Last;
    }
    static void write(std::ostream& out, const gw::ai::WordInRange<E, First, Last>& word) {
        AIWordText<E>::write(out, word.value);
    }
};

}  // namespace quor::tal2::console
