#pragma once
// A picture file of one colour: a 32-bit Targa image, top row first, edge x edge texels.
#include <string>

#include "rend/api/Color32.h"
#include "tools/content/TextureFileWriter.h"

namespace quor::vyne::test {

inline std::string solidTga(quor::tal2::rend::Color32 colour, int edge = 4) {
    quor::tal2::content::TgaImage image;
    image.depth = 32;
    image.descriptor = 0x28;  // eight alpha bits, top row first
    image.width = image.height = static_cast<std::uint16_t>(edge);
    for (int i = 0; i < edge * edge; ++i)
        image.texels += {char(colour.blue), char(colour.green), char(colour.red), char(colour.alpha)};
    return quor::tal2::content::writeTga(image);
}

}  // namespace quor::vyne::test
