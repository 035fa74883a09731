#pragma once
// The lexicon file reader. A lexicon file is a little-endian table: row count R and column count C
// (both including the header row and the key column), R x C cells of 16-bit code units each ended by a 0
// unit, and at the end C sizes: the bytes the data cells of each column take in memory (one per unit in
// the key column, two elsewhere). Row 0 names the languages, column 0 holds the keys. Only the requested
// language is kept, in one block sized from the table. A file that ends before its last row, a cell that
// runs into the size table or past the cell limits, and a size table that does not fit are refused; a
// file of no rows, or of the header row only, loads empty.
#include "core/RefCounted.h"
#include "tools/api/ILexicon.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace quor::tal2::io {
class INonlinearStream;
}

namespace quor::tal2::tool {

class ExcelLexicon : public RefCounted<ILexicon> {
public:
    static constexpr int kBuckets = 1024;
    // Longest cell in code units, terminator included.
    static constexpr std::size_t kMaxKeyUnits = 16384;
    static constexpr std::size_t kMaxTextUnits = 8192;

    ExcelLexicon() = default;

    bool load(const io::GamePath& fileName, const std::string& language) override;
    bool getString(const std::string& key, std::wstring& text) const override;
    bool getString(const std::string& key, std::string& text) const override;
    void getUnicodes(std::wstring& characters) const override;

    // Empties the lexicon (bucket storage is kept for the next load).
    void releaseData();
    const std::string& language() const { return mLanguage; }

protected:
    ~ExcelLexicon() override = default;

private:
    struct Element {
        const char* key;   // zero-terminated, in the text block
        const char* text;  // zero-terminated 16-bit units, in the text block (not aligned)
    };
    struct Reader;
    enum class CellEnd { Complete, TooLong, FileEnded };

    // One cell into cell (without its terminator): refused when it is limit units or more long with its
    // terminator, or when the cells end first.
    static CellEnd readCell(Reader& in, std::size_t limit, std::vector<std::uint16_t>& cell);
    // The language's column of the file's bytes into the buckets and the text block; false (reported,
    // unless the language is missing) for a damaged or cut-off file.
    bool readTable(const std::string& fileName, io::INonlinearStream& file, const std::vector<unsigned char>& bytes,
        const std::string& language);
    const Element* find(const std::string& key) const;
    bool copyToBlock(const void* data, std::size_t bytes, const char*& where);

    std::vector<Element> mBuckets[kBuckets];
    std::unique_ptr<char[]> mBlock;
    std::size_t mBlockSize = 0;
    std::size_t mBlockUsed = 0;
    std::string mLanguage;
};

// The bucket of a key: bytes summed (ASCII lower-cased, others as signed values), low 10 bits kept.
int calculateHash(const char* key);
// The memory size of column k of an open lexicon file with the given column count: size table entries 0
// and k added. The file position is kept. 0 when the table cannot be read.
std::uint64_t loadLexiconMemory(io::INonlinearStream& file, std::uint32_t columns, std::uint32_t column);

}  // namespace quor::tal2::tool
