/*
 * Replays a program's bytes once, in the constructor, into a grid of blank-padded strings that a
 * caller then reads along with the cursor. feed() writes printable bytes through put(), acts on
 * control characters itself and hands an ESC to escape(), which passes bracketed sequences on to
 * control(). Both return the index of the last byte they used, so the loop's own increment lands
 * on the next one. The handlers share the cursor, the scroll region and the pending-wrap flag, so
 * the order of the bytes decides the result.
 */
#pragma once
// What a VT100 (of 24 x 80 unless a size is given) shows after the bytes a program wrote to it: the part of the terminal's language the
// terminal library uses with TERM=vt100 (cursor moves and addressing, erasing, scroll regions and index,
// saved cursor, automatic margins); colours, modes and character sets are read and ignored.
#include <algorithm>
#include <string>
#include <vector>

namespace tarvos::test {

class TerminalModel {
public:
    static constexpr int kRows = 24;
    static constexpr int kColumns = 80;

    explicit TerminalModel(const std::string& bytes, int rows = kRows, int columns = kColumns)
        : mRowCount(rows), mColumnCount(columns),
          mRows(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), ' ')), mBottom(rows - 1) {
        // Runs in the body because the handlers need the grid and the member defaults in place.
        feed(bytes);
    }

    const std::vector<std::string>& rows() const { return mRows; }
    // The row from the column on, without trailing blanks.
    std::string text(int row, int column = 0, int width = 1 << 16) const {
        // The default width is larger than the usual row, and substr cuts it to what is left. A
        // column past the row's end throws; the row is not checked.
        std::string part = mRows[static_cast<std::size_t>(row)].substr(static_cast<std::size_t>(column),
            static_cast<std::size_t>(width));
        // For a blank row the search gives npos, and npos + 1 is 0, so the result is empty.
        return part.erase(part.find_last_not_of(' ') + 1);
    }
    int cursorRow() const { return mRow; }
    int cursorColumn() const { return mColumn; }

private:
    void feed(const std::string& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            // An ESC as the very last byte matches no branch and is dropped.
            if (c == 0x1B && i + 1 < bytes.size())
                i = escape(bytes, i + 1);
            else if (c == '\r')
                mColumn = 0, mPendingWrap = false;
            else if (c == '\n')
                lineFeed();
            else if (c == '\b')
                mColumn = mColumn > 0 ? mColumn - 1 : 0, mPendingWrap = false;
            else if (c == '\t')
                mColumn = std::min(mColumnCount - 1, (mColumn / 8 + 1) * 8);
            else if (c >= 0x20 && c != 0x7F)
                put(static_cast<char>(c));
        }
    }
    // Filling the last column leaves the cursor there and only marks a wrap. At 80 columns the
    // 80th character lands in column 79, and the 81st first moves to column 0 of the next row; a
    // carriage return in between cancels that. Without automatic margins the last cell is
    // overwritten.
    void put(char c) {
        if (mPendingWrap) {
            mColumn = 0;
            lineFeed();
        }
        mRows[static_cast<std::size_t>(mRow)][static_cast<std::size_t>(mColumn)] = c;
        if (mColumn < mColumnCount - 1)
            ++mColumn;
        else
            mPendingWrap = mAutoWrap;
    }
    // Keeps the column. Only the region's bottom row scrolls; below the region the cursor stops at
    // the last screen row.
    void lineFeed() {
        mPendingWrap = false;
        if (mRow == mBottom)
            scroll(mTop, mBottom, 1);
        else if (mRow < mRowCount - 1)
            ++mRow;
    }
    void reverseIndex() {
        if (mRow == mTop)
            scroll(mTop, mBottom, -1);
        else if (mRow > 0)
            --mRow;
    }
    // Rows top to bottom move up (by 1) or down (by -1); the row coming in is blank.
    void scroll(int top, int bottom, int by) {
        if (by > 0) {
            // Erasing first shifts the later rows up, so inserting at bottom puts those below the
            // region back. With top 1 and bottom 3, rows 2 and 3 become 1 and 2, row 3 is blank
            // and row 4 stays.
            mRows.erase(mRows.begin() + top);
            mRows.insert(mRows.begin() + bottom, std::string(mColumnCount, ' '));
        } else {
            mRows.erase(mRows.begin() + bottom);
            mRows.insert(mRows.begin() + top, std::string(mColumnCount, ' '));
        }
    }
    void erase(int row, int from, int to) {
        for (int column = from; column < to; ++column)
            mRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = ' ';
    }
    // The escape sequence from i; the index of its last byte.
    std::size_t escape(const std::string& bytes, std::size_t i) {
        const char kind = bytes[i];
        // A character set choice has one more byte, skipped here so that it isn't printed.
        if (kind == '(' || kind == ')')
            return std::min(i + 1, bytes.size() - 1);
        if (kind == '7') {
            mSavedRow = mRow, mSavedColumn = mColumn;
        } else if (kind == '8') {
            mRow = mSavedRow, mColumn = mSavedColumn, mPendingWrap = false;
        } else if (kind == 'M') {
            reverseIndex();
        } else if (kind == 'D') {
            lineFeed();
        } else if (kind == 'E') {
            mColumn = 0;
            lineFeed();
        } else if (kind == '[') {
            return control(bytes, i + 1);
        }
        return i;
    }
    std::size_t control(const std::string& bytes, std::size_t i) {
        std::string parameters;
        while (i < bytes.size() && (bytes[i] < 0x40 || bytes[i] > 0x7E))
            parameters += bytes[i++];
        // A sequence cut off by the end of the bytes uses them up without effect.
        if (i >= bytes.size())
            return bytes.size() - 1;
        const char final = bytes[i];
        const bool privateMode = !parameters.empty() && parameters[0] == '?';
        std::vector<int> n;
        std::string number;
        // The added semicolon closes the last number: "5;10" gives 5 and 10, and no parameters
        // give a single 0.
        for (char c : parameters + ";") {
            if (c >= '0' && c <= '9') {
                // Four digits at most keep stoi within range.
                if (number.size() < 4)
                    number += c;
            } else if (c == ';') {
                n.push_back(number.empty() ? 0 : std::stoi(number));
                number.clear();
            }
        }
        // A missing or zero parameter takes the fallback.
        auto at = [&n](std::size_t k, int fallback) { return k < n.size() && n[k] != 0 ? n[k] : fallback; };
        mPendingWrap = false;
        switch (final) {
        case 'H':
        case 'f':
            // Positions count from 1 and are held to the screen: 30;100 on 24 x 80 gives row 23,
            // column 79.
            mRow = std::min(mRowCount, at(0, 1)) - 1;
            mColumn = std::min(mColumnCount, at(1, 1)) - 1;
            break;
        case 'A':
            mRow = std::max(0, mRow - at(0, 1));
            break;
        case 'B':
            mRow = std::min(mRowCount - 1, mRow + at(0, 1));
            break;
        case 'C':
            mColumn = std::min(mColumnCount - 1, mColumn + at(0, 1));
            break;
        case 'D':
            mColumn = std::max(0, mColumn - at(0, 1));
            break;
        case 'K':
            if (at(0, 0) == 0)
                erase(mRow, mColumn, mColumnCount);
            else if (at(0, 0) == 1)
                erase(mRow, 0, mColumn + 1);
            else
                erase(mRow, 0, mColumnCount);
            break;
        case 'J':
            if (at(0, 0) == 2) {
                for (int row = 0; row < mRowCount; ++row)
                    erase(row, 0, mColumnCount);
            } else {
                erase(mRow, mColumn, mColumnCount);
                for (int row = mRow + 1; row < mRowCount; ++row)
                    erase(row, 0, mColumnCount);
            }
            break;
        case 'r':
            // "5;20" gives rows 4 to 19; a region of fewer than two rows becomes the whole screen.
            mTop = std::min(mRowCount, at(0, 1)) - 1;
            mBottom = std::min(mRowCount, at(1, mRowCount)) - 1;
            if (mTop >= mBottom)
                mTop = 0, mBottom = mRowCount - 1;
            mRow = mColumn = 0;
            break;
        case 'h':
        case 'l':
            if (privateMode && at(0, 0) == 7)
                mAutoWrap = final == 'h';
            break;
        default:
            break;
        }
        return i;
    }

    int mRowCount;
    int mColumnCount;
    std::vector<std::string> mRows;
    int mRow = 0;
    int mColumn = 0;
    int mSavedRow = 0;
    int mSavedColumn = 0;
    int mTop = 0;
    int mBottom;
    bool mAutoWrap = true;
    bool mPendingWrap = false;
};

}  // namespace tarvos::test
