#pragma once
// The texel formats every texture speaks, with their sizes and names. Texels of the 32-bit and 16-bit formats
// are host-order words (0xAARRGGBB: the bytes blue, green, red, alpha here); TF_RGB_888 is the bytes red, green,
// blue; the DXT formats are blocks of 4 x 4 texels as their standard lays them out.
#include <iosfwd>

namespace quor::tal2::rend {

enum TextureFormat : unsigned int {
    TF_NONE = 0,
    TF_RGB_888 = 1,
    TF_ARGB_8888 = 2,
    TF_XRGB_8888 = 3,
    TF_ARGB_4444 = 4,
    TF_ARGB_1555 = 5,
    TF_RGB_565 = 6,
    TF_RGB_555 = 7,
    TF_A_8 = 8,
    TF_L_8 = 9,
    TF_P_8 = 10,
    TF_S3TC1 = 12,
    TF_S3TC2 = 13,
    TF_S3TC3 = 14,
    TF_S3TC4 = 15,
    TF_S3TC5 = 16,
    TF_D24S8 = 17,
    TF_D16 = 18,
    TF_D32 = 19,
};

// Bits per texel; 0 with an error record for a value that names no format.
unsigned int getBitSize(TextureFormat format);
// 0 for the depth formats and for values that name no format.
unsigned int getNumChannels(TextureFormat format);
// The DXT formats, stored as blocks.
bool isBlockFormat(TextureFormat format);
// "RGB 888", "DXT1"; "Unknown format" for the depth formats and values without a name.
std::ostream& operator<<(std::ostream& out, TextureFormat format);

}  // namespace quor::tal2::rend
