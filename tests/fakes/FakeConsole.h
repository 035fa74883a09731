/*
 * Stands in for the console interface without parsing or interpreting any text. Calls that would
 * act on text append it to public vectors, which a test reads back afterwards. Single lines and
 * batches share one list, and so do run and include. Most settings are discarded and their getters
 * answer constants, while the working path and the failed-line watcher are really kept.
 */
#pragma once
// A console for tests of code that only asks the console something: it reports a working file of the
// test's choosing, records what it is told to print, run or execute, and runs nothing.
#include "io/api/Console.h"

#include <string>
#include <utility>
#include <vector>

namespace tarvos::test {

class FakeConsole : public quor::tal2::io::Console {
public:
    using StringList = std::list<std::string>;
    ~FakeConsole() override;

    // The unnamed string parameter is left untouched, so a caller sees whatever it held before the
    // call.
    void executeLine(const std::string& text, std::string&, bool echo, bool output, bool history, bool silent,
        bool fromScript) override {
        executed.push_back(text);
        std::string flags;
        // The order is the parameter order: echo and history set with the rest clear gives
        // "10100".
        for (bool flag : {echo, output, history, silent, fromScript})
            flags += flag ? '1' : '0';
        executedFlags.push_back(flags);
    }
    // No flags are noted for a batch, so once this has run with any lines, an index into executed
    // no longer matches the same index in executedFlags.
    void executeLines(const StringList& lines, StringList&, bool, bool, bool) override {
        executed.insert(executed.end(), lines.begin(), lines.end());
    }
    void output(const std::string& text) override { printed.push_back(text); }
    // Characters are appended raw, so a backspace is stored as one more character and removes
    // nothing.
    void updateAsciiKey(char key) override { typed += key; }
    void updateGameInput(const quor::tal2::io::GameInput&) override { ++gameInputs; }
    void updateKeyMacros(const quor::tal2::io::GameInput&) override { ++keyMacroInputs; }
    void getLines(int, std::vector<std::string>&) const override {}
    // The script name is noted but its arguments are dropped, and false is returned with the
    // result string unchanged.
    bool run(const std::string& name, const std::string&, const std::string&, const std::string&,
        const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
        std::string&) override {
        ran.push_back(name);
        return false;
    }
    // Shares its list with run, so the order of mixed calls is kept but not which of the two made
    // an entry.
    bool include(const std::string& name, const std::string&, const std::string&, const std::string&,
        const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
        std::string&) override {
        ran.push_back(name);
        return false;
    }
    bool bindKeyToConsoleScript(int, const std::string&) override { return false; }
    void setExitCallBack(void (*)()) override {}
    void update(char, std::string&, std::vector<std::string>&) override {}
    bool addVariable(const std::string&, const std::string&) override { return false; }
    bool addConstant(const std::string&, const std::string&) override { return false; }
    std::string listVariables(const std::string&) override { return {}; }
    std::string listConstants(const std::string&) override { return {}; }
    void setEchoErrors(bool) override {}
    // Stays true even after setEchoErrors(false), since that setter stores nothing.
    bool getEchoErrors() override { return true; }
    long getFailedLineCount() override { return 0; }
    // Hands back the previous watcher, null at first, so that a caller can put it back later. The
    // pointer is only borrowed and is not deleted here.
    quor::tal2::io::FailedLineWatcher* setFailedLineWatcher(quor::tal2::io::FailedLineWatcher* watcher) override {
        return std::exchange(failedLineWatcher, watcher);
    }
    void setEcho(bool) override {}
    bool getEcho() override { return true; }
    void setMaxLineSize(int) override {}
    int getMaxLineSize() override { return 77; }
    void setMaxHistorySize(int) override {}
    int getMaxHistorySize() override { return 1024; }
    void setMaxCommandHistorySize(int) override {}
    int getMaxCommandHistorySize() override { return 10; }
    void setUseRelativePaths(bool) override {}
    bool getUseRelativePaths() override { return false; }
    // Returns a reference to the field, so a later setWorkingPath changes what an earlier caller
    // sees through it.
    const std::string& getWorkingPath() override { return workingPath; }
    void setWorkingPath(const std::string& path) override { workingPath = path; }
    const std::string& getWorkingFile() override { return workingFile; }
    void setAccess(int) override {}
    int getAccess() override { return 1; }
    void setCurrentLine(std::string&) override {}
    void setCrc32(unsigned int) override {}
    unsigned int getCrc32() override { return crc32; }
    void clearCrc32() override {}
    void setCrc32Active(bool) override {}
    bool getCrc32Active() override { return false; }

    std::string workingFile;
    std::string workingPath;
    quor::tal2::io::FailedLineWatcher* failedLineWatcher = nullptr;
    std::vector<std::string> executed;
    // The five flags of each executeLine, as "1" or "0" each.
    std::vector<std::string> executedFlags;
    std::vector<std::string> printed;
    std::vector<std::string> ran;
    unsigned int crc32 = 0;
    // The characters typed into the line, and the samples given to the overlay and the key macros.
    std::string typed;
    int gameInputs = 0;
    int keyMacroInputs = 0;
};

}  // namespace tarvos::test
