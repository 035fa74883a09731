#pragma once
// The application's debug callback: every Debug record becomes one log line, reaches the log files and the
// console, and an assertion or error shows a message box (or, with error windows switched off, ends the
// program with a failure status once its message is in the pure log). The line format here is the one log
// format of the whole system: "path(line): Type: module: text". A record that repeats (the same type, place
// and text again within 10 s of the last) is logged once: its first repeat writes the held-back note to the
// pure log and the console instead, and the rest write nothing until it has stayed away 10 s.
#include "core/Debug.h"

#include <string>

namespace quor::gw {

// Registers debugCallback for every record type, and consoleErrorLines as the console's error sink; true.
bool initDebugCallBack();

// The lines a failed console line printed (on the console already) reach the pure log and echoConsoleErrorLines,
// repeats held back as a record's are; dropped with the quiet records.
void consoleErrorLines(const std::string& lines);
// What of them the program shows besides: the game prints them on standard error where that is a terminal (its
// console is seen only in a game the menus started); the server's console prints on its terminal already.
void echoConsoleErrorLines(const std::string& lines);

void debugCallback(quor::tal2::DebugType type, const std::string& module, const std::string& fileName, int line,
    const std::string& expression, const std::string& text, const std::string& fullPath);

// "Debug" ... "Log", "(unknown)" for any other type.
const char* debugTypeWord(int type);
// The log line of a record, line feed included.
std::string formatLogLine(int type, const std::string& module, int line, const std::string& expression,
    const std::string& text, const std::string& fullPath);
// The note of a record's first held-back repeat, line feed included.
std::string formatHeldBackNote(const std::string& text);
// The message boxes' texts; workingFile is the script the main console runs (empty: none).
std::string formatAssertMessage(const std::string& expression, const std::string& text, const std::string& workingFile);
std::string formatErrorMessage(const std::string& module, const std::string& fullPath, int line,
    const std::string& expression, const std::string& text, const std::string& workingFile);

}  // namespace quor::gw
