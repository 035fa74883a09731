/*
 * Loads and saves volume and cube textures as raw texels: kind and format, then the sizes, then
 * the levels from the largest down, for a cube face after face. Each level sits in a block half as
 * long as the one before, although its texels may need less, and the rest is fill. Reading and
 * writing both take these lengths from volumeBlock, which keeps them in step; a change there
 * changes the file layout. load fills a texture that already has the file's kind and sizes, which
 * getInfo reports.
 */
#include "rend/texture/TextureHandlerRTX.h"

#include "io/api/IStream.h"
#include "rend/api/ITextureCube.h"
#include "rend/texture/FileTexels.h"
#include "rend/texture/TextureInfoRecords.h"

#include <algorithm>
#include <vector>

namespace quor::tal2::rend {

namespace {

std::uint64_t rtxSide(std::uint32_t size, unsigned int level) {
    return std::max<std::uint32_t>(1, level >= 32 ? 0 : size >> level);
}

// A block's bytes, and the bytes of the level at its start.
struct RtxBlock {
    std::uint64_t block, level;
};

// An 8 x 8 x 8 volume of 32-bit texels has 2048 bytes at level 0. The block of level 1 is 1024
// bytes, of which 4 x 4 x 4 texels use 256. The minimum matters for long thin sizes: 4 x 1 x 1 at
// 8 bits has a block of 0 bytes at level 3, though one texel is left there.
RtxBlock volumeBlock(TextureFormat format, std::uint32_t w, std::uint32_t h, std::uint32_t d, unsigned int level) {
    const unsigned int bits = getBitSize(format);
    const std::uint64_t level0 = std::uint64_t(w) * h * d * bits / 8;
    const std::uint64_t block = level >= 64 ? 0 : level0 >> level;
    return {block, std::min(block, rtxSide(w, level) * rtxSide(h, level) * rtxSide(d, level) * bits / 8)};
}

// A face is a volume of depth 1: with an edge of 4 and 32 bits, level 1 has a block of 32 bytes,
// 16 of them texels.
RtxBlock faceBlock(TextureFormat format, std::uint32_t edge, unsigned int level) {
    return volumeBlock(format, edge, edge, 1, level);
}

// Reads a block into a locked level: the level's bytes, then the fill passed over.
bool readRtxBlock(io::IStream* stream, unsigned char* bits, const RtxBlock& block, TextureFormat format) {
    // The level's bytes never exceed the block's, so this difference cannot wrap below 0.
    if (!filetexels::readExact(stream, bits, block.level) || !filetexels::skipBytes(stream, block.block - block.level))
        return false;
    filetexels::toHost(bits, block.level, getBitSize(format) / 8);
    return true;
}

bool writeRtxBlock(io::IStream* stream, const unsigned char* bits, const RtxBlock& block, TextureFormat format) {
    // A copy is put into file order so that the locked texels stay as they are; the zeros after
    // them become the fill.
    std::vector<unsigned char> out(block.block, 0);
    std::copy(bits, bits + block.level, out.begin());
    filetexels::toFile(out.data(), block.level, getBitSize(format) / 8);
    return filetexels::writeExact(stream, out.data(), out.size());
}

bool readRtxSizes(io::IStream* stream, std::uint32_t* values, unsigned int count) {
    for (unsigned int i = 0; i < count; ++i)
        if (!filetexels::readU32(stream, values[i]))
            return false;
    return true;
}

// Raw texels of a format with whole bytes per texel; block formats have no raw layout here.
bool isRawFormat(std::uint32_t format) {
    // The value comes straight from the file. One without a table row has 0 bits and fails here,
    // after getBitSize has logged it.
    return getBitSize(TextureFormat(format)) >= 8 && !isBlockFormat(TextureFormat(format));
}

}  // namespace

ITextureInfo* TextureHandlerRTX::getInfo(io::IStream* stream) {
    clearRefusal();
    std::uint32_t head[2];
    if (!stream || !readRtxSizes(stream, head, 2) || !isRawFormat(head[1])) {
        refuse("it ends before its kind and format, or its format is not one of raw texels");
        return nullptr;
    }
    const auto format = TextureFormat(head[1]);
    std::uint32_t sizes[4];
    // A volume stores width, height, depth and level count, a cube only edge and level count, so
    // the kind must be known before the sizes are read.
    if (head[0] == IID_ITexture3D && readRtxSizes(stream, sizes, 4))
        return new Texture3DInfo(format, sizes[3], sizes[0], sizes[1], sizes[2]);
    if (head[0] == IID_ITextureCube && readRtxSizes(stream, sizes, 2))
        return new TextureCubeInfo(format, sizes[1], sizes[0]);
    refuse("it is neither a volume nor a cube texture file");
    return nullptr;
}

bool TextureHandlerRTX::load(io::IStream* stream, ITexture* texture) {
    std::uint32_t head[2];
    if (!texture || !stream || !readRtxSizes(stream, head, 2) || !isRawFormat(head[1]))
        return false;
    // The stored kind must match before any sizes are read, since it decides how many there are.
    if (head[0] != texture->getType())
        return false;
    if (auto* volume = static_cast<ITexture3D*>(texture->queryInterface(IID_ITexture3D)))
        return loadVolume(stream, TextureFormat(head[1]), volume);
    if (auto* cube = static_cast<ITextureCube*>(texture->queryInterface(IID_ITextureCube)))
        return loadCube(stream, TextureFormat(head[1]), cube);
    return false;
}

bool TextureHandlerRTX::loadVolume(io::IStream* stream, TextureFormat format, ITexture3D* texture) {
    std::uint32_t sizes[4];
    // Sizes that differ from the texture's would read past its levels.
    if (!readRtxSizes(stream, sizes, 4) || sizes[0] != texture->getWidth() || sizes[1] != texture->getHeight() ||
        sizes[2] != texture->getDepth() || sizes[3] > texture->getNumLods())
        return false;
    // A file may hold fewer levels than the texture; the levels beyond them are left as they were.
    for (unsigned int level = 0; level < sizes[3]; ++level) {
        TEX3DDATA data;
        if (!texture->lock(nullptr, format, level, data, TLM_READWRITE))
            return false;
        const bool read = readRtxBlock(stream, static_cast<unsigned char*>(data.bits),
            volumeBlock(format, sizes[0], sizes[1], sizes[2], level), format);
        // The unlock stands first because || stops at the first true operand: the other way round,
        // a failed read would leave the level locked.
        if (!texture->unlock(level) || !read)
            return false;
    }
    return true;
}

bool TextureHandlerRTX::loadCube(io::IStream* stream, TextureFormat format, ITextureCube* texture) {
    std::uint32_t sizes[2];
    // The edge must match exactly, as the block lengths follow from it.
    if (!readRtxSizes(stream, sizes, 2) || sizes[0] != texture->getEdgeLength() || sizes[1] > texture->getNumLods())
        return false;
    for (unsigned int f = 0; f < 6; ++f) {
        ITexture2D* face = texture->getFace(CubeMapFace(f));
        if (!face)
            return false;
        for (unsigned int level = 0; level < sizes[1]; ++level) {
            TEX2DDATA data;
            if (!face->lock(nullptr, format, level, data, TLM_READWRITE))
                return false;
            const bool read = readRtxBlock(stream, static_cast<unsigned char*>(data.bits),
                faceBlock(format, sizes[0], level), format);
            if (!face->unlock(level) || !read)
                return false;
        }
        // A single stored level is enough: the face's other levels are made from it, once it is
        // unlocked.
        if (sizes[1] == 1 && texture->getNumLods() > 1)
            generateMipmaps(face);
    }
    return true;
}

// Kind and format are written before the kind is looked into, so a texture that is neither volume
// nor cube gives false with 8 bytes already in the stream.
bool TextureHandlerRTX::save(io::IStream* stream, ITexture* texture) {
    if (!texture || !stream || !filetexels::writeU32(stream, texture->getType()) ||
        !filetexels::writeU32(stream, texture->getFormat()))
        return false;
    if (auto* volume = static_cast<ITexture3D*>(texture->queryInterface(IID_ITexture3D)))
        return saveVolume(stream, volume);
    if (auto* cube = static_cast<ITextureCube*>(texture->queryInterface(IID_ITextureCube)))
        return saveCube(stream, cube);
    return false;
}

bool TextureHandlerRTX::saveVolume(io::IStream* stream, ITexture3D* texture) {
    const TextureFormat format = texture->getFormat();
    const std::uint32_t w = texture->getWidth(), h = texture->getHeight(), d = texture->getDepth();
    const std::uint32_t levels = texture->getNumLods();
    // This order is the one in which loadVolume and getInfo read the sizes back.
    for (std::uint32_t value : {w, h, d, levels})
        if (!filetexels::writeU32(stream, value))
            return false;
    for (unsigned int level = 0; level < levels; ++level) {
        TEX3DDATA data;
        if (!texture->lock(nullptr, format, level, data, TLM_READWRITE))
            return false;
        const bool written = writeRtxBlock(stream, static_cast<const unsigned char*>(data.bits),
            volumeBlock(format, w, h, d, level), format);
        // Unlocks even after a failed write, as in loadVolume.
        if (!texture->unlock(level) || !written)
            return false;
    }
    return true;
}

bool TextureHandlerRTX::saveCube(io::IStream* stream, ITextureCube* texture) {
    const TextureFormat format = texture->getFormat();
    const std::uint32_t edge = texture->getEdgeLength(), levels = texture->getNumLods();
    if (!filetexels::writeU32(stream, edge) || !filetexels::writeU32(stream, levels))
        return false;
    // All levels of one face are written before the next face begins, which is the order loadCube
    // reads them in.
    for (unsigned int f = 0; f < 6; ++f) {
        ITexture2D* face = texture->getFace(CubeMapFace(f));
        if (!face)
            return false;
        for (unsigned int level = 0; level < levels; ++level) {
            TEX2DDATA data;
            // Locked for reading only, since writeRtxBlock changes its own copy.
            if (!face->lock(nullptr, format, level, data, TLM_READONLY))
                return false;
            const bool written = writeRtxBlock(stream, static_cast<const unsigned char*>(data.bits),
                faceBlock(format, edge, level), format);
            if (!face->unlock(level) || !written)
                return false;
        }
    }
    return true;
}

}  // namespace quor::tal2::rend
