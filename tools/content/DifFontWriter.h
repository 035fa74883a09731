#pragma once
// Menu font metrics (".dif") as text, for the demo's fonts, the menu tests' fixtures and fuzz seeds: the
// header, one line a glyph (its spacing and its rectangle in the glyph sheet) and the kerning pairs.
#include <string>
#include <vector>

namespace quor::tal2::content {

struct DifGlyph {
    unsigned int character = 0;
    float before = 0, width = 0, after = 0;
    int ascent = 0;
    unsigned int left = 0, top = 0, right = 0, bottom = 0;
};

struct DifKerning {
    unsigned int first = 0, second = 0;
    float amount = 0;
};

struct DifDescription {
    unsigned int version = 2;
    std::string name = "Menu Sans";
    unsigned int sizeA = 12, sizeB = 14;
    float lineHeight = 18;
    std::vector<DifGlyph> glyphs;
    std::vector<DifKerning> kerning;
};

std::string writeDifText(const DifDescription& font);

}  // namespace quor::tal2::content
