/*
 * Builds image file headers and joins the caller's bytes to them unchanged, and writes a cube map
 * as a text list of face names. DDS and BMP start from a zeroed header of fixed size that is
 * filled in by offset, so fields not set stay 0, while TGA is appended field by field. Sizes and
 * formats are not compared with the data, so the caller has to keep them in agreement.
 */
#include "tools/content/TextureFileWriter.h"

namespace quor::tal2::content {

namespace {

// Overwrites in place: the string must already hold at least at + 4 bytes.
void put32(std::string& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = char(value >> (8 * i));
}

void append16(std::string& out, std::uint16_t value) {
    out.push_back(char(value));
    out.push_back(char(value >> 8));
}

}  // namespace

std::string writeDds(const DdsImage& image) {
    // The 4-byte magic plus the 124-byte header, whose size is the next field written.
    std::string out(128, '\0');
    out.replace(0, 4, "DDS ");
    put32(out, 4, 124);
    put32(out, 8, 0x1007u | (image.volume ? 0x800000u : 0u));
    put32(out, 12, image.height);
    put32(out, 16, image.width);
    put32(out, 24, image.depth);
    put32(out, 28, image.mipmaps);
    put32(out, 76, 32);
    if (!image.fourCC.empty()) {
        put32(out, 80, 4);
        // Exactly four bytes are replaced, so a code that is not empty needs four characters; a
        // shorter one would shrink the header and move everything after it.
        out.replace(84, 4, image.fourCC.substr(0, 4));
    }
    put32(out, 88, image.bits);
    put32(out, 96, image.greenMask);
    return out + image.texels;
}

std::string writeTga(const TgaImage& image) {
    // For other image types the map fields are zeroed and the palette is left out even if given;
    // mapLength would otherwise declare its default 256 entries.
    const bool mapped = image.imageType == 1;
    std::string out;
    // The length has one byte, so the id can have at most 255 characters.
    out.push_back(char(image.id.size()));
    out.push_back(char(mapped ? 1 : 0));
    out.push_back(char(image.imageType));
    append16(out, mapped ? image.firstEntry : 0);
    append16(out, mapped ? image.mapLength : 0);
    out.push_back(char(mapped ? image.entrySize : 0));
    append16(out, 0);
    append16(out, 0);
    append16(out, image.width);
    append16(out, image.height);
    out.push_back(char(image.depth));
    out.push_back(char(image.descriptor));
    return out + image.id + (mapped ? image.palette : std::string()) + image.texels;
}

std::string writeBmp(const BmpImage& image) {
    std::string out(54, '\0');
    out[0] = 'B';
    out[1] = 'M';
    // Offset of the pixel rows: 14 bytes of file header, 40 of information header, then the gap. A
    // 12-byte gap gives 66.
    const auto texels = std::uint32_t(54 + image.gap.size());
    put32(out, 2, std::uint32_t(texels + image.rows.size()));
    put32(out, 10, texels);
    put32(out, 14, image.infoSize);
    put32(out, 18, image.width);
    // Unsigned subtraction gives the two's complement of the height: 2 becomes 0xFFFFFFFE, which
    // reads as -2.
    put32(out, 22, image.topFirst ? 0u - image.height : image.height);
    out[26] = 1;
    out[28] = char(image.bits);
    out[29] = char(image.bits >> 8);
    put32(out, 30, image.compression);
    put32(out, 34, std::uint32_t(image.rows.size()));
    return out + image.gap + image.rows;
}

std::string writeRcm(const std::string (&faces)[6]) {
    static const char* const names[] = {"PositiveX", "NegativeX", "PositiveY", "NegativeY", "PositiveZ", "NegativeZ"};
    std::string out = "[CubeMap]\r\n";
    for (int i = 0; i < 6; ++i)
        out += std::string(names[i]) + "= " + faces[i] + "\r\n";
    return out;
}

}  // namespace quor::tal2::content
