/*
 * Wraps the LZO library for the archive code. compressBlocks cuts a file into blocks that are
 * compressed independently, so a reader can later unpack any one of them through decompressBlock
 * without the blocks before it. Both go through initLZO first and pick their functions from one
 * method table.
 */
#include "io/file/FlatLZO.h"

#include "core/Debug.h"

#include <algorithm>

namespace quor::tal2::io {

namespace {

// Indexed by LZOMethod, so the rows must keep the enum's order. Both compressors produce LZO1X
// data, hence the shared decompressor.
const FlatArchive::LZOAlgorithmInfo kLZOMethods[FlatArchive::LZO_METHOD_COUNT] = {
    {lzo1x_1_compress, lzo1x_decompress_safe, LZO1X_1_MEM_COMPRESS},
    {lzo1x_999_compress, lzo1x_decompress_safe, LZO1X_999_MEM_COMPRESS},
};

}  // namespace

const FlatArchive::LZOAlgorithmInfo* const FlatArchive::m_lzoAlgorithmInfo = kLZOMethods;
// Shared by all compressions, which therefore have to run one at a time.
std::vector<unsigned char> FlatArchive::m_workMemory;

bool initLZO() {
    static const bool initialised = lzo_init() == LZO_E_OK;
    if (!initialised)
        debugError() << "The LZO library could not be initialised";
    return initialised;
}

bool compressBlocks(FlatArchive::LZOMethod method, const unsigned char* data, unsigned int size,
                    std::vector<FlatArchive::LZOBlockEntry>& blocks, std::vector<unsigned char>& compressed) {
    if (!initLZO())
        return false;
    const FlatArchive::LZOAlgorithmInfo& info = FlatArchive::m_lzoAlgorithmInfo[method];
    if (FlatArchive::m_workMemory.size() < info.workMemorySize)
        FlatArchive::m_workMemory.resize(info.workMemorySize + 3);
    std::vector<unsigned char> out(lzoWorstCase(kFlatBlockSize));
    for (unsigned int start = 0; start < size; start += kFlatBlockSize) {
        // The last block may be short: 70000 bytes give blocks of 32768, 32768 and 4464.
        unsigned int length = std::min(kFlatBlockSize, size - start);
        // Holds the buffer's capacity going in and the compressed length coming out, so it is set
        // anew for each block.
        lzo_uint outLength = out.size();
        int result = info.compress(data + start, length, out.data(), &outLength, FlatArchive::m_workMemory.data());
        if (result != LZO_E_OK) {
            debugError() << "LZO compression failed: " << result;
            return false;
        }
        FlatArchive::LZOBlockEntry block;
        block.compressedSize = static_cast<std::uint32_t>(outLength);
        block.uncompressedSize = length;
        // Offsets count from the first compressed byte, not from the start of the entry.
        block.offset = static_cast<std::uint32_t>(compressed.size());
        blocks.push_back(block);
        compressed.insert(compressed.end(), out.begin(), out.begin() + static_cast<std::ptrdiff_t>(outLength));
    }
    return true;
}

bool decompressBlock(FlatArchive::LZOMethod method, const unsigned char* source, unsigned int sourceSize,
                     unsigned char* target, unsigned int expected) {
    if (!initLZO())
        return false;
    lzo_uint outLength = expected;
    int result = FlatArchive::m_lzoAlgorithmInfo[method].decompress(source, sourceSize, target, &outLength, nullptr);
    // A block that unpacks cleanly but comes out short is refused too.
    return result == LZO_E_OK && outLength == expected;
}

}  // namespace quor::tal2::io
