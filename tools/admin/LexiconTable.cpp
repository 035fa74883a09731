/*
 * Reads a lexicon table and keeps the keys and one language's texts in a single memory block.
 * openLexiconFile reads the whole file, readLexiconTable walks its cells row by row and reports to
 * a sink, and LexiconStore is the sink that copies them. The order of the calls matters: choose
 * comes in the header row and allocates the block, then each row gives its key before its text.
 * Entries are pointers into that block, found through a hash of the key, and become invalid on
 * release or the next load.
 */
#include "tools/admin/LexiconTable.h"

#include "core/SmartItf.h"
#include "core/StringHelpers.h"
#include "io/api/IFileManager.h"
#include "core/Debug.h"
#include "io/api/IStream.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::tool {

namespace {

// Put together byte by byte, so neither the processor's byte order nor the alignment matters: 10
// 02 00 00 in hex gives 528.
std::uint32_t littleEndian32(const unsigned char* b) {
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

// The file's bytes, read front to back up to end: the counts and then the cells, which stop where the size
// table begins.
struct Reader {
    const std::vector<unsigned char>& bytes;
    // position never passes end, which keeps the unsigned subtractions below from wrapping; end
    // may only be lowered to a value not below position.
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

enum class CellEnd { Complete, TooLong, FileEnded };

// One cell into cell (without its terminator): refused when it is limit units or more long with its
// terminator, or when the cells end first.
CellEnd readCell(Reader& in, std::size_t limit, std::vector<std::uint16_t>& cell) {
    cell.clear();
    std::uint16_t unit = 0;
    while (in.readUnit(unit)) {
        if (unit == 0)
            return CellEnd::Complete;
        // With a limit of 4 a cell may hold 3 units: at size 2 the sum is 4 and the unit is added,
        // at size 3 it is 5 and the cell is refused.
        if (cell.size() + 2 > limit)  // with its terminator it would not fit
            return CellEnd::TooLong;
        cell.push_back(unit);
    }
    return CellEnd::FileEnded;
}

// Keeps the low 8 bits of each unit, so 0x0141 becomes 0x41.
std::string narrowText(const std::vector<std::uint16_t>& units) {
    std::string text;
    for (std::uint16_t unit : units)
        text += char(unit & 0xff);
    return text;
}

// The 32-bit number at an offset of the stream.
bool readU32At(io::INonlinearStream& file, std::int64_t offset, std::uint32_t& value) {
    unsigned char b[4];
    // seek takes an int, so the offset is checked before the cast; a negative one arises when the
    // columns claim more than the file holds.
    if (offset < 0 || offset > INT32_MAX || !file.seek(io::SEEK_ORIGIN_BEGIN, int(offset)) || file.read(b, 4) != 4)
        return false;
    value = littleEndian32(b);
    return true;
}

}  // namespace

// Adds up the bytes, with A to Z as small letters, so keys differing only in that case share a
// bucket, as find needs. The order of the letters does not count: ab and ba both give 195.
int calculateHash(const char* key) {
    int hash = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(key); *p; ++p) {
        // Bytes from 0x80 up count as negative, whatever the sign of char: 0xE4 is 228 - 256 =
        // -28.
        int value = *p < 0x80 ? (*p >= 'A' && *p <= 'Z' ? *p + ('a' - 'A') : *p) : int(*p) - 256;
        // The mask keeps the sum within 0 to 1023 also when it is negative: -28 becomes 996.
        hash = (hash + value) & 1023;
    }
    return hash;
}

// Adds the sizes of the key column and the chosen column, and puts the stream back where it was.
// Gives 0 when either number cannot be read.
std::uint64_t loadLexiconMemory(io::INonlinearStream& file, std::uint32_t columns, std::uint32_t column) {
    const unsigned int position = file.getPosition();
    // For 1,000 bytes and 3 columns the table starts at 988, and the entry of column 2 is at 996.
    const std::int64_t table = std::int64_t(file.getSize()) - 4 * std::int64_t(columns);
    std::uint32_t first = 0, entry = 0;
    bool ok = readU32At(file, table, first) && readU32At(file, table + 4 * std::int64_t(column), entry);
    file.seek(io::SEEK_ORIGIN_BEGIN, int(position));
    return ok ? std::uint64_t(first) + entry : 0;
}

LexiconTableResult LexiconStore::load(io::INonlinearStream& file, const std::vector<unsigned char>& bytes,
    const std::string& language) {
    release();
    // Needed only by choose, which readLexiconTable calls back; it is cleared afterwards because
    // the store does not own the stream.
    mFile = &file;
    mFileSize = bytes.size();
    const LexiconTableResult result = readLexiconTable(bytes, language, *this);
    mFile = nullptr;
    // A failure can come after some rows were stored, so these are dropped too.
    if (result.kind != LexiconTableResult::Loaded)
        release();
    return result;
}

void LexiconStore::release() {
    for (auto& bucket : mBuckets)
        bucket.clear();
    mBlock.reset();
    mBlockSize = mBlockUsed = 0;
    mRowKey = nullptr;
}

void LexiconStore::choose(std::uint32_t column, std::uint32_t columns) {
    // The texts in memory never take more bytes than the file: a size table claiming more (a damaged file)
    // is held to that.
    mBlockSize = std::size_t(std::min<std::uint64_t>(loadLexiconMemory(*mFile, columns, column), mFileSize));
    // For a size of 0 one byte is allocated but mBlockSize stays 0, so the first key is refused as
    // not fitting.
    mBlock.reset(new char[mBlockSize ? mBlockSize : 1]);
}

bool LexiconStore::copyToBlock(const void* data, std::size_t bytes, const char*& where) {
    // Written as a subtraction because the used part never exceeds the size, so nothing can
    // overflow.
    if (bytes > mBlockSize - mBlockUsed) {
        if (mReportsFull)
            Debug(DebugType::Error) << formatString("Lexicon memory failure %d %d", int(mBlockSize + 1),
                int(mBlockSize));
        return false;
    }
    std::memcpy(mBlock.get() + mBlockUsed, data, bytes);
    where = mBlock.get() + mBlockUsed;
    mBlockUsed += bytes;
    return true;
}

// The added 1 copies the terminator. mRowKey then points into the block, and the row's text is
// filed under it.
bool LexiconStore::key(const std::string& key) { return copyToBlock(key.c_str(), key.size() + 1, mRowKey); }

bool LexiconStore::text(const std::vector<std::uint16_t>& units) {
    // Filled with zeros, so the last two bytes are the terminator: 3 units take 8 bytes.
    std::vector<char> bytes((units.size() + 1) * 2, 0);
    std::memcpy(bytes.data(), units.data(), units.size() * 2);  // the processor's byte order
    const char* where = nullptr;
    if (!copyToBlock(bytes.data(), bytes.size(), where))
        return false;
    // A repeated key gets a second entry behind the first, and find returns the earlier one.
    if (mRowKey)
        mBuckets[calculateHash(mRowKey)].push_back({mRowKey, where});
    return true;
}

const LexiconStore::Entry* LexiconStore::find(const char* key) const {
    for (const Entry& entry : mBuckets[calculateHash(key)])
        if (equalsIgnoreCase(entry.key, key))
            return &entry;
    return nullptr;
}

std::wstring LexiconStore::widen(const char* units) {
    std::wstring text;
    for (const char* p = units;; p += 2) {
        std::uint16_t unit;
        // Copied rather than read through a pointer, since a text can start at an odd address: a
        // key of two letters before it takes 3 bytes.
        std::memcpy(&unit, p, 2);
        if (unit == 0)
            return text;
        text += wchar_t(unit);
    }
}

SmartPtr<io::IStream> openLexiconFile(const io::GamePath& fileName, std::vector<unsigned char>& bytes) {
    // Read whole: lexicons are small, and an archive's stream is best read in one piece.
    SmartPtr<io::IStream> stream(
        io::fileManager ? io::fileManager->open(fileName, io::FM_OPEN_EXISTING, io::FA_READ, 0) : nullptr);
    auto* file =
        stream ? static_cast<io::INonlinearStream*>(stream->queryInterface(io::IID_INonlinearStream)) : nullptr;
    if (!file)
        return {};
    bytes.resize(file->getSize());
    if (!file->seek(io::SEEK_ORIGIN_BEGIN, 0))
        return {};
    // A read may give fewer bytes than asked for, so it is repeated; one that gives none before
    // the end refuses the file.
    for (std::size_t filled = 0; filled < bytes.size();) {
        const unsigned int got = file->read(bytes.data() + filled, static_cast<unsigned int>(bytes.size() - filled));
        if (got == 0)
            return {};
        filled += got;
    }
    // Returned along with the bytes because the store still reads the size table from it.
    return stream;
}

LexiconTableResult readLexiconTable(const std::vector<unsigned char>& bytes, const std::string& language,
    LexiconColumnSink& sink) {
    LexiconTableResult result;
    Reader in{bytes, bytes.size()};
    if (!in.readU32(result.rows) || !in.readU32(result.columns)) {
        result.kind = LexiconTableResult::Counts;
        return result;
    }
    const std::uint32_t rows = result.rows, columns = result.columns;
    // Without rows there is no header to search, so choose is not called and no block is
    // allocated.
    if (rows == 0)
        return result;
    // The size table closes the file; the cells, each at least its terminator, lie between the counts and it.
    const std::uint64_t left = bytes.size() - in.position;
    // The first test keeps the subtraction in the second from wrapping. With 2 rows and 3 columns,
    // 12 bytes of sizes and at least 12 of cells must follow the counts.
    if (4 * std::uint64_t(columns) > left || 2 * std::uint64_t(rows) * columns > left - 4 * std::uint64_t(columns)) {
        result.kind = LexiconTableResult::Size;
        return result;
    }
    in.end = bytes.size() - 4 * std::size_t(columns);
    long chosen = -1;
    std::vector<std::uint16_t> cell;
    for (std::uint32_t r = 0; r < rows; ++r) {
        // Tested only once a second row begins, so a file with just a header loads even without
        // the language.
        if (r == 1 && chosen < 0) {
            result.kind = LexiconTableResult::NoLanguage;
            return result;
        }
        for (std::uint32_t k = 0; k < columns; ++k) {
            const bool narrow = r == 0 || k == 0;
            // Noted before the cell is read, so that a refusal names the right cell.
            result.row = r, result.column = k;
            result.limit = narrow ? kLexiconMaxKeyUnits : kLexiconMaxTextUnits;
            switch (readCell(in, result.limit, cell)) {
            case CellEnd::Complete:
                break;
            case CellEnd::TooLong:
                result.kind = LexiconTableResult::CellTooLong;
                return result;
            case CellEnd::FileEnded:
                result.kind = LexiconTableResult::Cut;
                return result;
            }
            bool kept = true;
            if (r == 0) {
                // The first matching column wins, and later ones of the same name are passed over.
                if (chosen < 0 && equalsIgnoreCase(narrowText(cell), language)) {
                    chosen = long(k);
                    sink.choose(k, columns);
                }
            } else if (k == 0) {
                kept = sink.key(narrowText(cell));
            } else if (long(k) == chosen) {
                // Cells of other languages are read only to get past them, and kept stays true for
                // them.
                kept = sink.text(cell);
            }
            if (!kept) {
                result.kind = LexiconTableResult::StoreFull;
                return result;
            }
        }
    }
    return result;
}

}  // namespace quor::tal2::tool
