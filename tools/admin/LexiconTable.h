#pragma once
// The one reading of a lexicon file's table (counts, cells and the size table that closes the file), shared
// by the engine's lexicon and the menus' widget lexicon: the checks live here, and each reader keeps what it
// is handed of one language's column in its own store.
#include "core/SmartPtr.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::io {
class GamePath;
class INonlinearStream;
class IStream;
}  // namespace quor::tal2::io

namespace quor::tal2::tool {

// Where a reader keeps the chosen column.
class LexiconColumnSink {
public:
    // The language is column k of a table of the given column count (k may be 0: the keys' own header).
    virtual void choose(std::uint32_t column, std::uint32_t columns) = 0;
    // A row's key, then its text in the chosen column (16-bit units without the terminator); false (the
    // store is full) ends the read.
    virtual bool key(const std::string& key) = 0;
    virtual bool text(const std::vector<std::uint16_t>& units) = 0;

protected:
    ~LexiconColumnSink() = default;
};

struct LexiconTableResult {
    enum Kind {
        Loaded,
        Counts,       // shorter than its row and column counts
        Size,         // the size table, or the counts' cells, do not fit in the file
        Cut,          // the cells end in row `row`
        CellTooLong,  // the cell of row `row`, column `column`
        NoLanguage,   // no header cell names the language
        StoreFull     // the sink refused a cell
    };
    Kind kind = Loaded;
    std::uint32_t rows = 0, columns = 0, row = 0, column = 0;
    std::size_t limit = 0;  // the cell limit passed, for CellTooLong
};

// Longest cell in code units, terminator included: 16,384 bytes in memory either way.
inline constexpr std::size_t kLexiconMaxKeyUnits = 16384;
inline constexpr std::size_t kLexiconMaxTextUnits = 8192;

// The file's bytes into the sink, for the language (compared without regard to ASCII case).
LexiconTableResult readLexiconTable(const std::vector<unsigned char>& bytes, const std::string& language,
    LexiconColumnSink& sink);

// One language's column kept: keys and texts in one block sized from the file's size table (held to the
// file's size), found through 1,024 buckets by keys compared without regard to case.
class LexiconStore final : public LexiconColumnSink {
public:
    static constexpr int kBuckets = 1024;
    struct Entry {
        const char* key;   // zero-terminated, in the block
        const char* text;  // zero-terminated 16-bit units, in the block (not aligned)
    };

    // reportsFull: a text that overflows the block is logged as "Lexicon memory failure".
    explicit LexiconStore(bool reportsFull) : mReportsFull(reportsFull) {}
    LexiconStore(const LexiconStore&) = delete;
    LexiconStore& operator=(const LexiconStore&) = delete;

    // The file's table for the language; on a refusal the store is left empty.
    LexiconTableResult load(io::INonlinearStream& file, const std::vector<unsigned char>& bytes,
        const std::string& language);
    void release();
    // The first entry of the key's bucket with that key, in file order.
    const Entry* find(const char* key) const;
    const std::vector<Entry>& bucket(int index) const { return mBuckets[index]; }
    static std::wstring widen(const char* units);

    void choose(std::uint32_t column, std::uint32_t columns) override;
    bool key(const std::string& key) override;
    bool text(const std::vector<std::uint16_t>& units) override;

private:
    bool copyToBlock(const void* data, std::size_t bytes, const char*& where);

    std::vector<Entry> mBuckets[kBuckets];
    std::unique_ptr<char[]> mBlock;
    std::size_t mBlockSize = 0;
    std::size_t mBlockUsed = 0;
    io::INonlinearStream* mFile = nullptr;  // while loading
    std::size_t mFileSize = 0;
    const char* mRowKey = nullptr;
    bool mReportsFull;
};

// The bucket of a key: bytes summed (ASCII lower-cased, others as signed values), low 10 bits kept.
int calculateHash(const char* key);
// The memory size of column k of an open lexicon file with the given column count: size table entries 0
// and k added. The file position is kept. 0 when the table cannot be read.
std::uint64_t loadLexiconMemory(io::INonlinearStream& file, std::uint32_t columns, std::uint32_t column);

// The file, opened through the file manager (so that it may live in an archive) and read whole into bytes;
// null when it cannot be opened or read. The stream stays open for its size table (loadLexiconMemory).
SmartPtr<io::IStream> openLexiconFile(const io::GamePath& fileName, std::vector<unsigned char>& bytes);

}  // namespace quor::tal2::tool
