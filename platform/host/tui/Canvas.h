#pragma once
// A grid of screen cells the dialogs paint into before the screen gets the rows that changed. Texts are
// UTF-8; a malformed byte shows as '?'. Painting outside the clip is dropped.
#include "platform/host/CharacterScreen.h"
#include "platform/host/tui/Types.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvos::host::tui {

class Canvas {
public:
    Canvas(int rows, int columns);

    int rows() const { return mRows; }
    int columns() const { return mColumns; }
    const ScreenCell& at(int row, int column) const;
    const ScreenCell* row(int row) const { return &mCells[static_cast<std::size_t>(row * mColumns)]; }

    // Painting is clipped to this rectangle (screen cells) and offset by its origin's row and column.
    void setOrigin(int row, int column) {
        mOriginRow = row;
        mOriginColumn = column;
    }
    int originRow() const { return mOriginRow; }
    int originColumn() const { return mOriginColumn; }
    void setClip(const CellRect& clip) { mClip = clip; }
    CellRect clip() const { return mClip; }

    void put(int row, int column, char32_t character, std::uint8_t attributes, std::uint8_t pair);
    // The text from that cell on, at most limit cells (-1: to the clip's edge); the cells it took.
    int text(int row, int column, std::string_view utf8, std::uint8_t attributes, std::uint8_t pair, int limit = -1);
    void fill(const CellRect& rect, char32_t character, std::uint8_t attributes, std::uint8_t pair);
    // A frame of line characters around the rectangle's edge; heavy uses the thick ones.
    void frame(const CellRect& rect, bool heavy, std::uint8_t attributes, std::uint8_t pair);

private:
    int mRows;
    int mColumns;
    std::vector<ScreenCell> mCells;
    int mOriginRow = 0;
    int mOriginColumn = 0;
    CellRect mClip;
};

// The characters of a UTF-8 text; each malformed byte is '?'.
std::u32string decodeUtf8(std::string_view utf8);
std::string encodeUtf8(std::u32string_view text);
// The words of the text in lines of at most width cells; a line feed breaks too, a longer word is cut.
std::vector<std::u32string> wrapText(std::string_view utf8, int width);

}  // namespace tarvos::host::tui
