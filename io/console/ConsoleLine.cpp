// Line execution: splitting text into lines, reporting each line's outcome, and handleCommand, which
// recognises the language's statements in a fixed order before it dispatches object commands.
#include "core/Debug.h"
#include "core/StringHelpers.h"
#include "io/console/ConsoleErrorLog.h"
#include "io/console/ConsoleWords.h"
#include "io/console/OldConsole.h"

namespace quor::tal2::io {

using namespace words;

void OldConsole::executeLine(const std::string& text, std::string& result, bool echoInput, bool outputResult,
    bool addToHistory, bool silentErrors, bool fromScript) {
    std::size_t pos = 0;
    for (std::size_t end; (end = text.find('\n', pos)) != std::string::npos; pos = end + 1) {
        // A script's lines count from 1, blank ones too, so an error names the line an editor shows.
        if (fromScript)
            ++mScriptLine;
        std::string line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::string lineResult;
        int code;
        if (line.size() > static_cast<std::size_t>(kMaxLineLength)) {
            // Refused whole: a cut line could run a different command than the one written.
            code = ResultError;
            lineResult = "Line too long (" + std::to_string(line.size()) + " characters), the max is " +
                std::to_string(kMaxLineLength) + "!";
            debugError() << "Console: " << (mScriptName.empty() ? "console line" : mScriptName) << " ("
                         << mScriptLine << "): " << lineResult;
            line = line.substr(0, 60) + "...";
        } else {
            if (echoInput)
                output(mView.getPrompt() + line);
            if (addToHistory)
                mView.addToCommandHistory(line);
            if (line.empty())
                continue;
            WorkScope work(*this);
            if (spendLine(lineResult)) {
                int access = fromScript || (mAccess & FullAccess) ? TotalAccess : EndUserAccess;
                code = handleCommand(line, lineResult, access);
            } else {
                code = ResultError;
            }
        }
        reportLine(line, code, lineResult, outputResult, silentErrors);
        // Callers that want no result all share this string: it must not grow for the program's life.
        if (&result != &ignoredString_)
            result += lineResult;
        // The line that found the budget spent has reported it; the scripts and loops around it stop
        // without further reports, up to the top-level line.
        if (mBudgetSpent && mNesting > 0)
            break;
    }
}

bool OldConsole::spendLine(std::string& result) {
    if (mLinesLeft > 0) {
        --mLinesLeft;
        return true;
    }
    if (!mBudgetSpent)
        debugError() << "Console: one line executed " << mLineBudget << " lines of scripts and loops; "
                     << (mScriptName.empty() ? std::string("console line") : mScriptName) << " (" << mScriptLine
                     << ") and the rest of that line are skipped";
    mBudgetSpent = true;
    result = kLoopLimitText;
    return false;
}

void OldConsole::reportLine(const std::string& line, int code, const std::string& lineResult, bool outputResult,
    bool silentErrors) {
    switch (code) {
    case ResultShown:
        if (outputResult)
            output(lineResult);
        break;
    case ResultError:
        ++mFailedLines;
        if (mFailedLineWatcher && mFailedLineWatcher->lineFailed({mScriptName, mScriptLine, line, lineResult}))
            break;
        if (!silentErrors && mEchoErrors) {
            // The line as it came, but for its control bytes: a damaged file must not drive the terminal. The
            // program log gets them too.
            const std::string where = "Error " + mScriptName + " (" + std::to_string(mScriptLine) + "): " +
                                      withControlBytesShown(line);
            const std::string why = "Error " + mScriptName + ": " + lineResult;
            output(where);
            output(why);
            logConsoleError(where + "\n" + why + "\n");
        } else if (outputResult) {
            output("Error: " + lineResult);
        }
        break;
    case ResultEcho:
        if ((!silentErrors && mEcho) || outputResult)
            output("Echo: " + lineResult);
        break;
    default:
        break;
    }
}

void OldConsole::executeLines(const std::list<std::string>& lines, std::list<std::string>& results,
    bool echoInput, bool outputResult, bool addToHistory) {
    ignoredStringList_.clear();
    for (const std::string& line : lines) {
        std::string result;
        executeLine(line + "\n", result, echoInput, outputResult, addToHistory, false, false);
        results.push_back(result);
    }
}

int OldConsole::handleCommand(const std::string& line, std::string& result, int access) {
    std::size_t start = skipSpace(line, 0);
    std::size_t end = wordEnd(line, start);
    const std::string word = line.substr(start, end - start);
    if (word.empty())
        return ResultDone;
    if (mAliases.count(word))
        return expandAlias(word, line, end, result, access);

    bool handled = false;
    int code = handleBlockWord(word, line, result, handled);
    if (handled)
        return code;

    if (is(word, "return")) {
        if (mDepth == 0) {
            result = quoted("return") + " not allowed on the highest level!";
            return ResultError;
        }
        mCurrentLevel->returned = true;
        return ResultDone;
    }
    if (is(word, "quit") || is(word, "exit")) {
        if (mExitCallBack)
            mExitCallBack();
        result = "*** Game will exit! ***";
        return ResultShown;
    }

    LineArgs args;
    int firstSubstituted = is(word, "var") || is(word, "const") ? 1 : mCurrentLevel->recording ? 10 : 0;
    std::string error;
    args.count = getArgs(line, end, args.substituted, args.raw, args.quoted, kMaxArgs, error, firstSubstituted);
    if (args.count < 0) {
        result = error;
        return ResultError;
    }

    code = handleFlowStatement(word, args, result, handled);
    if (handled)
        return code;
    if (hasPrefix(word, "v_"))
        return handleVariableWord(word, args, result);
    if (hasPrefix(word, "c_"))
        return handleConstantWord(word, args, result);
    code = handleAliasCommand(word, args, result, handled);
    if (handled)
        return code;
    return handleCommandBranch(word, args, result, access);
}

int OldConsole::getArgs(const std::string& line, std::size_t pos, std::string* substituted, std::string* raw,
    bool* quoted, int max, std::string& error, int firstSubstituted) {
    int i = 0;
    bool afterArrow = false;  // names after a result arrow may be variables that do not exist yet
    while (pos < line.size() && i < max) {
        pos = skipSpace(line, pos);
        raw[i].clear();
        bool quotedArg = false, inQuotes = false;
        while (pos < line.size()) {
            char c = line[pos++];
            if (inQuotes) {
                if (c == '"') {
                    inQuotes = false;
                    break;
                }
                raw[i] += c;
            } else if (c == ' ' || c == '\t') {
                break;
            } else if (c == '"') {
                quotedArg = inQuotes = true;
            } else {
                raw[i] += c;
            }
        }
        if (!quotedArg && raw[i].empty())
            break;
        if (inQuotes) {
            error = "no closing '\"'!";
            return -1;
        }
        substituted[i] = raw[i];
        quoted[i] = quotedArg;
        if (i < firstSubstituted) {
            if (quotedArg) {
                error = "'\"' not allowed in arg " + std::to_string(i) + "!";
                return -1;
            }
        } else if (!afterArrow && !quotedArg && !exchangeVarsAndConsts(raw[i], substituted[i], error)) {
            return -1;
        }
        afterArrow = afterArrow || (!quotedArg && raw[i] == "->");
        ++i;
    }
    return i;
}

bool OldConsole::exchangeVarsAndConsts(const std::string& word, std::string& out, std::string& error) {
    if (hasPrefix(word, "v_")) {
        if (exchangeVariable(word, out))
            return true;
        error = "Unknown variable " + word + "!";
        return false;
    }
    if (hasPrefix(word, "c_")) {
        if (exchangeConstant(word, out))
            return true;
        error = "Unknown constant " + word + "!";
        return false;
    }
    // Every plain argument of every line passes here, and scripts name constants "c_...": unless code
    // made a constant under another name, such a word cannot name one and is not looked up.
    if (!hasPlainConstantNames() || !exchangeConstant(word, out))
        out = word;
    return true;
}

}  // namespace quor::tal2::io
