// The statements that make console lines a script language: comment and no-execution blocks,
// if/elseIf/else/endIf, while/endWhile, var, const, and the variable and constant words.
#include "io/console/ConsoleWords.h"
#include "io/console/OldConsole.h"

namespace quor::tal2::io {

using namespace words;

namespace {

std::string notOnTopLevel(const char* word) { return quoted(word) + " not allowed on the highest level!"; }
std::string withoutMessage(const char* article, const char* word, const char* opener) {
    return std::string("Can not have ") + article + " " + quoted(word) + " without " + article + " " +
        quoted(opener) + "!";
}

// beginRem/endRem and beginNoExecution/endNoExecution: the same rules on their own counters.
int openOrCloseBlock(bool open, int depth, int& counter, const char* opener, const char* closer,
    std::string& result) {
    if (open) {
        if (depth == 0) {
            result = notOnTopLevel(opener);
            return ResultError;
        }
        if (counter >= OldConsole::kMaxBlockDepth) {
            result = quoted(opener) + " max depth has been reached!";
            return ResultError;
        }
        ++counter;
        return ResultDone;
    }
    if (counter == 0) {
        result = withoutMessage("a", closer, opener);
        return ResultError;
    }
    --counter;
    return ResultDone;
}

}  // namespace

// Steps that decide a line before its arguments are read: a returned level, comments, no-execution
// blocks, branches not taken and while bodies being collected.
int OldConsole::handleBlockWord(const std::string& word, const std::string& line, std::string& result,
    bool& handled) {
    Level& level = *mCurrentLevel;
    handled = true;
    if (level.returned || is(word, "rem"))
        return ResultDone;
    if (is(word, "beginRem") || is(word, "endRem"))
        return openOrCloseBlock(is(word, "beginRem"), mDepth, level.remDepth, "beginRem", "endRem", result);
    if (level.remDepth > 0)
        return ResultDone;
    if (is(word, "beginNoExecution") || is(word, "endNoExecution"))
        return openOrCloseBlock(is(word, "beginNoExecution"), mDepth, level.noExecutionDepth, "beginNoExecution",
            "endNoExecution", result);
    if (level.refusedIfDepth > 0) {
        if (is(word, "if"))
            ++level.refusedIfDepth;
        else if (is(word, "endIf"))
            --level.refusedIfDepth;
        return ResultDone;
    }
    if (level.inIf && !level.branchActive) {
        if (is(word, "if")) {
            ++level.skippedIfDepth;
            return ResultDone;
        }
        if (!is(word, "elseIf") && !is(word, "else") && !is(word, "endIf"))
            return ResultDone;
        if (level.skippedIfDepth > 0) {
            if (is(word, "endIf"))
                --level.skippedIfDepth;
            return ResultDone;
        }
    }
    if (level.recording) {
        level.body.push_back(line);
        if (is(word, "while")) {
            ++level.nestedWhileCount;
            return ResultDone;
        }
        if (!is(word, "endWhile"))
            return ResultDone;
        if (level.nestedWhileCount > 0) {
            --level.nestedWhileCount;
            return ResultDone;
        }
    }
    handled = false;
    return ResultDone;
}

int OldConsole::handleFlowStatement(const std::string& word, LineArgs& args, std::string& result, bool& handled) {
    handled = true;
    if (is(word, "while"))
        return handleWhile(args, result);
    if (is(word, "endWhile"))
        return handleEndWhile(args, result);
    if (is(word, "var"))
        return handleVar(args, result);
    if (is(word, "const"))
        return handleConst(args, result);
    if (is(word, "if"))
        return handleIf(args, result);
    if (is(word, "endIf"))
        return handleEndIf(args, result);
    if (is(word, "else"))
        return handleElse(args, result);
    if (is(word, "elseIf"))
        return handleElseIf(args, result);
    handled = false;
    return ResultDone;
}

namespace {
// The one to three words of a condition; missing ones are empty. False with the message when there
// are none or more than three.
bool conditionWords(const char* statement, int count, const std::string* words, std::string (&out)[3],
    std::string& result) {
    if (count == 0) {
        result = quoted(statement) + " requires a expression!";
        return false;
    }
    if (count > 3) {
        result = "Syntax error in boolean expression!";
        return false;
    }
    for (int i = 0; i < 3; ++i)
        out[i] = i < count ? words[i] : std::string();
    return true;
}
}  // namespace

int OldConsole::handleWhile(LineArgs& args, std::string& result) {
    if (mDepth == 0) {
        result = notOnTopLevel("while");
        return ResultError;
    }
    std::string condition[3];
    if (!conditionWords("while", args.count, args.raw, condition, result))
        return ResultError;
    bool value;
    if (!calcBooleanExpr(condition[0], condition[1], condition[2], value, result))
        return ResultError;
    Level& level = *mCurrentLevel;
    for (int i = 0; i < 3; ++i)
        level.condition[i] = condition[i];
    level.body.clear();
    level.nestedWhileCount = 0;
    level.recording = true;
    return ResultDone;
}

int OldConsole::handleEndWhile(LineArgs& args, std::string& result) {
    if (args.count > 0) {
        result = quoted("endWhile") + " takes no arguments!";
        return ResultError;
    }
    Level& level = *mCurrentLevel;
    if (!level.recording) {
        result = withoutMessage("a", "endWhile", "while");
        return ResultError;
    }
    level.recording = false;
    if (!level.body.empty())
        level.body.pop_back();
    return runWhileLoop(result);
}

int OldConsole::runWhileLoop(std::string& result) {
    // The body may open and close levels of its own: run a copy, and close down to this level after
    // every iteration.
    const int depth = mDepth;
    const Level& level = *mCurrentLevel;
    const std::vector<std::string> body = level.body;
    const std::string condition[3] = {level.condition[0], level.condition[1], level.condition[2]};
    int code = ResultDone;
    // Loops inside loops are bounded by the line budget, which their body lines spend.
    for (int iteration = 0; !mBudgetSpent; ++iteration) {
        if (iteration == kMaxWhileIterations) {
            result = kLoopLimitText;
            code = ResultError;
            break;
        }
        std::string words[3];
        bool value = false;
        bool ok = true;
        for (int i = 0; i < 3 && ok; ++i)
            ok = exchangeVarsAndConsts(condition[i], words[i], result);
        if (!ok || !calcBooleanExpr(words[0], words[1], words[2], value, result)) {
            code = ResultError;
            break;
        }
        if (!value)
            break;
        if (!incDepth()) {
            result = "Max depth has been reached, " + quoted("while") + " loop breaking!";
            code = ResultError;
            break;
        }
        for (const std::string& line : body) {
            std::string scratch;
            executeLine(line + "\n", scratch, false, false, false, false, false);
            if (mBudgetSpent)
                break;
        }
        while (mDepth > depth)
            decDepth();
    }
    return code;
}

int OldConsole::handleVar(LineArgs& args, std::string& result) {
    bool withValue = args.count == 3 && args.raw[1] == "=";
    if (args.count != 1 && !withValue) {
        result = quoted("var") + " syntax: (variableName [= initValue])!";
        return ResultError;
    }
    const std::string& name = args.raw[0];
    if (!hasPrefix(name, "v_")) {
        result = "The variable name must begin with " + quoted("v_") + "!";
        return ResultError;
    }
    if (!addVariable(name, withValue ? args.substituted[2] : std::string())) {
        result = "Variable redefinition " + quoted(name) + "!";
        return ResultError;
    }
    return ResultDone;
}

int OldConsole::handleConst(LineArgs& args, std::string& result) {
    if (args.count != 3 || args.raw[1] != "=") {
        result = quoted("const") + " syntax: (constName = value)!";
        return ResultError;
    }
    const std::string& name = args.raw[0];
    if (!hasPrefix(name, "c_")) {
        result = "The constant name must begin with " + quoted("c_") + "!";
        return ResultError;
    }
    if (!addConstant(name, args.substituted[2])) {
        result = "Constant redefinition " + quoted(name) + "!";
        return ResultError;
    }
    return ResultDone;
}

int OldConsole::handleIf(LineArgs& args, std::string& result) {
    if (mDepth == 0) {
        result = notOnTopLevel("if");
        return ResultError;
    }
    std::string condition[3];
    if (!conditionWords("if", args.count, args.substituted, condition, result))
        return ResultError;
    bool value;
    if (!calcBooleanExpr(condition[0], condition[1], condition[2], value, result))
        return ResultError;
    if (!incDepth()) {
        // No level left for the block: skip it whole, up to its endIf.
        ++mCurrentLevel->refusedIfDepth;
        result = "Max depth has been reached, " + quoted("if") + " block skipped!";
        return ResultError;
    }
    mCurrentLevel->inIf = true;
    mCurrentLevel->branchActive = value;
    mCurrentLevel->branchTaken = value;
    return ResultDone;
}

int OldConsole::handleEndIf(LineArgs& args, std::string& result) {
    if (args.count > 0) {
        result = quoted("endIf") + " takes no arguments!";
        return ResultError;
    }
    if (!mCurrentLevel->inIf) {
        result = withoutMessage("an", "endIf", "if");
        return ResultError;
    }
    decDepth();
    return ResultDone;
}

int OldConsole::handleElse(LineArgs& args, std::string& result) {
    Level& level = *mCurrentLevel;
    if (args.count > 0) {
        result = quoted("else") + " takes no arguments!";
        return ResultError;
    }
    if (!level.inIf) {
        result = withoutMessage("an", "else", "if");
        return ResultError;
    }
    if (level.elseSeen) {
        result = "Can not have an " + quoted("else") + " after an " + quoted("else") + "!";
        return ResultError;
    }
    level.branchActive = !level.branchTaken;
    level.elseSeen = true;
    return ResultDone;
}

int OldConsole::handleElseIf(LineArgs& args, std::string& result) {
    Level& level = *mCurrentLevel;
    if (!level.inIf) {
        result = withoutMessage("an", "elseIf", "if");
        return ResultError;
    }
    if (level.elseSeen) {
        result = "Can not have an " + quoted("elseIf") + " after an " + quoted("else") + "!";
        return ResultError;
    }
    std::string condition[3];
    if (!conditionWords("elseIf", args.count, args.substituted, condition, result))
        return ResultError;
    if (level.branchTaken) {
        level.branchActive = false;
        return ResultDone;
    }
    bool value;
    if (!calcBooleanExpr(condition[0], condition[1], condition[2], value, result))
        return ResultError;
    level.branchActive = level.branchTaken = value;
    return ResultDone;
}

int OldConsole::handleVariableWord(const std::string& word, LineArgs& args, std::string& result) {
    std::string value;
    if (!exchangeVarsAndConsts(word, value, result))
        return ResultError;
    if (args.count == 0) {
        result = value;
        return ResultShown;
    }
    if (args.count == 2 && args.raw[0] == "=") {
        setVariable(word, args.substituted[1]);
        return ResultDone;
    }
    result = "Wrong syntax!";
    return ResultError;
}

int OldConsole::handleConstantWord(const std::string& word, LineArgs& args, std::string& result) {
    if (args.count > 0) {
        result = "Wrong syntax!";
        return ResultError;
    }
    return exchangeVarsAndConsts(word, result, result) ? ResultShown : ResultError;
}

}  // namespace quor::tal2::io
