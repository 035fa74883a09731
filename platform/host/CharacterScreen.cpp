/*
 * Reduces a row of attributed cells to plain text for drawRow, with '?' for each character from
 * 0x80 up.
 */
#include "platform/host/CharacterScreen.h"

#include <string>

void tarvos::host::CharacterScreen::drawCells(int row, const ScreenCell* cells, int count) {
    std::string text(static_cast<std::size_t>(count > 0 ? count : 0), ' ');
    for (int i = 0; i < count; ++i)
        text[static_cast<std::size_t>(i)] = cells[i].character < 0x80 ? static_cast<char>(cells[i].character) : '?';
    drawRow(row, text.data(), count);
}
