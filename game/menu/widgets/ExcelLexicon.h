#pragma once
// The menus' own lexicon: one language column of a lexicon file in one block, found through 1,024 buckets by
// keys compared without regard to case. It reads the table through the engine's one reader and its checks
// (tools/admin/LexiconTable.h), but a refusal is silent: the locale just keeps its other lexicons.
#include "tools/admin/LexiconTable.h"

#include <cstdint>
#include <string>

namespace quor::tal2::io {
class GamePath;
class INonlinearStream;
}  // namespace quor::tal2::io

namespace quor::vyne {

class ExcelLexicon {
public:
    static constexpr int kBuckets = tal2::tool::LexiconStore::kBuckets;

    ExcelLexicon() = default;
    ExcelLexicon(const ExcelLexicon&) = delete;
    ExcelLexicon& operator=(const ExcelLexicon&) = delete;

    bool load(const tal2::io::GamePath& fileName, const std::string& language);
    // The first entry of the key's bucket whose key matches; text is left alone without one.
    bool getString(const char* key, std::wstring& text) const;
    void releaseData();
    const std::string& language() const { return mLanguage; }

private:
    tal2::tool::LexiconStore mStore{false};
    std::string mLanguage;
};

// The key's bucket, 0 to 1023 (the engine lexicon's hash).
int calculateHash(const char* key);
// Size table entries 0 and column of an open lexicon file; the reading position is kept.
std::uint64_t loadLexiconMemory(tal2::io::INonlinearStream& file, std::uint32_t columns, std::uint32_t column);

}  // namespace quor::vyne
