#pragma once
// A character screen in memory: what was drawn on each row and how often, the cursor, the flushes, keys a
// test queues and a clock the test moves. Rows start as text no drawing writes ('.'), so that a test sees
// which rows a refresh drew. Rows of cells keep their attributes; their text is UTF-8.
#include "platform/host/CharacterScreen.h"
#include "platform/host/tui/Canvas.h"

#include <deque>
#include <string>
#include <vector>

namespace tarvos::test {

class MemoryCharacterScreen final : public tarvos::host::CharacterScreen {
public:
    MemoryCharacterScreen(int rows, int columns)
        : rows(static_cast<std::size_t>(rows), std::string(static_cast<std::size_t>(columns), '.')),
          draws(static_cast<std::size_t>(rows), 0), cells(static_cast<std::size_t>(rows)), columns(columns) {}

    void drawRow(int row, const char* cells, int count) override {
        rows.at(static_cast<std::size_t>(row)).assign(cells, static_cast<std::size_t>(count));
        ++draws.at(static_cast<std::size_t>(row));
    }
    void drawCells(int row, const tarvos::host::ScreenCell* drawn, int count) override {
        std::string& text = rows.at(static_cast<std::size_t>(row));
        std::u32string characters;
        for (int i = 0; i < count; ++i)
            characters += drawn[i].character;
        text = tarvos::host::tui::encodeUtf8(characters);
        cells.at(static_cast<std::size_t>(row)).assign(drawn, drawn + count);
        ++draws.at(static_cast<std::size_t>(row));
    }
    void placeCursor(int row, int column, bool solid) override {
        cursorRow = row;
        cursorColumn = column;
        cursorSolid = solid;
    }
    void flush() override { ++flushes; }
    int readKey() override {
        ++keyReads;
        if (keys.empty())
            return -1;
        const int key = keys.front();
        keys.pop_front();
        return key;
    }
    unsigned long tickCount() override { return ticks; }
    bool hasFocus() override { return focus; }
    void resize(int rowCount, int columnCount) override {
        rows.assign(static_cast<std::size_t>(rowCount), std::string(static_cast<std::size_t>(columnCount), '.'));
        draws.assign(static_cast<std::size_t>(rowCount), 0);
        cells.assign(static_cast<std::size_t>(rowCount), {});
        columns = columnCount;
        ++resizes;
    }

    // Every row's text, each ended by a line feed.
    std::string text() const {
        std::string all;
        for (const std::string& row : rows)
            all += row + "\n";
        return all;
    }
    void clearDraws() { draws.assign(draws.size(), 0); }
    int drawnRows() const {
        int count = 0;
        for (int n : draws)
            count += n;
        return count;
    }

    std::vector<std::string> rows;
    std::vector<int> draws;
    std::vector<std::vector<tarvos::host::ScreenCell>> cells;
    int columns;
    int cursorRow = -1;
    int cursorColumn = -1;
    bool cursorSolid = false;
    int flushes = 0;
    std::deque<int> keys;
    int keyReads = 0;
    unsigned long ticks = 1000;
    bool focus = true;
    int resizes = 0;
};

}  // namespace tarvos::test
