/*
 * Paints text, fills and line frames into one grid of cells, and decodes, encodes and wraps UTF-8
 * text. The painting methods end in put, which adds the origin and drops what lies outside the
 * clip or the grid, so text, fill and frame check no bounds themselves. Reading with at uses plain
 * grid coordinates, with neither origin nor clip.
 */
#include "platform/host/tui/Canvas.h"

#include <algorithm>
#include <string>

namespace tarvos::host::tui {

// Negative sizes give an empty grid. The cells are sized from mRows and mColumns, which works
// because the class declares those two before mCells.
Canvas::Canvas(int rows, int columns)
    : mRows(std::max(rows, 0)), mColumns(std::max(columns, 0)),
      mCells(static_cast<std::size_t>(mRows * mColumns)), mClip{0, 0, mRows, mColumns} {}

const ScreenCell& Canvas::at(int row, int column) const {
    return mCells[static_cast<std::size_t>(row * mColumns + column)];
}

// The clip is in grid coordinates, so the origin is added first: with origin (5, 10), cell (1, 2)
// lands on (6, 12). The grid is tested as well, since setClip takes any rectangle, even one larger
// than the grid.
void Canvas::put(int row, int column, char32_t character, std::uint8_t attributes, std::uint8_t pair) {
    row += mOriginRow;
    column += mOriginColumn;
    if (!mClip.contains(row, column) || row < 0 || column < 0 || row >= mRows || column >= mColumns)
        return;
    mCells[static_cast<std::size_t>(row * mColumns + column)] = {character, attributes, pair};
}

// Each character takes one cell. The result counts clipped characters too: five characters of
// which two fall outside the clip still give 5.
int Canvas::text(int row, int column, std::string_view utf8, std::uint8_t attributes, std::uint8_t pair, int limit) {
    const std::u32string characters = decodeUtf8(utf8);
    int count = static_cast<int>(characters.size());
    if (limit >= 0)
        count = std::min(count, limit);
    for (int i = 0; i < count; ++i)
        put(row, column + i, characters[static_cast<std::size_t>(i)], attributes, pair);
    return count;
}

void Canvas::fill(const CellRect& rect, char32_t character, std::uint8_t attributes, std::uint8_t pair) {
    for (int r = rect.row; r < rect.row + rect.rows; ++r)
        for (int c = rect.column; c < rect.column + rect.columns; ++c)
            put(r, c, character, attributes, pair);
}

void Canvas::frame(const CellRect& rect, bool heavy, std::uint8_t attributes, std::uint8_t pair) {
    // Below two rows or columns, opposite edges would share cells. At exactly 2 by 2 only the four
    // corners are drawn.
    if (rect.rows < 2 || rect.columns < 2)
        return;
    const char32_t horizontal = heavy ? U'\u2501' : U'\u2500';
    const char32_t vertical = heavy ? U'\u2503' : U'\u2502';
    const int bottom = rect.row + rect.rows - 1;
    const int right = rect.column + rect.columns - 1;
    for (int c = rect.column + 1; c < right; ++c) {
        put(rect.row, c, horizontal, attributes, pair);
        put(bottom, c, horizontal, attributes, pair);
    }
    for (int r = rect.row + 1; r < bottom; ++r) {
        put(r, rect.column, vertical, attributes, pair);
        put(r, right, vertical, attributes, pair);
    }
    put(rect.row, rect.column, heavy ? U'\u250F' : U'\u250C', attributes, pair);
    put(rect.row, right, heavy ? U'\u2513' : U'\u2510', attributes, pair);
    put(bottom, rect.column, heavy ? U'\u2517' : U'\u2514', attributes, pair);
    put(bottom, right, heavy ? U'\u251B' : U'\u2518', attributes, pair);
}

// The words of the text in lines of at most width cells; a line feed breaks too.
std::vector<std::u32string> wrapText(std::string_view utf8, int width) {
    std::vector<std::u32string> lines(1);
    const std::u32string text = decodeUtf8(utf8);
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == U'\n' || text[i] == U'\r') {
            lines.emplace_back();
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != U' ' && text[end] != U'\n' && text[end] != U'\r')
            ++end;
        std::u32string word = text.substr(i, end - i);
        std::u32string& line = lines.back();
        if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width)
            lines.emplace_back();
        // The last line is asked for again because emplace_back may have moved the vector's
        // storage, leaving the reference above dangling.
        if (!lines.back().empty())
            lines.back() += U' ';
        // A word longer than the line is cut into lines.
        while (static_cast<int>(lines.back().size() + word.size()) > width && width > 0) {
            // At width 4, abcdefghij becomes abcd, efgh and ij. With a width of 0 or less nothing
            // is cut and each word gets its own line.
            const std::size_t room = static_cast<std::size_t>(width) - lines.back().size();
            lines.back() += word.substr(0, room);
            word.erase(0, room);
            lines.emplace_back();
        }
        lines.back() += word;
        i = end;
        // A run of spaces shrinks to the single one put before the next word; spaces at the start
        // of a line vanish.
        while (i < text.size() && text[i] == U' ')
            ++i;
    }
    return lines;
}

std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The high bits of the lead byte give the length; 0 marks a stray continuation byte or an
        // impossible lead.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        char32_t value = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool good = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; good && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            good = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are malformed too.
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by length: C0 80 decodes to 0, below the 0x80 that a two-byte form
        // must reach.
        if (good && (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)))
            good = false;
        out.push_back(good ? value : U'?');
        // After a bad sequence only its first byte is skipped, so E2 82 41 gives two '?' and then
        // A.
        i += good ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

// Each continuation byte carries six bits: U+20AC becomes E2 82 AC. Surrogates and values past
// 0x10FFFF are not checked here; decodeUtf8 yields none.
std::string encodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

}  // namespace tarvos::host::tui
