#include "tools/admin/ExcelLexicon.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::tool {

namespace {

bool readU32(std::FILE* file, std::uint32_t& value) {
    unsigned char b[4];
    if (std::fread(b, 1, 4, file) != 4)
        return false;
    value = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    return true;
}

bool readUnit(std::FILE* file, std::uint16_t& unit) {
    int lo = std::fgetc(file);
    int hi = lo == EOF ? EOF : std::fgetc(file);
    if (hi == EOF)
        return false;
    unit = std::uint16_t(lo | hi << 8);
    return true;
}

bool atEnd(std::FILE* file) {
    int c = std::fgetc(file);
    if (c == EOF)
        return true;
    std::ungetc(c, file);
    return false;
}

std::uint64_t fileSize(std::FILE* file) {
    long position = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    long size = std::ftell(file);
    std::fseek(file, position, SEEK_SET);
    return size > 0 ? std::uint64_t(size) : 0;
}

std::string narrowText(const std::vector<std::uint16_t>& units) {
    std::string text;
    for (std::uint16_t unit : units)
        text += char(unit & 0xff);
    return text;
}

}  // namespace

int calculateHash(const char* key) {
    int hash = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p; ++p) {
        int value = *p < 0x80 ? (*p >= 'A' && *p <= 'Z' ? *p + ('a' - 'A') : *p) : int(*p) - 256;
        hash = (hash + value) & 1023;
    }
    return hash;
}

std::uint64_t loadLexiconMemory(std::FILE* file, std::uint32_t columns, std::uint32_t column) {
    long position = std::ftell(file);
    std::uint32_t first = 0, entry = 0;
    long table = -4L * long(columns);
    bool ok = std::fseek(file, table, SEEK_END) == 0 && readU32(file, first) &&
              std::fseek(file, table + 4L * long(column), SEEK_END) == 0 && readU32(file, entry);
    std::fseek(file, position, SEEK_SET);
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

bool ExcelLexicon::load(const std::string& fileName, const std::string& language) {
    releaseData();
    std::FILE* file = std::fopen(fileName.c_str(), "rb");
    if (!file)
        return false;
    const std::uint64_t size = fileSize(file);
    std::uint32_t rows = 0, columns = 0;
    if (!readU32(file, rows) || !readU32(file, columns))
        rows = 0;  // nothing to read
    long languageColumn = -1;
    bool failed = false, ended = false;
    std::vector<std::uint16_t> cell;
    for (std::uint32_t r = 0; r < rows && !failed && !ended; ++r) {
        if (r == 1 && languageColumn < 0) {
            failed = true;  // the language is not in the file
            break;
        }
        if (atEnd(file))
            break;
        const char* key = nullptr;
        for (std::uint32_t k = 0; k < columns && !failed; ++k) {
            bool narrow = r == 0 || k == 0;
            std::size_t limit = narrow ? kMaxKeyUnits : kMaxTextUnits;
            cell.clear();
            std::uint16_t unit = 0;
            bool terminated = false;
            while (readUnit(file, unit)) {
                if (unit == 0) {
                    terminated = true;
                    break;
                }
                cell.push_back(unit);
                if (cell.size() + 1 > limit)
                    break;
            }
            if (cell.size() + 1 > limit) {
                Debug(DebugType::Error) << "Lexicon " << fileName << ": a cell in row " << r << " is longer than "
                                        << limit << " characters";
                failed = true;
                break;
            }
            if (!terminated) {
                ended = true;  // the file ends early: keep what is complete
                break;
            }
            if (r == 0) {
                if (languageColumn < 0 && equalsIgnoreCase(narrowText(cell), language)) {
                    languageColumn = long(k);
                    // The texts in memory never take more bytes than the file: a size table claiming
                    // more (a damaged or cut-off file) is held to that.
                    mBlockSize = std::size_t(std::min(loadLexiconMemory(file, columns, k), size));
                    mBlock.reset(new char[mBlockSize ? mBlockSize : 1]);
                }
            } else if (k == 0) {
                std::string text = narrowText(cell);
                failed = !copyToBlock(text.c_str(), text.size() + 1, key);
            } else if (long(k) == languageColumn) {
                cell.push_back(0);
                const char* text = nullptr;
                std::vector<char> bytes(cell.size() * 2);
                std::memcpy(bytes.data(), cell.data(), bytes.size());  // the processor's byte order
                failed = !copyToBlock(bytes.data(), bytes.size(), text);
                if (!failed && key)
                    mBuckets[calculateHash(key)].push_back({key, text});
            }
        }
    }
    std::fclose(file);
    if (failed) {
        releaseData();
        return false;
    }
    mLanguage = language;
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
