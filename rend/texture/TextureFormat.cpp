/*
 * Answers what a texture format's bit size, channel count and name are from one table indexed by
 * the format's value.
 */
#include "rend/api/TextureFormat.h"

#include "core/Debug.h"

#include <ostream>
#include <iterator>

namespace quor::tal2::rend {

namespace {

// Bits are per texel, for DXT an average: a DXT1 block of 16 texels at 4 bits takes 8 bytes.
struct FormatRow {
    const char* text;
    unsigned int bits;
    unsigned int channels;
};

// By value; 11 and anything above 19 have no row.
constexpr FormatRow kFormats[] = {
    {"Unknown format", 0, 0},
    {"RGB 888", 24, 3},
    {"ARGB 8888", 32, 4},
    {"XRGB 8888", 32, 4},
    {"ARGB 4444", 16, 4},
    {"ARGB 1555", 16, 4},
    {"RGB 565", 16, 3},
    {"RGB 555", 16, 3},
    {"Alpha 8", 8, 1},
    {"Lum 8", 8, 1},
    {"Pal 8", 8, 1},
    {"Unknown format", 0, 0},
    {"DXT1", 4, 4},
    {"DXT2", 8, 4},
    {"DXT3", 8, 4},
    {"DXT4", 8, 4},
    {"DXT5", 8, 4},
    {"Unknown format", 32, 0},
    {"Unknown format", 16, 0},
    {"Unknown format", 32, 0},
};

// The comparison is unsigned, so a value beyond the table gets the TF_NONE row and is never used
// as an index.
const FormatRow& rowOf(TextureFormat format) {
    const unsigned int value = format;
    return value < std::size(kFormats) ? kFormats[value] : kFormats[TF_NONE];
}

}  // namespace

// Returns 0, after logging, for a row without a size; rows 17 to 19 have one and are not logged.
unsigned int getBitSize(TextureFormat format) {
    const FormatRow& row = rowOf(format);
    if (row.bits == 0)
        debugError() << "Unknown format: " << row.text;
    return row.bits;
}

unsigned int getNumChannels(TextureFormat format) { return rowOf(format).channels; }

// Holds only while the five DXT values stay consecutive.
bool isBlockFormat(TextureFormat format) { return format >= TF_S3TC1 && format <= TF_S3TC5; }

std::ostream& operator<<(std::ostream& out, TextureFormat format) { return out << rowOf(format).text; }

}  // namespace quor::tal2::rend
