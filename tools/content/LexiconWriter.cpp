/*
 * Serialises a table of text cells: row and column counts, the zero-terminated cells row by row,
 * then one size per column. The sizes are summed while the cells are written.
 */
#include "tools/content/LexiconWriter.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {

void putU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xff);
}

void putUnit(std::string& out, char16_t unit) {
    out += char(unit & 0xff);
    out += char((unit >> 8) & 0xff);
}

}  // namespace

LexiconWriter::Row LexiconWriter::row(std::initializer_list<std::string> cells) {
    Row r;
    for (const std::string& cell : cells) {
        std::u16string units;
        // Reading the bytes as unsigned keeps those from 0x80 up from being sign-extended to
        // 0xFFxx.
        for (unsigned char c : cell)
            units += char16_t(c);
        r.push_back(units);
    }
    return r;
}

std::string LexiconWriter::bytes(std::optional<std::pair<std::size_t, std::uint32_t>> sizeOverride) const {
    std::size_t columns = 0;
    for (const Row& r : mRows)
        columns = std::max(columns, r.size());
    std::string out;
    putU32(out, std::uint32_t(mRows.size()));
    putU32(out, std::uint32_t(columns));
    std::vector<std::uint32_t> sizes(columns, 0);
    for (std::size_t r = 0; r < mRows.size(); ++r) {
        // Short rows are padded with empty cells to the width of the longest.
        for (std::size_t k = 0; k < columns; ++k) {
            std::u16string cell = k < mRows[r].size() ? mRows[r][k] : std::u16string();
            for (char16_t unit : cell)
                putUnit(out, unit);
            putUnit(out, 0);
            // Row 0 is not counted. Column 0 counts units and the others bytes, both with the
            // terminator: "ab" adds 3 as a key, 6 elsewhere.
            if (r > 0)
                sizes[k] += std::uint32_t((cell.size() + 1) * (k == 0 ? 1 : 2));
        }
    }
    // An override for a column beyond the table is ignored.
    if (sizeOverride && sizeOverride->first < columns)
        sizes[sizeOverride->first] = sizeOverride->second;
    for (std::uint32_t size : sizes)
        putU32(out, size);
    return out;
}

}  // namespace quor::tal2::tool
