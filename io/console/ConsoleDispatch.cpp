// The command branch of a line: object commands through the binding registry, run, include and echo,
// the result arrow; and the alias commands.
#include "core/ConsoleObject.h"
#include "core/ConsoleObjects.h"
#include "io/console/ConsoleWords.h"
#include "io/console/OldConsole.h"

namespace quor::tal2::io {

using namespace words;

namespace {

// Finds "->" (unquoted) and its variable; n becomes the count of arguments before the arrow. False with the
// message when the arrow is not followed by exactly one name that begins with "v_".
bool takeResultArrow(const std::string* raw, const bool* inQuotes, int& n, std::string& target, std::string& result) {
    const std::string arrow = quoted("->");
    // For the arguments a -> v_x, n is 3 and the arrow sits at k = 1: one word follows it, so
    // target becomes v_x and n becomes 1.
    for (int k = 0; k < n; ++k) {
        // The raw words are read, not the substituted ones, because the target is a name. A quoted
        // "->" stays an ordinary argument.
        if (inQuotes[k] || raw[k] != "->")
            continue;
        if (k + 1 == n) {
            result = "A variable is required after " + arrow + "!";
            return false;
        }
        if (n - k - 1 > 1) {
            result = "There can only be one variable after " + arrow + "!";
            return false;
        }
        if (!hasPrefix(raw[k + 1], "v_")) {
            result = "The variable after " + arrow + " must have a name that begins with " + quoted("v_") + "!";
            return false;
        }
        target = raw[k + 1];
        n = k;
        return true;
    }
    // Without an arrow, target keeps its empty value, which is how the caller knows there is
    // nothing to store.
    return true;
}

// Whether a line of the given access may run a binding of the given mask.
bool mayRun(unsigned int mask, int access, bool fromArchive) {
    // Tested first, so that other bits in the mask cannot open an archive-only binding: it needs
    // both the archive and full access.
    if (mask & ArchiveOnlyAccess)
        return fromArchive && (access & FullAccess);
    return (mask & static_cast<unsigned int>(access)) != 0;
}

// The binding's checks of kind and count; the message, or empty when the call may run.
std::string checkCall(const ConsoleObject& binding, int n) {
    // No argument reads a property and one sets it. The kind is tested before the counts, so a
    // property gets its own message rather than the general one.
    int kind = binding.getType();
    if (kind == kConsoleReadOnlyProperty && n > 0)
        return "Property is only readable!";
    if (kind == kConsoleWriteOnlyProperty && n == 0)
        return "Property is only setable!";
    if ((kind == kConsoleProperty || kind == kConsoleWriteOnlyProperty) && n >= 2)
        return "Properties only takes one argument!";
    if (n < binding.getMinNoArgs())
        return "Too few arguments, the min no of arguments is " + std::to_string(binding.getMinNoArgs()) + "!";
    if (n > binding.getMaxNoArgs())
        return "Too many arguments, the max no of arguments is " + std::to_string(binding.getMaxNoArgs()) + "!";
    return std::string();
}

}  // namespace

// Takes the words no earlier statement in handleCommand claimed. The checks for noExecutionDepth
// stand after the syntax checks that come before them, so a line in a skipped block can still
// report an error but has no effect. A result reaches the end of the function only when something
// ran, and is then stored in the target if there is one.
int OldConsole::handleCommandBranch(const std::string& word, LineArgs& args, std::string& result, int access) {
    const bool isRun = is(word, "run"), isInclude = is(word, "include"), isEcho = is(word, "echo");
    // An included file runs with full script access, so including needs full access just as running.
    if ((isRun || isInclude) && !(access & FullAccess))
        return ResultDone;
    std::size_t dot = word.find('.');
    if (dot == std::string::npos && !isRun && !isInclude && !isEcho) {
        result = "Wrong syntax!";
        return ResultError;
    }
    // A copy, because takeResultArrow shrinks it to the arguments before the arrow while
    // args.count keeps the full number.
    int n = args.count;
    std::string target;
    if (!takeResultArrow(args.raw, args.quoted, n, target, result))
        return ResultError;

    if (isRun || isInclude) {
        if (mCurrentLevel->noExecutionDepth > 0)
            return ResultDone;
        if (n == 0) {
            result = quoted("run/include") + " requires atleast 1 argument (filename [arg1 arg2 arg3 arg4])!";
            return ResultError;
        }
        if (n > 9) {
            result.clear();
            return ResultError;
        }
        // The limit of nine words, the file name and eight arguments, keeps the index in range: n
        // = 9 fills slots 0 to 7. Slots not given stay empty.
        std::string scriptArgs[8];
        for (int i = 1; i < n; ++i)
            scriptArgs[i - 1] = args.substituted[i];
        std::string scriptResult;
        if (!runScript(args.substituted[0], scriptArgs, scriptResult, isInclude)) {
            result = scriptResult;
            return ResultError;
        }
        result = scriptResult;
    } else if (isEcho) {
        if (mCurrentLevel->noExecutionDepth > 0)
            return ResultDone;
        result.clear();
        // The words are joined without blanks: echo a b gives "ab", while echo "a b" keeps its
        // blank.
        for (int i = 0; i < n; ++i)
            result += args.substituted[i];
        // With a target the text is stored instead of echoed, so echo 1 2 -> v_a goes on to the
        // assignment below with "12".
        if (target.empty())
            return ResultEcho;
    } else {
        const std::string_view name(word);
        ConsoleObject* binding = mainConsoleObjects.getConsoleObject(name.substr(0, dot), name.substr(dot + 1));
        if (!binding || !binding->isActive()) {
            result = "Unknown object or method!";
            return ResultError;
        }
        if (!mayRun(binding->getAccess(), access, mArchive)) {
            result = "Unauthorised method!";
            return ResultError;
        }
        std::string refusal = checkCall(*binding, n);
        if (!refusal.empty()) {
            result = refusal;
            return ResultError;
        }
        if (mCurrentLevel->noExecutionDepth > 0)
            return ResultDone;
        // Must be set before execute: the rows of consoleCommands find their console through this
        // pointer.
        activeMethodConsole = this;
        result = binding->execute(args.substituted, n);
        // A refused run (an argument that does not read as its type) is the line's error.
        if (!binding->getExecuteError().empty()) {
            result = binding->getExecuteError();
            return ResultError;
        }
    }
    // An existing variable is overwritten first; only when setVariable fails is a new one added.
    if (!target.empty() && !setVariable(target, result))
        addVariable(target, result);
    return ResultShown;
}

// The word must be a known alias, which handleCommand has checked; rest is the index just past it
// in line.
int OldConsole::expandAlias(const std::string& word, const std::string& line, std::size_t rest,
    std::string& result, int access) {
    // Only one level is expanded, so an alias whose text begins with an alias, itself included,
    // ends here instead of recursing without limit.
    if (mAliasDepth != 0) {
        result = "Alias Error: Max alias depth has been reached!";
        return ResultError;
    }
    // A copy, since the expanded command may itself change mAliases.
    std::string expansion = mAliases.find(word)->second;
    // The rest of the line after the one character that ends the word, at most 256 characters.
    if (rest < line.size())
        expansion += " " + line.substr(rest + 1, 256);
    mAliasDepth = 1;
    output(expansion);
    // Goes back to handleCommand and not to executeLine, so the expansion costs no extra line of
    // the budget, and the caller reports its outcome once.
    int code = handleCommand(expansion, result, access);
    mAliasDepth = 0;
    return code;
}

std::string OldConsole::aliasText(const std::string& name, const std::string& text) const {
    return "Alias: " + name + " = " + quoted(text);
}

// The flag handled separates a finished alias command from a word that belongs to someone else, as
// both can return ResultDone. It starts true and is cleared only when no word matched.
int OldConsole::handleAliasCommand(const std::string& word, LineArgs& args, std::string& result, bool& handled) {
    handled = true;
    if (is(word, "alias")) {
        // One argument shows an alias, and an unknown name shows nothing; two arguments define
        // one.
        if (args.count == 1) {
            auto it = mAliases.find(args.substituted[0]);
            if (it == mAliases.end())
                return ResultDone;
            result = aliasText(it->first, it->second);
            return ResultShown;
        }
        if (args.count == 2)
            return addAlias(args.substituted[0], args.substituted[1], result);
        result = "Wrong syntax!: most have 2 arg.";
        return ResultError;
    }
    if (is(word, "listalias")) {
        if (args.count > 0) {
            result = "Wrong syntax!";
            return ResultError;
        }
        // Printed here line by line, so the code returned is ResultDone and the result stays
        // unused.
        for (const auto& [name, text] : mAliases)
            output(aliasText(name, text));
        return ResultDone;
    }
    if (is(word, "unalias")) {
        if (args.count != 1) {
            result = "Wrong syntax!: most have 1 arg.";
            return ResultError;
        }
        // Erasing a name that is not there does nothing and is no error.
        mAliases.erase(args.substituted[0]);
        return ResultDone;
    }
    handled = false;
    return ResultDone;
}

// Changes name in place to lower case, so the caller's argument changes too.
int OldConsole::addAlias(std::string& name, std::string& value, std::string& error) {
    setLowerCase(name);
    // handleCommand looks for aliases before any statement, so an alias with one of these names
    // would hide the command; one called unalias would hide the means to remove it.
    for (const char* reserved : {"exit", "quit", "run", "include", "alias", "unalias", "listalias"}) {
        if (name == reserved) {
            error = "Wrong syntax!: " + quoted(reserved) + " not allowed as alias.";
            return ResultError;
        }
    }
    // Runs after the lower-casing, so "Go2" passes as "go2", while a name with a dot, such as
    // "a.b", is refused.
    for (char c : name) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            error = "Wrong syntax!: " + quoted(name) + " not allowed as alias.";
            return ResultError;
        }
    }
    // emplace leaves an existing entry alone: the first definition stands until unalias removes
    // it.
    mAliases.emplace(name, value);
    return ResultDone;
}

}  // namespace quor::tal2::io
