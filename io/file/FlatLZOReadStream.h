#pragma once
// Reads an LZO-packed entry of a packed archive. The block table is read when the stream is made; one
// decompressed 32 KiB block is kept, and another is decompressed only when the position leaves it. Whole
// blocks a read asks for are decompressed straight into the reader's buffer.
#include "io/file/FlatReadStream.h"

#include <memory>
#include <vector>

namespace quor::tal2::io {

class FlatLZOReadStream : public FlatArchiveStream {
public:
    FlatLZOReadStream(FlatArchive* archive, const FlatArchive::File& entry, const std::string& path);

    // Stops early, returning what was copied, where no valid block covers the position.
    unsigned int read(void* buffer, unsigned int count) override;
    unsigned int write(const void* buffer, unsigned int count) override;
    IStream* clone() override;
    // The entry's uncompressed size.
    unsigned int getSize() override;

    const std::vector<FlatArchive::LZOBlockEntry>& getBlockTable() const { return mBlockTable; }

private:
    // Reads and checks the table; keeps the blocks before the first damaged one.
    void readBlockTable();
    int findBlock(unsigned int position) const;
    bool blockContains(int block, unsigned int position) const;
    // Decompresses exactly the block's bytes into target; false, with an Error record, when it cannot.
    bool decompressInto(int block, unsigned char* target);
    bool loadBlock(int block);

    std::vector<FlatArchive::LZOBlockEntry> mBlockTable;
    std::vector<std::uint64_t> mBlockStarts;
    int mCurrentBlock = -1;
    std::vector<unsigned char> mDecompressed;
    // The entry's leading stored bytes: all of them in a mapped archive, else read once into mHeadCopy;
    // blocks beyond them are read into mCompressed.
    const unsigned char* mHead = nullptr;
    std::uint32_t mHeadSize = 0;
    std::unique_ptr<unsigned char[]> mHeadCopy;
    std::vector<unsigned char> mCompressed;
    // Where the compressed bytes begin in the entry's stored data: after the count and the table.
    std::uint64_t mBlockDataStart = 0;
};

}  // namespace quor::tal2::io
