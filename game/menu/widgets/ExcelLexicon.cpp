/*
 * Loads one language column of a lexicon file into a LexiconStore and answers key lookups from it
 * as wide strings.
 */
#include "game/menu/widgets/ExcelLexicon.h"

#include "core/SmartItf.h"
#include "io/api/IStream.h"

#include <vector>

namespace quor::vyne {

int calculateHash(const char* key) { return tal2::tool::calculateHash(key); }

std::uint64_t loadLexiconMemory(tal2::io::INonlinearStream& file, std::uint32_t columns, std::uint32_t column) {
    return tal2::tool::loadLexiconMemory(file, columns, column);
}

void ExcelLexicon::releaseData() {
    mStore.release();
    mLanguage.clear();
}

bool ExcelLexicon::load(const tal2::io::GamePath& fileName, const std::string& language) {
    releaseData();
    // Declared before the stream, so it is destroyed after it.
    std::vector<unsigned char> bytes;
    tal2::SmartPtr<tal2::io::IStream> stream = tal2::tool::openLexiconFile(fileName, bytes);
    auto* file = stream
                     ? static_cast<tal2::io::INonlinearStream*>(stream->queryInterface(tal2::io::IID_INonlinearStream))
                     : nullptr;
    // The old data is already released here, so a failed load does not bring the former language
    // back: language() stays empty until a table has loaded.
    if (!file || mStore.load(*file, bytes, language).kind != tal2::tool::LexiconTableResult::Loaded)
        return false;
    mLanguage = language;
    return true;
}

bool ExcelLexicon::getString(const char* key, std::wstring& text) const {
    const tal2::tool::LexiconStore::Entry* entry = mStore.find(key);
    if (!entry)
        return false;
    text = tal2::tool::LexiconStore::widen(entry->text);
    return true;
}

}  // namespace quor::vyne
