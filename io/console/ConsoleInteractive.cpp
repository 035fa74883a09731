// The interactive view: printing into the output history, key-by-key editing of the input line, the
// command history, scrolling, the window of lines to draw, and the macro keys.
#include "io/console/ConsoleView.h"

#include "io/api/Input.h"
#include "platform/mac/Kernel.h"

#include <algorithm>

namespace quor::tal2::io {

namespace {
// The control codes updateAsciiKey acts on. Game input and extended keys are translated into them
// first, so that editing has a single path.
enum Key : char {
    KeyNone = 0,
    KeyPageBack = 2,
    KeyPageForward = 6,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyNextCommand = 14,
    KeyPreviousCommand = 16,
    KeyClear = 127,
};
// The cast matters where char is signed: the byte then compares as -32, and a plain 224 would
// never match.
constexpr char kExtendedPrefix = static_cast<char>(224);
}  // namespace

// Calls from other threads are dropped; the history is changed without a lock.
void ConsoleView::print(const std::string& text) {
    if (!MacIsMainThread())
        return;
    // Pieces end at a line feed or at maxLineSize + 1 characters; a piece that continues a cut line
    // starts with one blank.
    const std::size_t width = static_cast<std::size_t>(mMaxLineSize) + 1;
    std::string piece;
    // Counts the leading blank of a continued piece, so a piece without text of its own is not
    // stored. With maxLineSize 4, "abcdefghij" becomes "abcde", " fghi" and " j"; empty lines are
    // left out.
    std::size_t textStart = 0;
    for (char c : text) {
        if (c == '\n') {
            if (piece.size() > textStart)
                storeOutput(piece);
            piece.clear();
            textStart = 0;
            continue;
        }
        piece += c;
        if (piece.size() >= width) {
            storeOutput(piece);
            piece = " ";
            textStart = 1;
        }
    }
    if (piece.size() > textStart)
        storeOutput(piece);
}

// Makes room before adding, so a limit of 0 still keeps the newest line. mNewLines also counts
// lines that are dropped again before update hands them out.
void ConsoleView::storeOutput(const std::string& text) {
    while (!mHistory.empty() && static_cast<long>(mHistory.size()) >= mMaxHistorySize)
        mHistory.pop_front();
    mHistory.push_back(text);
    ++mNewLines;
}

// The lower bound keeps a negative size from turning into a huge unsigned width in print.
void ConsoleView::setMaxLineSize(int size) { mMaxLineSize = std::clamp(size, 1, kMaxOutputPiece); }

void ConsoleView::setMaxHistorySize(int size) {
    mMaxHistorySize = size;
    while (!mHistory.empty() && static_cast<long>(mHistory.size()) > size)
        mHistory.pop_front();
}

// May leave mHistoryIndex past the end; recallCommand brings it back into range.
void ConsoleView::setMaxCommandHistorySize(int size) {
    mMaxCommandHistorySize = size;
    while (!mCommandHistory.empty() && static_cast<long>(mCommandHistory.size()) > size)
        mCommandHistory.pop_front();
}

// Only a repeat of the latest command is skipped; the same line further back stays and is added
// again.
void ConsoleView::addToCommandHistory(const std::string& line) {
    if (line.empty() || (!mCommandHistory.empty() && mCommandHistory.back() == line))
        return;
    if (!mCommandHistory.empty() && static_cast<long>(mCommandHistory.size()) >= mMaxCommandHistorySize)
        mCommandHistory.pop_front();
    mCommandHistory.push_back(line);
}

void ConsoleView::updateAsciiKey(Console& console, char key) {
    switch (key) {
    case KeyNone:
        break;
    case KeyPageBack:
        scrollPage(1);
        break;
    case KeyPageForward:
        scrollPage(-1);
        break;
    case KeyBackspace:
        if (!mInputLine.empty())
            mInputLine.pop_back();
        break;
    case KeyTab:
        autoCompletion(console);
        break;
    case KeyEnter: {
        std::string scratch;
        // The line feed is needed: executeLine runs only text that ends in one.
        console.executeLine(mInputLine + "\n", scratch, true, true, true, false, false);
        mInputLine.clear();
        break;
    }
    case KeyNextCommand:
        recallCommand(1);
        break;
    case KeyPreviousCommand:
        recallCommand(-1);
        break;
    case KeyClear:
        mInputLine.clear();
        break;
    default:
        if (static_cast<int>(mInputLine.size()) < mMaxLineSize)
            mInputLine += key;
        break;
    }
    // Any other key ends the walk through old commands. From index 0 the next KeyPreviousCommand
    // steps to -1, which recallCommand turns into the newest command.
    if (key != KeyNextCommand && key != KeyPreviousCommand)
        mHistoryIndex = 0;
    if (key != KeyPageBack && key != KeyPageForward)
        mScrollPage = 0;
}

// Wraps at both ends: with three commands, going back from 0 visits 2, 1, 0 and then 2 again.
void ConsoleView::recallCommand(int step) {
    if (mCommandHistory.empty())
        return;
    const int count = static_cast<int>(mCommandHistory.size());
    mHistoryIndex += step;
    if (mHistoryIndex < 0)
        mHistoryIndex = count - 1;
    else if (mHistoryIndex >= count)
        mHistoryIndex = 0;
    mInputLine = mCommandHistory[mHistoryIndex].substr(0, kInputCapacity);
}

// Page 0 shows the newest lines and higher pages older ones. Only full pages count, so a history
// shorter than one page does not scroll.
void ConsoleView::scrollPage(int step) {
    const int pages = static_cast<int>(mHistory.size()) / kScrollPageSize;
    if (pages == 0)
        return;
    mScrollPage = std::clamp(mScrollPage + step, 0, pages - 1);
}

void ConsoleView::updateGameInput(Console& console, const GameInput& input) {
    const struct {
        int id;
        char key;
    } keys[] = {{GIUp, KeyPreviousCommand}, {GIDown, KeyNextCommand}, {GIPageUp, KeyPageBack},
        {GIPageDown, KeyPageForward}};
    // One key is handled per call; if several are down, the first in the table wins.
    for (const auto& k : keys) {
        if (input.testInput(k.id)) {
            updateAsciiKey(console, k.key);
            return;
        }
    }
}

// Handles one key, then appends to newLines what was printed since the last delivery. An extended
// key takes two calls: the prefix is only remembered and returns early, and new lines wait for the
// next call.
void ConsoleView::update(Console& console, char key, std::string& inputLine, std::vector<std::string>& newLines) {
    if (mExtendedKey) {
        if (key == 72)
            key = KeyPreviousCommand;
        else if (key == 80)
            key = KeyNextCommand;
        mExtendedKey = false;
    }
    if (key == kExtendedPrefix) {
        mExtendedKey = true;
        return;
    }
    updateAsciiKey(console, key);
    inputLine = mInputLine;
    const long size = static_cast<long>(mHistory.size());
    // The count can exceed what the history still holds: 10 new lines with 6 kept would start at
    // -4, so the start is raised to 0.
    for (long i = std::max(size - mNewLines, 0L); i < size; ++i)
        newLines.push_back(mHistory[i]);
    mNewLines = 0;
}

void ConsoleView::getLines(int count, std::vector<std::string>& lines) const {
    const long size = static_cast<long>(mHistory.size());
    const long m = count - 1;  // one line is the prompt
    long start = 0, shown = size;
    if (size > m) {
        start = std::max(size - m - kScrollPageSize * static_cast<long>(mScrollPage), 0L);
        shown = m;
    }
    if (mScrollPage != 0)
        --shown;
    // Keeps the number from going negative or running past the end of the history.
    shown = std::max(0L, std::min(shown, size - start));
    for (long i = start; i < start + shown; ++i)
        lines.push_back(mHistory[i]);
    if (mScrollPage != 0)
        lines.push_back(std::string(60, '+'));
    lines.push_back(mPrompt + mInputLine);
}

// Keys count from 1 and slots from 0. Binding an empty script frees the key, since updateKeyMacros
// passes over empty slots.
bool ConsoleView::bindKeyToConsoleScript(int key, const std::string& script) {
    if (key < 1 || key > kKeyScripts)
        return false;
    mKeyScripts[key - 1] = script;
    return true;
}

void ConsoleView::updateKeyMacros(Console& console, const GameInput& input) {
    // The order must match mKeyScripts: entry i triggers slot i.
    static const int ids[kKeyScripts] = {GIScript1, GIScript2, GIScript3, GIScript4, GIScript5, GIScript6,
        GIScript7, GIScript8, GIScript9, GIScript10, GIScript11, GIScript12};
    const std::string none;
    for (int i = 0; i < kKeyScripts; ++i) {
        // At most one script runs per call, and a pressed key without a script does not block the
        // ones after it.
        if (input.testInput(ids[i]) && !mKeyScripts[i].empty()) {
            // Run directly with script access; the result is not wanted.
            std::string scratch;
            console.run(mKeyScripts[i], none, none, none, none, none, none, none, none, scratch);
            return;
        }
    }
}

}  // namespace quor::tal2::io
