#pragma once
// The engine's vertex format: one flag per component, in vertex order. The stride of a format is the sum of
// its components' sizes.
namespace quor::tal2::rend {

enum VertexFormatFlag : unsigned int {
    VF_POSITION = 0x1,
    VF_TRANSFORMED_POSITION = 0x4,
    VF_NORMAL = 0x10,
    VF_DIFFUSE = 0x40,
    VF_SPECULAR = 0x100,
    VF_TEX0_2D = 0x400,
    VertexDif1SetTex2D = 0x441,  // position, diffuse colour, one set of 2D texture coordinates
};

// Bytes per vertex of the format; 0 for a format with a flag the engine does not know, or with no position.
constexpr unsigned int getVertexStride(unsigned int format) {
    struct Component {
        unsigned int flag, bytes;
    };
    constexpr Component kComponents[] = {
        {0x1, 12}, {0x4, 16},                                           // position, transformed position
        {0x200000, 4}, {0x400000, 8}, {0x800000, 12}, {0x1000000, 16},  // blend weights
        {0x20000000, 4},                                                // one more 32-bit value
        {0x10, 12}, {0x40, 4}, {0x100, 4},                              // normal, diffuse, specular
        {0x200, 4}, {0x400, 8}, {0x800, 12}, {0x2000000, 16},           // texture set 0
        {0x1000, 4}, {0x2000, 8}, {0x4000, 12}, {0x4000000, 16},        // set 1
        {0x8000, 4}, {0x10000, 8}, {0x20000, 12}, {0x8000000, 16},      // set 2
        {0x40000, 4}, {0x80000, 8}, {0x100000, 12}, {0x10000000, 16},   // set 3
    };
    unsigned int known = 0, stride = 0;
    for (const Component& component : kComponents)
        if (format & component.flag) {
            known |= component.flag;
            stride += component.bytes;
        }
    const bool onePosition = ((format & 0x1) != 0) != ((format & 0x4) != 0);
    return known == format && onePosition ? stride : 0;
}

static_assert(getVertexStride(0x2401) == 28 && getVertexStride(0x2451) == 44);
static_assert(
    VertexDif1SetTex2D == (VF_POSITION | VF_DIFFUSE | VF_TEX0_2D) && getVertexStride(VertexDif1SetTex2D) == 24);

}  // namespace quor::tal2::rend
