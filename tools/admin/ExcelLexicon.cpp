#include "tools/admin/ExcelLexicon.h"

#include "core/Debug.h"
#include "core/SmartItf.h"
#include "core/StringHelpers.h"
#include "io/api/IFileManager.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::tool {

namespace {

std::uint32_t littleEndian32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

// The 32-bit number at an offset of the stream.
bool readU32At(io::INonlinearStream& file, std::int64_t offset, std::uint32_t& value) {
    unsigned char b[4];
    if (offset < 0 || offset > INT32_MAX || !file.seek(io::SEEK_ORIGIN_BEGIN, int(offset)) || file.read(b, 4) != 4)
        return false;
    value = littleEndian32(b);
    return true;
}

// The whole file from its start; false when it could not all be read.
bool readAll(io::INonlinearStream& file, std::vector<unsigned char>& bytes) {
    bytes.resize(file.getSize());
    if (!file.seek(io::SEEK_ORIGIN_BEGIN, 0))
        return false;
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        unsigned int got = file.read(bytes.data() + filled, static_cast<unsigned int>(bytes.size() - filled));
        if (got == 0)
            return false;
        filled += got;
    }
    return true;
}

std::string narrowText(const std::vector<std::uint16_t>& units) {
    std::string text;
    for (std::uint16_t unit : units)
        text += char(unit & 0xff);
    return text;
}

}  // namespace

// The file's bytes, read front to back up to end: the counts and then the cells, which stop where the
// size table begins.
struct ExcelLexicon::Reader {
    const std::vector<unsigned char>& bytes;
    std::size_t end;
    std::size_t position = 0;

    bool readU32(std::uint32_t& value) {
        if (end - position < 4)
            return false;
        value = littleEndian32(bytes.data() + position);
        position += 4;
        return true;
    }
    bool readUnit(std::uint16_t& unit) {
        if (end - position < 2)
            return false;
        unit = std::uint16_t(bytes[position] | bytes[position + 1] << 8);
        position += 2;
        return true;
    }
};

int calculateHash(const char* key) {
    int hash = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p; ++p) {
        int value = *p < 0x80 ? (*p >= 'A' && *p <= 'Z' ? *p + ('a' - 'A') : *p) : int(*p) - 256;
        hash = (hash + value) & 1023;
    }
    return hash;
}

std::uint64_t loadLexiconMemory(io::INonlinearStream& file, std::uint32_t columns, std::uint32_t column) {
    const unsigned int position = file.getPosition();
    const std::int64_t table = std::int64_t(file.getSize()) - 4 * std::int64_t(columns);
    std::uint32_t first = 0, entry = 0;
    bool ok = readU32At(file, table, first) && readU32At(file, table + 4 * std::int64_t(column), entry);
    file.seek(io::SEEK_ORIGIN_BEGIN, int(position));
    return ok ? std::uint64_t(first) + entry : 0;
}

void ExcelLexicon::releaseData() {
    for (auto& bucket : mBuckets)
        bucket.clear();
    mLanguage.clear();
    mBlock.reset();
    mBlockSize = mBlockUsed = 0;
}

bool ExcelLexicon::copyToBlock(const void* data, std::size_t bytes, const char*& where) {
    if (bytes > mBlockSize - mBlockUsed) {
        Debug(DebugType::Error) << formatString("Lexicon memory failure %d %d", int(mBlockSize + 1), int(mBlockSize));
        return false;
    }
    std::memcpy(mBlock.get() + mBlockUsed, data, bytes);
    where = mBlock.get() + mBlockUsed;
    mBlockUsed += bytes;
    return true;
}

bool ExcelLexicon::load(const io::GamePath& fileName, const std::string& language) {
    releaseData();
    // Through the file manager, so that a lexicon may live in an archive. Read whole: lexicons are
    // small, and an archive's stream is best read in one piece.
    SmartPtr<io::IStream> stream(io::fileManager ? io::fileManager->open(fileName, io::FM_OPEN_EXISTING, io::FA_READ, 0)
                                                 : nullptr);
    auto* file = stream ? static_cast<io::INonlinearStream*>(stream->queryInterface(io::IID_INonlinearStream)) : nullptr;
    std::vector<unsigned char> bytes;
    if (!file || !readAll(*file, bytes))
        return false;
    if (!readTable(fileName.str(), *file, bytes, language)) {
        releaseData();
        return false;
    }
    mLanguage = language;
    return true;
}

ExcelLexicon::CellEnd ExcelLexicon::readCell(Reader& in, std::size_t limit, std::vector<std::uint16_t>& cell) {
    cell.clear();
    std::uint16_t unit = 0;
    while (in.readUnit(unit)) {
        if (unit == 0)
            return CellEnd::Complete;
        if (cell.size() + 2 > limit)  // with its terminator it would not fit
            return CellEnd::TooLong;
        cell.push_back(unit);
    }
    return CellEnd::FileEnded;
}

bool ExcelLexicon::readTable(const std::string& fileName, io::INonlinearStream& file,
    const std::vector<unsigned char>& bytes, const std::string& language) {
    Reader in{bytes, bytes.size()};
    std::uint32_t rows = 0, columns = 0;
    if (!in.readU32(rows) || !in.readU32(columns)) {
        Debug(DebugType::Error) << "Lexicon " << fileName << " is shorter than its row and column counts";
        return false;
    }
    if (rows == 0)
        return true;
    // The size table closes the file; the cells lie between the counts and it.
    if (4 * std::uint64_t(columns) > bytes.size() - in.position) {
        Debug(DebugType::Error) << "Lexicon " << fileName << ": the size table of " << columns
                                << " columns does not fit in the file";
        return false;
    }
    in.end = bytes.size() - 4 * std::size_t(columns);
    long languageColumn = -1;
    std::vector<std::uint16_t> cell;
    for (std::uint32_t r = 0; r < rows; ++r) {
        if (r == 1 && languageColumn < 0)
            return false;  // the language is not in the file
        const char* key = nullptr;
        for (std::uint32_t k = 0; k < columns; ++k) {
            const bool narrow = r == 0 || k == 0;
            switch (readCell(in, narrow ? kMaxKeyUnits : kMaxTextUnits, cell)) {
            case CellEnd::Complete:
                break;
            case CellEnd::TooLong:
                Debug(DebugType::Error) << "Lexicon " << fileName << ": the cell of row " << r << ", column " << k
                                        << " is longer than " << (narrow ? kMaxKeyUnits : kMaxTextUnits) - 1
                                        << " characters";
                return false;
            case CellEnd::FileEnded:
                Debug(DebugType::Error) << "Lexicon " << fileName << " ends in row " << r << " of " << rows;
                return false;
            }
            if (r == 0) {
                if (languageColumn < 0 && equalsIgnoreCase(narrowText(cell), language)) {
                    languageColumn = long(k);
                    // The texts in memory never take more bytes than the file: a size table claiming
                    // more (a damaged file) is held to that.
                    mBlockSize = std::size_t(std::min<std::uint64_t>(loadLexiconMemory(file, columns, k), bytes.size()));
                    mBlock.reset(new char[mBlockSize ? mBlockSize : 1]);
                }
            } else if (k == 0) {
                std::string text = narrowText(cell);
                if (!copyToBlock(text.c_str(), text.size() + 1, key))
                    return false;
            } else if (long(k) == languageColumn) {
                cell.push_back(0);
                std::vector<char> units(cell.size() * 2);
                std::memcpy(units.data(), cell.data(), units.size());  // the processor's byte order
                const char* text = nullptr;
                if (!copyToBlock(units.data(), units.size(), text))
                    return false;
                if (key)
                    mBuckets[calculateHash(key)].push_back({key, text});
            }
        }
    }
    return true;
}

const ExcelLexicon::Element* ExcelLexicon::find(const std::string& key) const {
    for (const Element& element : mBuckets[calculateHash(key.c_str())])
        if (equalsIgnoreCase(element.key, key))
            return &element;
    return nullptr;
}

bool ExcelLexicon::getString(const std::string& key, std::wstring& text) const {
    const Element* element = find(key);
    if (!element)
        return false;
    text.clear();
    for (const char* p = element->text;; p += 2) {
        std::uint16_t unit;
        std::memcpy(&unit, p, 2);
        if (unit == 0)
            break;
        text += wchar_t(unit);
    }
    return true;
}

bool ExcelLexicon::getString(const std::string& key, std::string& text) const {
    std::wstring wide;
    if (!static_cast<const ILexicon*>(this)->getString(key, wide))
        return false;
    // Each character keeps its low 8 bits; at most 1,023 of them.
    std::string narrow;
    for (wchar_t c : wide) {
        if (narrow.size() == 1023 || (c & 0xff) == 0)
            break;
        narrow += char(c & 0xff);
    }
    text = narrow;
    return true;
}

void ExcelLexicon::getUnicodes(std::wstring& characters) const {
    std::vector<bool> used(65536);
    for (const auto& bucket : mBuckets) {
        for (const Element& element : bucket) {
            for (const char* p = element.text;; p += 2) {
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
    characters += L'\0';
}

}  // namespace quor::tal2::tool
