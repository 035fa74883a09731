#pragma once
// The console object: the interpreter (line execution and command dispatch, the script language's levels
// and statements, script running, aliases) with its interactive view (output history, input line,
// completion, macros) as a part of its own.
#include "core/StringHelpers.h"
#include "io/api/Console.h"
#include "io/console/ConsoleView.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace quor::tal2::io {

class OldConsole : public Console {
public:
    static constexpr int kMaxArgs = 13;
    static constexpr int kMaxDepth = 9;                 // levels 0..9
    static constexpr int kMaxLineLength = 1022;         // characters of one line, without its "\n"
    static constexpr int kMaxBlockDepth = 10;           // open beginRem / beginNoExecution blocks
    static constexpr int kMaxWhileIterations = 1000;
    // Lines one top-level line may execute, counting every line of the scripts it runs and includes and
    // of the loops in them: a script that runs itself, or loops inside loops, cannot run for hours.
    static constexpr long kLineBudget = 1000000;
    // The error of a loop that reached its limit, also given when the line budget is spent.
    static constexpr const char* kLoopLimitText = "Number of loops in while loop exceeded 1000, breaking!!";
    static constexpr int kMaxIncludeDepth = 16;  // includes opened from includes

    // One scope of variables, constants and block state: level 0 is the top level, each run, if-block
    // and while iteration opens the next.
    using NameMap = std::map<std::string, std::string, NoCaseStringCompare>;

    struct Level {
        NameMap variables;
        NameMap constants;
        bool recording = false;           // collecting a while body
        std::vector<std::string> body;
        int nestedWhileCount = 0;
        std::string condition[3];         // as written
        int remDepth = 0;
        int noExecutionDepth = 0;
        int skippedIfDepth = 0;
        bool branchActive = false;
        bool branchTaken = false;
        bool inIf = false;
        bool elseSeen = false;
        bool returned = false;
        // "if" lines refused at the nesting limit: their blocks are skipped as a whole.
        int refusedIfDepth = 0;
        // Constants of this level whose names do not begin with "c_" (only code can make them).
        int plainConstantNames = 0;

        void reset();
    };

    explicit OldConsole(bool isMain);
    ~OldConsole() override;
    OldConsole(const OldConsole&) = delete;
    OldConsole& operator=(const OldConsole&) = delete;

    void executeLine(const std::string& text, std::string& result, bool echoInput, bool outputResult,
        bool addToHistory, bool silentErrors, bool fromScript) override;
    void executeLines(const std::list<std::string>& lines, std::list<std::string>& results, bool echoInput,
        bool outputResult, bool addToHistory) override;

    // Prints into the view; the main console's text goes to the secondary consoles too, marked.
    void output(const std::string& text) override;
    void updateAsciiKey(char key) override { mView.updateAsciiKey(*this, key); }
    void updateGameInput(const GameInput& input) override { mView.updateGameInput(*this, input); }
    void updateKeyMacros(const GameInput& input) override { mView.updateKeyMacros(*this, input); }
    void getLines(int count, std::vector<std::string>& lines) const override { mView.getLines(count, lines); }

    bool run(const std::string& name, const std::string& a1, const std::string& a2, const std::string& a3,
        const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
        const std::string& a8, std::string& result) override;
    bool include(const std::string& name, const std::string& a1, const std::string& a2, const std::string& a3,
        const std::string& a4, const std::string& a5, const std::string& a6, const std::string& a7,
        const std::string& a8, std::string& result) override;

    bool bindKeyToConsoleScript(int key, const std::string& script) override {
        return mView.bindKeyToConsoleScript(key, script);
    }
    void setExitCallBack(void (*callBack)()) override { mExitCallBack = callBack; }
    void update(char key, std::string& inputLine, std::vector<std::string>& newLines) override {
        mView.update(*this, key, inputLine, newLines);
    }

    bool addVariable(const std::string& name, const std::string& value) override;
    bool addConstant(const std::string& name, const std::string& value) override;
    std::string listVariables(const std::string& prefix) override;
    std::string listConstants(const std::string& prefix) override;

    void setEchoErrors(bool on) override { mEchoErrors = on; }
    bool getEchoErrors() override { return mEchoErrors; }
    long getFailedLineCount() override { return mFailedLines; }
    FailedLineWatcher* setFailedLineWatcher(FailedLineWatcher* watcher) override {
        return std::exchange(mFailedLineWatcher, watcher);
    }
    void setEcho(bool on) override { mEcho = on; }
    bool getEcho() override { return mEcho; }
    void setMaxLineSize(int size) override { mView.setMaxLineSize(size); }
    int getMaxLineSize() override { return mView.getMaxLineSize(); }
    void setMaxHistorySize(int size) override { mView.setMaxHistorySize(size); }
    int getMaxHistorySize() override { return mView.getMaxHistorySize(); }
    void setMaxCommandHistorySize(int size) override { mView.setMaxCommandHistorySize(size); }
    int getMaxCommandHistorySize() override { return mView.getMaxCommandHistorySize(); }
    void setUseRelativePaths(bool on) override { mUseRelativePaths = on; }
    bool getUseRelativePaths() override { return mUseRelativePaths; }
    const std::string& getWorkingPath() override { return mWorkingPath; }
    std::string scriptPlace() const override {
        return mScriptName.empty() ? std::string() : mScriptName + " line " + std::to_string(mScriptLine);
    }
    void setWorkingPath(const std::string& path) override { mWorkingPath = path; }
    const std::string& getWorkingFile() override { return mWorkingFile; }
    void setAccess(int access) override { mAccess = access; }
    int getAccess() override { return mAccess; }
    void setCurrentLine(std::string& text) override { mView.setCurrentLine(text); }
    void setCrc32(unsigned int crc) override { mCrc32 = crc; }
    unsigned int getCrc32() override { return mCrc32; }
    void clearCrc32() override { mCrc32 = 0; }
    void setCrc32Active(bool on) override { mCrc32Active = on; }
    bool getCrc32Active() override { return mCrc32Active; }

    // One line, without its "\n": the code and, in result, the text to show, the error or the echo.
    int handleCommand(const std::string& line, std::string& result, int access);
    // Reads up to max arguments of line from pos on; arguments from index firstSubstituted on are
    // substituted, except a quoted one, which is always its text (so a text a script writer quoted reads back
    // as written: "c_x" is no constant, "->" no result arrow). The count, or -1 with the message in error.
    int getArgs(const std::string& line, std::size_t pos, std::string* substituted, std::string* raw, bool* quoted,
        int max, std::string& error, int firstSubstituted);
    // A "v_" word becomes its variable's value, a "c_" word its constant's, any other word the constant
    // of that name when there is one.
    bool exchangeVarsAndConsts(const std::string& word, std::string& out, std::string& error);
    int addAlias(std::string& name, std::string& value, std::string& error);

    bool setVariable(const std::string& name, const std::string& value);
    bool exchangeVariable(const std::string& name, std::string& value) const;
    bool exchangeConstant(const std::string& name, std::string& value) const;
    bool calcBooleanExpr(const std::string& left, const std::string& op, const std::string& right, bool& value,
        std::string& error);
    bool incDepth();
    bool decDepth();
    int getDepth() const { return mDepth; }
    // True while the script most recently opened by run, and still running, came from a packed archive.
    bool getArchiveFlag() const { return mArchive; }
    void setLineBudget(long lines) { mLineBudget = lines; }
    long getLineBudget() const { return mLineBudget; }

    const ConsoleView& view() const { return mView; }

private:
    // The arguments of one command line: raw text and substituted text.
    struct LineArgs {
        std::string substituted[kMaxArgs];
        std::string raw[kMaxArgs];
        bool quoted[kMaxArgs] = {};
        int count = 0;
    };

    // Marks the console as executing while it lives; the outermost one opens a fresh line budget.
    class WorkScope;
    // Takes one line from the budget; false, with the error in result, when it is spent.
    bool spendLine(std::string& result);

    int handleBlockWord(const std::string& word, const std::string& line, std::string& result, bool& handled);
    int handleFlowStatement(const std::string& word, LineArgs& args, std::string& result, bool& handled);
    int handleWhile(LineArgs& args, std::string& result);
    int handleEndWhile(LineArgs& args, std::string& result);
    int runWhileLoop(std::string& result);
    int handleVar(LineArgs& args, std::string& result);
    int handleConst(LineArgs& args, std::string& result);
    int handleIf(LineArgs& args, std::string& result);
    int handleEndIf(LineArgs& args, std::string& result);
    int handleElse(LineArgs& args, std::string& result);
    int handleElseIf(LineArgs& args, std::string& result);
    int handleVariableWord(const std::string& word, LineArgs& args, std::string& result);
    int handleConstantWord(const std::string& word, LineArgs& args, std::string& result);
    int handleAliasCommand(const std::string& word, LineArgs& args, std::string& result, bool& handled);
    int handleCommandBranch(const std::string& word, LineArgs& args, std::string& result, int access);
    int expandAlias(const std::string& word, const std::string& line, std::size_t rest, std::string& result,
        int access);
    void reportLine(const std::string& line, int code, const std::string& lineResult, bool outputResult,
        bool silentErrors);
    std::string aliasText(const std::string& name, const std::string& text) const;

    bool runScript(const std::string& name, const std::string* args, std::string& result, bool isInclude);
    std::string scriptPath(const std::string& name, bool isInclude) const;
    bool readScript(const std::string& path, std::string& text, bool& fromArchive, std::string& error);
    void addScriptArguments(const std::string* args);
    // The value of the name in the current level or the nearest level below; null when none has it.
    const std::string* findName(NameMap Level::*names, const std::string& name) const;
    const std::string* findVariable(const std::string& name) const { return findName(&Level::variables, name); }
    const std::string* findConstant(const std::string& name) const { return findName(&Level::constants, name); }
    // Whether a word without the "c_" prefix can name a constant now.
    bool hasPlainConstantNames() const;

    ConsoleView mView;

    // Scripts.
    bool mUseRelativePaths = false;
    std::string mWorkingPath;
    std::string mWorkingFile;
    int mAccess = EndUserAccess;
    void (*mExitCallBack)() = nullptr;

    bool mEchoErrors = true;
    long mFailedLines = 0;
    FailedLineWatcher* mFailedLineWatcher = nullptr;
    bool mEcho = true;
    std::string mScriptName;
    int mScriptLine = 0;

    Level mLevels[kMaxDepth + 1];
    Level* mCurrentLevel = &mLevels[0];
    int mDepth = 0;
    bool mArchive = false;

    std::map<std::string, std::string, NoCaseStringCompare> mAliases;
    int mAliasDepth = 0;

    unsigned int mCrc32 = 0;
    bool mCrc32Active = false;

    bool mIsMain;
    int mIncludeDepth = 0;
    int mNesting = 0;
    long mLineBudget = kLineBudget;
    long mLinesLeft = kLineBudget;
    bool mBudgetSpent = false;
};

class OldConsole::WorkScope {
public:
    explicit WorkScope(OldConsole& console) : mConsole(console) {
        if (mConsole.mNesting++ == 0) {
            mConsole.mLinesLeft = mConsole.mLineBudget;
            mConsole.mBudgetSpent = false;
        }
    }
    ~WorkScope() { --mConsole.mNesting; }
    WorkScope(const WorkScope&) = delete;
    WorkScope& operator=(const WorkScope&) = delete;

private:
    OldConsole& mConsole;
};

// Consoles that receive a copy of everything the main console prints (the remote console).
extern std::set<OldConsole*> secondaryConsoles;

}  // namespace quor::tal2::io
