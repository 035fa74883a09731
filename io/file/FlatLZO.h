#pragma once
// The LZO side of packed archives: the method table, the library's one-time initialisation, and
// compression into and decompression out of 32 KiB blocks. Only the archive sources include this.
#include "io/file/FlatArchive.h"

#include <lzo/lzo1x.h>

#include <vector>

namespace quor::tal2::io {

struct FlatArchive::LZOAlgorithmInfo {
    lzo_compress_t compress;
    lzo_decompress_t decompress;
    lzo_uint32_t workMemorySize;
};

// Initialises the LZO library once; false when the library refuses (a build mismatch).
bool initLZO();

// Compresses data in blocks of kFlatBlockSize; blocks get one entry each, their bytes are appended
// to compressed back to back. False, with an Error record, when the compressor fails.
bool compressBlocks(FlatArchive::LZOMethod method, const unsigned char* data, unsigned int size,
                    std::vector<FlatArchive::LZOBlockEntry>& blocks, std::vector<unsigned char>& compressed);

// Decompresses one block into a buffer of expected bytes; true when exactly expected bytes came out.
// Never reads or writes outside the two buffers.
bool decompressBlock(FlatArchive::LZOMethod method, const unsigned char* source, unsigned int sourceSize,
                     unsigned char* target, unsigned int expected);

}  // namespace quor::tal2::io
