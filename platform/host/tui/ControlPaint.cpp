// How each kind of control looks in cells. The focused control shows in reverse, the default button in bold,
// a disabled control in the dim colour pair; a list view's selected rows in the selection pair.
#include "platform/host/tui/Canvas.h"
#include "platform/host/tui/Control.h"

#include <algorithm>
#include <string>

namespace tarvos::host::tui {

namespace {

// Counts decoded characters, not bytes, so a multi-byte letter still fills one place. The resize
// both cuts and fills: at width 5, "abc" gains two spaces and "abcdefg" becomes "abcde". A
// negative width counts as 0 and gives an empty string.
std::string padded(std::string_view utf8, int width) {
    std::u32string text = decodeUtf8(utf8);
    text.resize(static_cast<std::size_t>(std::max(width, 0)), U' ');
    return encodeUtf8(text);
}

}  // namespace

void Control::paint(Canvas& canvas, bool focused) const {
    if (!shown())
        return;
    // Past the shown() test the pane is known to be shown, so this choice rests on the control's
    // own enabling alone.
    const std::uint8_t pair = active() ? kPairWindow : kPairDisabled;
    const std::uint8_t focus = focused ? kCellReverse : 0;
    const int r = mRect.row;
    const int c = mRect.column;
    const int width = mRect.columns;
    switch (mKind) {
    case ControlKind::PushButton: {
        // The default button is known by its command, the same one Session::key looks up for
        // Return, so the bold face marks the button that Return presses.
        const bool isDefault = mCommand == kCommandOk;
        const std::string face = (isDefault ? "[ " : "< ") + mTitle + (isDefault ? " ]" : " >");
        canvas.text(r, c, face, static_cast<std::uint8_t>(focus | (isDefault ? kCellBold : 0)), pair, width);
        break;
    }
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        const bool radio = mKind == ControlKind::RadioButton;
        // Value 1 is on and 2 is the mixed state; other values leave the mark blank. The mark
        // takes one cell in each case, so the title does not shift when the value changes.
        const char mark = mValue == 1 ? (radio ? '*' : 'x') : mValue == 2 ? '-' : ' ';
        const std::string face = std::string(radio ? "(" : "[") + mark + (radio ? ") " : "] ") + mTitle;
        canvas.text(r, c, face, focus, pair, width);
        break;
    }
    case ControlKind::RadioGroup:
        // One choice per row; choices below the rectangle's last row are not drawn. Values count
        // from 1 while the index counts from 0, so value 2 marks mMenu[1], and value 0 marks none
        // and shows no focus either.
        for (std::size_t i = 0; i < mMenu.size() && static_cast<int>(i) < mRect.rows; ++i) {
            const bool on = mValue == static_cast<int>(i) + 1;
            const std::uint8_t attributes = on && focused ? kCellReverse : 0;
            canvas.text(r + static_cast<int>(i), c, std::string(on ? "(*) " : "( ) ") + mMenu[i].title, attributes,
                mMenu[i].enabled ? pair : kPairDisabled, width);
        }
        break;
    case ControlKind::StaticText: {
        // The title stands in when no text was set. Lines that wrap past the rectangle's height
        // are dropped.
        const std::vector<std::u32string> lines = wrapText(mText.empty() ? mTitle : mText, width);
        for (std::size_t i = 0; i < lines.size() && static_cast<int>(i) < mRect.rows; ++i)
            canvas.text(r + static_cast<int>(i), c, encodeUtf8(lines[i]), 0, pair, width);
        break;
    }
    case ControlKind::EditText: {
        std::u32string text = decodeUtf8(mText);
        // A password shows no character; line ends of a loaded text show as a mark, never reach the terminal.
        for (char32_t& character : text)
            character = mMasked ? U'*' : character < 0x20 ? U'\u00B6' : character;
        const int room = std::max(width, 1);
        // Scrolls just far enough to keep the caret in the last cell: with room 10 and the caret
        // at 12, drawing starts at character 3 and the caret falls in cell 9. Up to caret 9 the
        // text starts at its beginning.
        const int first = std::max(0, mCaret - room + 1);
        // substr throws when its start lies past the end, hence the min. Padding to the full room
        // underlines the empty part of the field as well.
        canvas.text(r, c, padded(encodeUtf8(text.substr(std::min<std::size_t>(first, text.size()))), room),
            static_cast<std::uint8_t>(kCellUnderline | focus), pair, room);
        break;
    }
    case ControlKind::Popup: {
        int at = c;
        if (!mTitle.empty())
            at += canvas.text(r, c, mTitle + " ", 0, pair, width);
        // A value outside the menu, as with an empty menu, shows a blank face instead of indexing
        // out of bounds.
        const std::string chosen = mValue >= 1 && mValue <= static_cast<int>(mMenu.size())
                                       ? mMenu[static_cast<std::size_t>(mValue - 1)].title : std::string();
        // Three cells go to the bracket, the arrow and the closing bracket. In a width of 20 with
        // a title taking 5 cells, 12 remain for the chosen item.
        const int room = std::max(0, c + width - at - 3);
        canvas.text(r, at, "[" + padded(chosen, room) + "v]", focus, pair, std::max(0, c + width - at));
        break;
    }
    case ControlKind::Tabs: {
        int at = c;
        for (std::size_t i = 0; i < mMenu.size(); ++i) {
            const bool on = mValue == static_cast<int>(i) + 1;
            const std::uint8_t attributes = on ? static_cast<std::uint8_t>(kCellBold | focus) : 0;
            // What is left of the width shrinks with each tab and stops at 0, so tabs past the
            // right edge get no room rather than a negative one.
            at += canvas.text(r, at, " " + mMenu[i].title + " ", attributes, pair, std::max(0, c + width - at));
            at += canvas.text(r, at, "|", 0, pair, std::max(0, c + width - at));
        }
        break;
    }
    case ControlKind::LittleArrows:
        canvas.text(r, c, "^v", focus, pair, width);
        break;
    case ControlKind::Slider: {
        const int track = std::max(width - 2, 1);
        const int span = std::max(mMaximum - mMinimum, 1);
        // Scales the value onto the track's cells, rounding down: for a width of 12 the track is
        // 10, and value 50 in 0 to 100 gives 50 * 9 / 100 = 4. The span of at least 1 avoids
        // dividing by zero when minimum and maximum are equal. The knob is written one place
        // further on, after the opening bracket, and stays on the track because the value is kept
        // within its range.
        const int knob = (mValue - mMinimum) * (track - 1) / span;
        std::string face = "[" + std::string(static_cast<std::size_t>(track), '-') + "]";
        face[static_cast<std::size_t>(knob + 1)] = 'o';
        canvas.text(r, c, face, focus, pair, width);
        break;
    }
    case ControlKind::ListView: {
        int at = c;
        for (const ListColumn& column : mColumns)
            at += canvas.text(r, at, padded(column.title, column.width) + " ", kCellBold, pair, column.width + 1);
        // cell() is not const, since the item data callback receives a changeable control, so
        // painting has to cast here.
        Control& self = const_cast<Control&>(*this);
        // The titles use the first row, so a rectangle of 5 rows shows at most 4 items, starting
        // with the one at mFirstShown.
        for (int row = 0; row + 1 < mRect.rows; ++row) {
            const int index = mFirstShown + row;
            if (index >= static_cast<int>(mItems.size()))
                break;
            const std::uint32_t item = mItems[static_cast<std::size_t>(index)];
            const bool selected = mSelection.count(item) != 0;
            // The keyboard's row and the selection are separate states: reverse marks the first,
            // the colour pair the second, and one row can show both.
            const std::uint8_t attributes = focused && index == mCurrentRow ? kCellReverse : 0;
            const std::uint8_t rowPair = selected ? kPairSelection : pair;
            at = c;
            for (const ListColumn& column : mColumns)
                at += canvas.text(r + 1 + row, at, padded(self.cell(item, column.property), column.width) + " ",
                    attributes, rowPair, column.width + 1);
        }
        break;
    }
    case ControlKind::UserPane:
        if (mProcs.draw) {
            // The pane draws from its own top left cell, inside its rectangle only.
            const CellRect saved = canvas.clip();
            const int originRow = canvas.originRow();
            const int originColumn = canvas.originColumn();
            // The clip is in canvas coordinates while the control's rectangle is relative to the
            // origin, so the origin is added before the two are intersected. With origin row 5,
            // control row 2 and 4 rows, the pane covers rows 7 to 10; a clip ending before row 10
            // leaves 3 of them. A pane wholly outside gets an empty clip through the max with 0.
            // Origin and clip are both put back afterwards, as the controls painted next rely on
            // them.
            const int top = std::max(saved.row, originRow + r);
            const int left = std::max(saved.column, originColumn + c);
            const int bottom = std::min(saved.row + saved.rows, originRow + r + mRect.rows);
            const int right = std::min(saved.column + saved.columns, originColumn + c + width);
            canvas.setClip({top, left, std::max(0, bottom - top), std::max(0, right - left)});
            canvas.setOrigin(originRow + r, originColumn + c);
            mProcs.draw(const_cast<Control&>(*this), canvas);
            canvas.setOrigin(originRow, originColumn);
            canvas.setClip(saved);
        }
        break;
    }
}

}  // namespace tarvos::host::tui
