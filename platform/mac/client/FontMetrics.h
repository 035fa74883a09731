#pragma once
// The font families the GDI knows, with their metrics per point: one table gives every family's number,
// name, ascent, descent and widths. Every character of a family has the same advance.
#include <string>

struct FontInfo {
    short ascent;
    short descent;
    short widMax;
    short advance;
};

// The family of a name (without regard to case); the application font's for an unknown or null name.
short FontFamilyOf(const char* name);
// The name of a family; the application font's for an unknown family.
std::string FontFamilyName(short family);
// A family's metrics at a size in points (rounded to whole pixels).
FontInfo GetFontInfo(short family, short size);

inline constexpr short kApplicationFont = 1;
