/*
 * Takes the engine's debug records and the console's error lines, holds back repeats, writes them
 * to the log files and shows them. Both entries, debugCallback and consoleErrorLines, fetch the
 * active LogFiles anew on each call, drop quiet output while the callback is disabled, and then
 * ask its repeat filter for a verdict. Only after the log has been written does a record reach the
 * console, a message box or the end of the program. Without log files records are still shown, but
 * console error lines are dropped.
 */
#include "game/app/DebugCallback.h"

#include "game/api/IShell.h"
#include "game/app/LogFiles.h"
#include "game/app/SetupProcess.h"
#include "game/app/SetupStatusScreen.h"
#include "io/api/Console.h"
#include "io/console/ConsoleErrorLog.h"

#include <cstdlib>

namespace quor::gw {

using namespace quor::tal2;

namespace {

// debugCallback casts a DebugType to these numbers and debugTypeWord uses them as an index, so
// they must agree with the enum and with the word list.
constexpr int kDebug = 0, kInfo = 1, kWarning = 2, kAssert = 3, kError = 4, kLog = 5;

std::string workingFile() { return io::mainConsole ? io::mainConsole->getWorkingFile() : std::string(); }

void print(const std::string& text) {
    if (io::mainConsole)
        io::mainConsole->output(text);
}

// Assertions and errors: a message box, or the end of the program when boxes are switched off.
void showOrEnd(LogFiles* files, int type, const std::string& message) {
    // The exit comes first, so no box is opened in this mode. debugCallback has written the
    // message by then, which leaves the reason for the exit in the log.
    if (files && files->getDoNotDisplayErrorWindow()) {
        files->process().exitProcess(EXIT_FAILURE);
        return;
    }
    // An error goes to the status screen when there are log files to reach it through. An
    // assertion, or an error without them, uses the shell's box, and without a shell nothing is
    // shown.
    if (type == kError && files)
        files->statusScreen().displayErrorWindow(message);
    else if (shell)
        shell->messageBox(message, std::string(), 0);
}

// A record made again and again while one fault lasts (a missing template, every frame) is logged once.
RepeatFilter::Verdict hearRecord(LogFiles* files, int type, const std::string& fullPath, int line,
    const std::string& expression, const std::string& text) {
    // The filter belongs to the log files, so without them every record counts as new.
    if (!files)
        return RepeatFilter::Verdict::Pass;
    // The text is part of the key: one source line reporting two different missing templates makes
    // two records, each with its own repeats.
    return files->hearRecord(
        std::to_string(type) + "|" + fullPath + "|" + std::to_string(line) + "|" + expression + "|" + text);
}

}  // namespace

std::string formatHeldBackNote(const std::string& text) {
    return "Repeats held back until it stops for " + std::to_string(static_cast<int>(LogFiles::kRepeatQuietSeconds)) +
           " s: " + text + "\n";
}

bool initDebugCallBack() {
    for (DebugType type :
        {DebugType::Debug, DebugType::Warning, DebugType::Assert, DebugType::Info, DebugType::Error, DebugType::Log})
        setDebugCallback(type, &debugCallback);
    io::setConsoleErrorSink(&consoleErrorLines);
    return true;
}

void consoleErrorLines(const std::string& lines) {
    LogFiles* files = LogFiles::active();
    // This test comes before the filter, so lines dropped here are not counted as heard, and their
    // first appearance after logging is enabled again is written in full.
    if (!files || files->getDebugCallbackDisabled() || lines.empty())
        return;
    // The prefix keeps these keys apart from those of debug records, which begin with the type's
    // number.
    switch (files->hearRecord("console|" + lines)) {
    case RepeatFilter::Verdict::Pass:
        files->writeRecord(std::string(), lines);
        echoConsoleErrorLines(lines);
        break;
    case RepeatFilter::Verdict::FirstRepeat: {
        // The note quotes the first line only: "a\nb\n" gives "a". Without a line feed find
        // returns npos and the whole text is taken.
        const std::string note = formatHeldBackNote(lines.substr(0, lines.find('\n')));
        files->writeRecord(std::string(), note);
        echoConsoleErrorLines(note);
        break;
    }
    case RepeatFilter::Verdict::Repeat:
        break;
    }
}

const char* debugTypeWord(int type) {
    static const char* const words[] = {"Debug", "Info", "Warning", "Assert", "Error", "Log"};
    return type >= kDebug && type <= kLog ? words[type] : "(unknown)";
}

std::string formatLogLine(int type, const std::string& module, int line, const std::string& expression,
    const std::string& text, const std::string& fullPath) {
    std::string entry = fullPath + "(" + std::to_string(line) + "): " + debugTypeWord(type) + ": " + module + ": ";
    if (type == kAssert)
        entry += "(" + expression + ") ";
    return entry + text + "\n";
}

std::string formatAssertMessage(const std::string& expression, const std::string& text,
    const std::string& workingFile) {
    std::string message = "Debug assertion failed!\n\n";
    if (!expression.empty())
        message += "Expression: " + expression + "\n";
    if (!text.empty())
        message += "Text: " + text + "\n";
    return message + "\nCurrent confile:" + workingFile + "\n";
}

std::string formatErrorMessage(const std::string& module, const std::string& fullPath, int line,
    const std::string& expression, const std::string& text, const std::string& workingFile) {
    std::string message;
    // The module decides for the whole block: when it is empty, file and line are left out too.
    if (!module.empty())
        message += "Module: " + module + "\nFile: " + fullPath + "\nLine: " + std::to_string(line) + "\n\n";
    if (!expression.empty())
        message += "Expression: " + expression + "\n";
    if (!text.empty())
        message += text + "\n";
    if (!workingFile.empty())
        message += "Current confile:" + workingFile + "\n";
    return message;
}

void debugCallback(DebugType debugType, const std::string& module, const std::string&, int line,
    const std::string& expression, const std::string& text, const std::string& fullPath) {
    const int type = static_cast<int>(debugType);
    LogFiles* files = LogFiles::active();
    // Assertions and errors are not quiet, so they are logged and shown even while the callback is
    // disabled.
    const bool quiet = type == kDebug || type == kInfo || type == kWarning || type == kLog;
    if (files && files->getDebugCallbackDisabled() && quiet)
        return;
    switch (hearRecord(files, type, fullPath, line, expression, text)) {
    case RepeatFilter::Verdict::Pass:
        break;
    case RepeatFilter::Verdict::FirstRepeat:
        if (files)
            files->writeRecord(std::string(), formatHeldBackNote(text));
        print(formatHeldBackNote(text));
        // Returning here also skips showOrEnd, so an assertion that fails in every frame opens one
        // box and not a row of them.
        return;
    case RepeatFilter::Verdict::Repeat:
        return;
    }
    std::string message;
    if (type == kAssert)
        message = formatAssertMessage(expression, text, workingFile());
    else if (type == kError)
        message = formatErrorMessage(module, fullPath, line, expression, text, workingFile());
    // A warning reaches the program log as it reaches the screen: an admin reads it there after the run. One
    // without a source says none.
    if (type == kWarning)
        message = std::string(debugTypeWord(type)) + (module.empty() ? std::string() : "[" + module + "]") + " : " +
                  text + "\n";
    // The console echo and a message box come after the record's writes: either may report records of its
    // own, and a box must not keep other threads from logging.
    if (files) {
        // The first argument is the formatted log line, the second the text for the pure log. A
        // Log record fills only the second, Debug and Info only the first since their message
        // stays empty, and warnings, assertions and errors fill both.
        if (type == kLog)
            files->writeRecord(std::string(), text + "\n");
        else
            files->writeRecord(formatLogLine(type, module, line, expression, text, fullPath), message);
    }
    if (type == kWarning)
        print(message);
    else if (type == kAssert || type == kError)
        showOrEnd(files, type, message);
    else
        print(text + "\n");
}

}  // namespace quor::gw
