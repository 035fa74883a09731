/*
 * Answers font questions from a fixed table: a family number or a name picks a row, and the row's
 * thousandths are scaled to the asked size, so no font is loaded.
 */
#include "platform/mac/client/FontMetrics.h"

#include <strings.h>

namespace {

struct FamilyRow {
    short family;
    const char* name;
    // Thousandths of the size.
    int ascent;
    int descent;
    int widMax;
    int advance;
};

constexpr FamilyRow kFamilies[] = {
    {kApplicationFont, "Geneva", 917, 230, 1000, 600},
    {4, "Monaco", 833, 208, 600, 600},
    {16, "Arial", 905, 212, 1000, 556},
    {17, "Courier New", 833, 300, 600, 600},
    {18, "Times New Roman", 891, 216, 1000, 500},
};

const FamilyRow& rowOf(short family) {
    for (const FamilyRow& row : kFamilies) {
        if (row.family == family)
            return row;
    }
    // The first row is the fallback, so the application font must stay first.
    return kFamilies[0];
}

// Adding 500 rounds to the nearest: an ascent of 917 at size 12 is 11504 / 1000, so 11.
short scaled(int perMille, short size) { return static_cast<short>((perMille * size + 500) / 1000); }

}  // namespace

short FontFamilyOf(const char* name) {
    for (const FamilyRow& row : kFamilies) {
        if (name && strcasecmp(row.name, name) == 0)
            return row.family;
    }
    return kApplicationFont;
}

std::string FontFamilyName(short family) { return rowOf(family).name; }

FontInfo GetFontInfo(short family, short size) {
    const FamilyRow& row = rowOf(family);
    return FontInfo{scaled(row.ascent, size), scaled(row.descent, size), scaled(row.widMax, size),
        scaled(row.advance, size)};
}
