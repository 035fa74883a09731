#pragma once
// The converter's pairs: one function per pair converting one row of width texels, or decoding the blocks of
// a whole image.
#include "rend/api/TextureFormat.h"

#include <cstddef>

namespace quor::tal2::rend {

using RowConversion = void (*)(const unsigned char* source, unsigned char* destination, int width);

struct ConversionPair {
    TextureFormat from;
    TextureFormat to;
    RowConversion row;
};

// The texel pairs; null when the pair is no texel pair.
const ConversionPair* findRowConversion(TextureFormat from, TextureFormat to);

// Decodes width / 4 by height / 4 blocks (sources below 4 decode nothing) into the destination rows.
using BlockDecoder = void (*)(const unsigned char* source, unsigned char* destination, int destinationPitch,
    TextureFormat destinationFormat, int width, int height);

struct BlockPair {
    TextureFormat from;
    TextureFormat to;
    BlockDecoder decode;
};

const BlockPair* findBlockDecoder(TextureFormat from, TextureFormat to);

// The row of a pair table that converts from into to; null for none.
template <class Pair, std::size_t N>
const Pair* findPair(const Pair (&pairs)[N], TextureFormat from, TextureFormat to) {
    for (const Pair& pair : pairs)
        if (pair.from == from && pair.to == to)
            return &pair;
    return nullptr;
}

}  // namespace quor::tal2::rend
