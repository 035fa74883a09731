/*
 * Turns a rectangle of texels into another format by the first way that fits, a plain copy, a
 * row-by-row conversion or the decoding of DXT blocks, and returns false with the destination
 * untouched when none does.
 */
#include "rend/texture/TextureConverter.h"

#include "rend/texture/RowConversions.h"

#include <cstring>

namespace quor::tal2::rend {

bool TextureConverter::convert(const TextureConversionInfo& info) {
    const auto* source = static_cast<const unsigned char*>(info.sourceBits);
    auto* destination = static_cast<unsigned char*>(info.destinationBits);
    const std::size_t height = info.height > 0 ? std::size_t(info.height) : 0;
    // A negative height or pitch counts as 0; cast as it stands, it would become a huge size.
    const std::size_t destinationBytes = height * std::size_t(info.destinationPitch > 0 ? info.destinationPitch : 0);
    // With noBlockCopy set, equal formats other than block formats go on to the row conversions.
    if (info.sourceFormat == info.destinationFormat && info.sourcePitch == info.destinationPitch &&
        (info.noBlockCopy == 0 || isBlockFormat(info.destinationFormat))) {
        std::memcpy(destination, source, destinationBytes);
        return true;
    }
    if (const ConversionPair* pair = findRowConversion(info.sourceFormat, info.destinationFormat)) {
        for (std::size_t row = 0; row < height; ++row)
            pair->row(source + std::ptrdiff_t(row) * info.sourcePitch,
                destination + std::ptrdiff_t(row) * info.destinationPitch, info.width);
        return true;
    }
    // The pitch is counted per row of texels: at 4 bits each, a DXT1 row 64 texels wide must give
    // 32.
    const BlockPair* blocks = findBlockDecoder(info.sourceFormat, info.destinationFormat);
    // DXT1 blocks must lie one after another; the others are taken as they come.
    if (!blocks || (info.sourceFormat == TF_S3TC1 && info.sourcePitch != info.width / 2))
        return false;
    // Whatever the decoder leaves unwritten is then zero and not old memory.
    std::memset(destination, 0, destinationBytes);
    blocks->decode(source, destination, info.destinationPitch, info.destinationFormat, info.width, info.height);
    return true;
}

bool TextureConverter::isConversionSupported(TextureFormat from, TextureFormat to) {
    return findRowConversion(from, to) || findBlockDecoder(from, to);
}

}  // namespace quor::tal2::rend
