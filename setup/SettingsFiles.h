#pragma once
// The server's settings scripts in the settings folder: names match files of any case, writes replace the
// file whole (a temporary file renamed over it) with mode 0600, as the scripts may hold passwords.
#include <string>
#include <vector>

namespace tarvos::setup {

// The Documents folder's "Tarvos/Mods/TARVOS/Settings/", else "Mods/TARVOS/Settings/" of the working folder.
std::string settingsFolderPath();
// False, with a message naming the file, when the folder or the file cannot be written; a text without a
// line end at its end gets one.
bool writeSettingsFile(const std::string& folder, const std::string& name, const std::string& text,
    std::string& error);
// False when the file cannot be read.
bool readSettingsFile(const std::string& folder, const std::string& name, std::string& text);
// The file the server reads: the per-user folder's, else the data folder's ("Mods/TARVOS/Settings/" of the
// working folder); false when neither can be read.
bool readServerSettingsFile(const std::string& userFolder, const std::string& name, std::string& text);
// The written text, then every line of the previous text whose command (its first word, in any case) the
// written text does not set and owned (lower-case) does not name: the lines the pages do not set are kept.
std::string withKeptLines(const std::string& written, const std::string& previous,
    const std::vector<std::string>& owned);

// The text without every c.
std::string RemoveToken(std::string& text, char c);
// Every from replaced by to.
std::string ReplaceToken(std::string& text, char from, char to);
// Removes every carriage return in place.
void CrlfToLf(char* text);

}  // namespace tarvos::setup
