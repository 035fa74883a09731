#pragma once
// The lexicon file reader. A lexicon file is a little-endian table: row count R and column count C
// (both including the header row and the key column), R x C cells of 16-bit code units each ended by a 0
// unit, and at the end C sizes: the bytes the data cells of each column take in memory (one per unit in
// the key column, two elsewhere). Row 0 names the languages, column 0 holds the keys. Only the requested
// language is kept, in one block sized from the table. A file that ends before its last row, a cell that
// runs into the size table or past the cell limits, and a size table that does not fit are refused; a
// file of no rows, or of the header row only, loads empty.
#include "core/RefCounted.h"
#include "tools/admin/LexiconTable.h"
#include "tools/api/ILexicon.h"

#include <cstdint>
#include <string>

namespace quor::tal2::tool {

class ExcelLexicon : public RefCounted<ILexicon> {
public:
    static constexpr int kBuckets = LexiconStore::kBuckets;
    // Longest cell in code units, terminator included.
    static constexpr std::size_t kMaxKeyUnits = kLexiconMaxKeyUnits;
    static constexpr std::size_t kMaxTextUnits = kLexiconMaxTextUnits;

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
    LexiconStore mStore{true};
    std::string mLanguage;
};

}  // namespace quor::tal2::tool
