#pragma once
// The engine's vertex format as the blocks read it: the device layout (a flexible-vertex-format code and the
// bytes per vertex) and the memory blocks' stride. Elements follow one another without gaps in the order
// position, weights, extra element, normal, colours, texture sets 0 to 3; of several size bits of one
// texture set the smallest counts.
namespace quor::tal2::rend {

struct NATIVEVERTEXINFO {
    unsigned int nativeFormat = 0;
    unsigned int nativeStride = 0;
    unsigned int engineStride = 0;
};

namespace vertexformat {

inline constexpr unsigned int kExtraElement = 0x20000000;
// Bits with no device element: a format holding one cannot reach a device buffer as it is.
inline constexpr unsigned int kNonNative = 0x2 | 0x8;

struct Element {
    unsigned int flag, bytes, native;
};

inline constexpr Element kElements[] = {
    {0x1, 12, 0x002}, {0x4, 16, 0x004},                                                         // positions
    {0x200000, 4, 0x006}, {0x400000, 8, 0x008}, {0x800000, 12, 0x00A}, {0x1000000, 16, 0x00C},  // weights
    {kExtraElement, 4, 0x004}, {0x10, 12, 0x010}, {0x40, 4, 0x040}, {0x100, 4, 0x080},  // normal, diffuse, specular
};

// Size bits of texture set k for 1 to 4 floats.
inline constexpr unsigned int kTextureSets[4][4] = {
    {0x200, 0x400, 0x800, 0x2000000},
    {0x1000, 0x2000, 0x4000, 0x4000000},
    {0x8000, 0x10000, 0x20000, 0x8000000},
    {0x40000, 0x80000, 0x100000, 0x10000000},
};

// The number of floats of texture set k (smallest present size), 0 when the set is absent.
constexpr unsigned int textureFloats(unsigned int format, unsigned int set) {
    for (unsigned int floats = 1; floats <= 4; ++floats)
        if (format & kTextureSets[set][floats - 1])
            return floats;
    return 0;
}

// The size code of a texture set of that many floats (2 floats is code 0).
constexpr unsigned int textureSizeCode(unsigned int floats, unsigned int set) {
    constexpr unsigned int kCodes[5] = {0, 3, 0, 1, 2};
    return kCodes[floats] << (set * 2 + 16);
}

}  // namespace vertexformat

constexpr NATIVEVERTEXINFO nativeVertexInfo(unsigned int format) {
    NATIVEVERTEXINFO info;
    for (const vertexformat::Element& element : vertexformat::kElements)
        if (format & element.flag) {
            info.nativeFormat |= element.native;
            info.nativeStride += element.bytes;
        }
    unsigned int sets = 0;
    for (unsigned int set = 0; set < 4; ++set)
        if (const unsigned int floats = vertexformat::textureFloats(format, set)) {
            ++sets;
            info.nativeFormat |= vertexformat::textureSizeCode(floats, set);
            info.nativeStride += floats * 4;
        }
    info.nativeFormat |= sets * 0x100;
    info.engineStride = info.nativeStride;
    return info;
}

constexpr bool isEngineFormatCompatible(unsigned int format) { return (format & vertexformat::kNonNative) == 0; }

// The memory blocks' stride: the device rule, but the extra element takes 16 bytes there.
constexpr unsigned int memoryVertexStride(unsigned int format) {
    return nativeVertexInfo(format).engineStride + ((format & vertexformat::kExtraElement) ? 12 : 0);
}

}  // namespace quor::tal2::rend
