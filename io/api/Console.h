#pragma once
// The console: every line the engine is told at run time (typed, from a script, from a remote
// administrator, built by game code) is executed by one. Two exist, both OldConsole: mainConsole, the
// game's console, and remoteConsole, on which remote administration lines run. The io module makes them
// before main (io/console/GlobalConsoles.cpp).
#include <list>
#include <string>
#include <vector>

namespace quor::tal2::io {

template <class Map, int N>
class Input;
enum GameInputMap : int;
using GameInput = Input<GameInputMap, 47>;

// Access masks of console lines and bindings. A binding whose mask has bit 4 runs only from a script
// opened from a packed archive, and only with full access.
enum AccessType : int { EndUserAccess = 1, FullAccess = 2, ArchiveOnlyAccess = 4, TotalAccess = 7 };

// Result codes of one line.
enum CommandResult : int { ResultShown = 0, ResultDone = 1, ResultError = 2, ResultEcho = 3 };

// A line that failed, as the console would report it: its script (empty for a typed line) and line number
// there, its text and why it failed.
struct FailedLine {
    const std::string& script;
    int line;
    const std::string& text;
    const std::string& reason;
};

// Told of every line that fails while it is set. It may report the line itself (true): the console then
// prints nothing of it, so a line that sets a secret is never echoed with its text.
class FailedLineWatcher {
public:
    virtual bool lineFailed(const FailedLine& line) = 0;

protected:
    ~FailedLineWatcher() = default;
};

class Console {
public:
    virtual ~Console();

    // Executes every "\n"-terminated line of text (text after the last "\n" is not executed) and
    // appends each line's result text to result.
    virtual void executeLine(const std::string& text, std::string& result, bool echoInput, bool outputResult,
        bool addToHistory, bool silentErrors, bool fromScript) = 0;
    virtual void executeLines(const std::list<std::string>& lines, std::list<std::string>& results, bool echoInput,
        bool outputResult, bool addToHistory) = 0;

    virtual void output(const std::string& text) = 0;
    virtual void updateAsciiKey(char key) = 0;
    virtual void updateGameInput(const GameInput& input) = 0;
    virtual void updateKeyMacros(const GameInput& input) = 0;
    virtual void getLines(int count, std::vector<std::string>& lines) const = 0;

    // Runs name (".con" added when it has no ".") in a level of its own; result receives its v_result
    // or the error text.
    virtual bool run(const std::string& name, const std::string& a1, const std::string& a2, const std::string& a3,
        const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
        const std::string& a8, std::string& result) = 0;
    // Runs name (".inc" added when it has no ".") in the caller's level.
    virtual bool include(const std::string& name, const std::string& a1, const std::string& a2,
        const std::string& a3, const std::string& a4, const std::string& a5, const std::string& a6,
        const std::string& a7, const std::string& a8, std::string& result) = 0;

    virtual bool bindKeyToConsoleScript(int key, const std::string& script) = 0;
    virtual void setExitCallBack(void (*callBack)()) = 0;
    virtual void update(char key, std::string& inputLine, std::vector<std::string>& newLines) = 0;

    virtual bool addVariable(const std::string& name, const std::string& value) = 0;
    virtual bool addConstant(const std::string& name, const std::string& value) = 0;
    virtual std::string listVariables(const std::string& prefix) = 0;
    virtual std::string listConstants(const std::string& prefix) = 0;

    virtual void setEchoErrors(bool on) = 0;
    virtual bool getEchoErrors() = 0;
    // Lines that failed (code 2) since the console was made, scripts' and typed ones alike: what one run
    // refused is the difference across it.
    virtual long getFailedLineCount() = 0;
    // The watcher of failing lines (null: none); the one set before is returned.
    virtual FailedLineWatcher* setFailedLineWatcher(FailedLineWatcher* watcher) = 0;
    virtual void setEcho(bool on) = 0;
    virtual bool getEcho() = 0;
    virtual void setMaxLineSize(int size) = 0;
    virtual int getMaxLineSize() = 0;
    virtual void setMaxHistorySize(int size) = 0;
    virtual int getMaxHistorySize() = 0;
    virtual void setMaxCommandHistorySize(int size) = 0;
    virtual int getMaxCommandHistorySize() = 0;
    virtual void setUseRelativePaths(bool on) = 0;
    virtual bool getUseRelativePaths() = 0;
    // The script and line that run now ("objects/tank/tank.con line 6"); empty outside a script.
    virtual std::string scriptPlace() const { return std::string(); }
    virtual const std::string& getWorkingPath() = 0;
    virtual void setWorkingPath(const std::string& path) = 0;
    virtual const std::string& getWorkingFile() = 0;
    virtual void setAccess(int access) = 0;
    virtual int getAccess() = 0;
    virtual void setCurrentLine(std::string& text) = 0;
    virtual void setCrc32(unsigned int crc) = 0;
    virtual unsigned int getCrc32() = 0;
    virtual void clearCrc32() = 0;
    virtual void setCrc32Active(bool on) = 0;
    virtual bool getCrc32Active() = 0;

    // Passed where a caller wants no result.
    static std::string ignoredString_;
    static std::list<std::string> ignoredStringList_;
};

// The two consoles; set during static initialisation, so they are there before main.
extern Console* mainConsole;
extern Console* remoteConsole;
// The console that executed the most recent object command; the Console object's commands act on it.
extern Console* activeMethodConsole;
// When set, every text the console in mainConsole prints on the main thread is handed here too, as it is printed:
// the history keeps only its newest lines and is cleared after a level load, so a program that shows the
// console elsewhere than in its history (the server without a terminal: on standard output) takes it here.
extern void (*mainConsoleEcho)(const std::string& text);

}  // namespace quor::tal2::io
