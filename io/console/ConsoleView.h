#pragma once
// The console's interactive view: the output history it prints into, the input line edited key by key,
// the command history, scrolling, the window of lines to draw, Tab completion and the macro keys. The
// lines themselves run on its console, which the view is handed where a key runs, prints or asks access.
#include "io/api/Console.h"

#include <deque>
#include <string>
#include <vector>

namespace quor::tal2::io {

class ConsoleView {
public:
    static constexpr int kMaxOutputPiece = 166;  // largest maxLineSize an output piece can hold
    static constexpr int kInputCapacity = 255;   // characters of the input line
    static constexpr int kKeyScripts = 12;
    static constexpr int kScrollPageSize = 8;

    // Stores the text in pieces that end at a line feed or after maxLineSize + 1 characters; a piece that
    // continues a cut line starts with one blank. Text printed from another thread is not stored.
    void print(const std::string& text);
    // One key of the line editor: Enter runs the line on the console, Tab completes it.
    void updateAsciiKey(Console& console, char key);
    // The arrow and page keys of an input sample.
    void updateGameInput(Console& console, const GameInput& input);
    // Runs the script bound to the first macro key the sample holds.
    void updateKeyMacros(Console& console, const GameInput& input);
    // The character terminal's step: one key (224 announces an extended one), then the input line and the
    // lines printed since the last step.
    void update(Console& console, char key, std::string& inputLine, std::vector<std::string>& newLines);
    // The window of count lines to draw: the newest (or the scrolled-to) output, then the prompt line.
    void getLines(int count, std::vector<std::string>& lines) const;
    bool bindKeyToConsoleScript(int key, const std::string& script);
    void setCurrentLine(const std::string& text) { mInputLine = text.substr(0, kInputCapacity); }
    // Remembers a line given to the console, unless it is empty or the one remembered last.
    void addToCommandHistory(const std::string& line);
    // One Tab: completes as far as the candidates agree; a second on the unchanged line lists them, a
    // third (for members) lists them with their signatures.
    void autoCompletion(Console& console);

    const std::string& getPrompt() const { return mPrompt; }
    // Clamped to 1..166: a wider line does not fit an output piece.
    void setMaxLineSize(int size);
    int getMaxLineSize() const { return mMaxLineSize; }
    void setMaxHistorySize(int size);
    int getMaxHistorySize() const { return mMaxHistorySize; }
    void setMaxCommandHistorySize(int size);
    int getMaxCommandHistorySize() const { return mMaxCommandHistorySize; }

    const std::deque<std::string>& getOutputHistory() const { return mHistory; }
    const std::deque<std::string>& getCommandHistory() const { return mCommandHistory; }
    const std::string& getInputLine() const { return mInputLine; }

private:
    void storeOutput(const std::string& text);
    void recallCommand(int step);
    void scrollPage(int step);

    std::deque<std::string> mHistory;
    int mMaxHistorySize = 1024;
    int mNewLines = 0;
    std::deque<std::string> mCommandHistory;
    int mMaxCommandHistorySize = 10;
    std::string mInputLine;
    int mMaxLineSize = 77;
    std::string mPrompt = "> ";
    int mScrollPage = 0;
    int mHistoryIndex = 0;
    std::string mKeyScripts[kKeyScripts];
    bool mExtendedKey = false;

    // Completion: the input length at the last completion, whether it listed members, the repeat count.
    int mCompletionLength = 10000;
    bool mCompletionMembers = false;
    int mCompletionRepeat = 0;
};

}  // namespace quor::tal2::io
