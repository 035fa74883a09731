/*
 * Loads one language of a lexicon file into a LexiconStore and answers look-ups by key from it. A
 * load first drops the old content, then reads the file whole and lets the store pick out the
 * language, so a failed load leaves the lexicon empty rather than as it was. A look-up of an
 * unknown key returns false and leaves the caller's text alone.
 */
#include "tools/admin/ExcelLexicon.h"

#include "core/Debug.h"
#include "core/SmartItf.h"
#include "io/api/GamePath.h"
#include "io/api/IStream.h"

#include <cstring>
#include <vector>

namespace quor::tal2::tool {

namespace {

// Reports a refusal of the named file (a missing language is silent: the caller tries another).
void report(const std::string& fileName, const LexiconTableResult& read) {
    switch (read.kind) {
    case LexiconTableResult::Counts:
        Debug(DebugType::Error) << "Lexicon " << fileName << " is shorter than its row and column counts";
        break;
    case LexiconTableResult::Size:
        Debug(DebugType::Error) << "Lexicon " << fileName << ": the size table of " << read.columns
                                << " columns and cells of " << read.rows << " rows do not fit in the file";
        break;
    case LexiconTableResult::CellTooLong:
        // The limit counts the terminator, so one is taken off to give the characters a cell may
        // hold.
        Debug(DebugType::Error) << "Lexicon " << fileName << ": the cell of row " << read.row << ", column "
                                << read.column << " is longer than " << read.limit - 1 << " characters";
        break;
    case LexiconTableResult::Cut:
        Debug(DebugType::Error) << "Lexicon " << fileName << " ends in row " << read.row << " of " << read.rows;
        break;
    case LexiconTableResult::Loaded:
    case LexiconTableResult::NoLanguage:
    case LexiconTableResult::StoreFull:  // reported where the block ran out
        break;
    }
}

}  // namespace

void ExcelLexicon::releaseData() {
    mStore.release();
    mLanguage.clear();
}

bool ExcelLexicon::load(const io::GamePath& fileName, const std::string& language) {
    releaseData();
    std::vector<unsigned char> bytes;
    SmartPtr<io::IStream> stream = openLexiconFile(fileName, bytes);
    // A plain pointer to the object that stream keeps alive, so stream has to outlast the store's
    // load below.
    auto* file =
        stream ? static_cast<io::INonlinearStream*>(stream->queryInterface(io::IID_INonlinearStream)) : nullptr;
    if (!file)
        return false;
    // The cells come from bytes, while the stream serves for reading the size table.
    const LexiconTableResult read = mStore.load(*file, bytes, language);
    if (read.kind != LexiconTableResult::Loaded) {
        report(fileName.str(), read);
        return false;
    }
    // Set only after success, so language() is empty after a failed load. It keeps the caller's
    // spelling, which may differ in case from the file's header.
    mLanguage = language;
    return true;
}

bool ExcelLexicon::getString(const std::string& key, std::wstring& text) const {
    const LexiconStore::Entry* entry = mStore.find(key.c_str());
    if (!entry)
        return false;
    text = LexiconStore::widen(entry->text);
    return true;
}

bool ExcelLexicon::getString(const std::string& key, std::string& text) const {
    std::wstring wide;
    if (!static_cast<const ILexicon*>(this)->getString(key, wide))
        return false;
    // Each character keeps its low 8 bits; at most 1,023 of them.
    std::string narrow;
    for (wchar_t c : wide) {
        // A unit such as 0x0100 has a low byte of 0, which would act as a terminator, so the text
        // ends before it.
        if (narrow.size() == 1023 || (c & 0xff) == 0)
            break;
        narrow += char(c & 0xff);
    }
    text = narrow;
    return true;
}

void ExcelLexicon::getUnicodes(std::wstring& characters) const {
    // One flag for each value of a 16-bit unit, so no unit can index past the end, and the result
    // comes out sorted and without duplicates.
    std::vector<bool> used(65536);
    for (int b = 0; b < kBuckets; ++b) {
        for (const LexiconStore::Entry& entry : mStore.bucket(b)) {
            for (const char* p = entry.text;; p += 2) {
                std::uint16_t unit;
                std::memcpy(&unit, p, 2);
                if (unit == 0)
                    break;
                used[unit] = true;
            }
        }
    }
    characters.clear();
    for (std::size_t c = 1; c < used.size(); ++c)
        if (used[c])
            characters += wchar_t(c);
    // The terminator is part of the string and counts in its size: an empty lexicon gives a size
    // of 1.
    characters += L'\0';
}

}  // namespace quor::tal2::tool
