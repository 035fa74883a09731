/*
 * Finds the settings folder, reads and writes the scripts in it, and merges new text with lines
 * worth keeping from an old script. Reading may fall back from the per-user folder to the data
 * folder, while writing goes just to the folder the caller names. Folder arguments must end in a
 * slash, since path and name are simply joined. The merge compares lines by their first word
 * alone, so arguments play no part in it.
 */
#include "setup/SettingsFiles.h"

#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace tarvos::setup {

namespace {

constexpr int CSIDL_PERSONAL = 5;

}  // namespace

std::string settingsFolderPath() {
    char documents[4096] = {};
    if (!SHGetSpecialFolderPathA(nullptr, documents, CSIDL_PERSONAL, FALSE) || !documents[0])
        return "Mods/TARVOS/Settings/";
    // The shell answers in its backslash form.
    std::string folder = documents;
    std::replace(folder.begin(), folder.end(), '\\', '/');
    return folder + "/Tarvos/" + "Mods/TARVOS/Settings/";
}

bool writeSettingsFile(const std::string& folder, const std::string& name, const std::string& text,
    std::string& error) {
    const std::string path = folder + name;
    // Ended with a line end, so that a line appended to the file stays a line of its own.
    const std::string ended = text.empty() || text.back() == '\n' ? text : text + "\n";
    if (MacReplaceFileContent(path.c_str(), ended.data(), static_cast<DWORD>(ended.size()), TRUE))
        return true;
    error = "The settings file " + path + " cannot be written: the server is not started.";
    return false;
}

bool readSettingsFile(const std::string& folder, const std::string& name, std::string& text) {
    HANDLE file = CreateFileA((folder + name).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    // The text is sized before the read and cut to the bytes that arrived, so a failed size query
    // leaves it empty. An empty file skips the read and still succeeds. When the file cannot be
    // opened, the caller's text stays untouched.
    const DWORD size = GetFileSize(file, nullptr);
    text.assign(size == INVALID_FILE_SIZE ? 0 : size, '\0');
    DWORD read = 0;
    const bool ok = size != INVALID_FILE_SIZE && (size == 0 || ReadFile(file, text.data(), size, &read, nullptr));
    CloseHandle(file);
    text.resize(read);
    return ok;
}

bool readServerSettingsFile(const std::string& userFolder, const std::string& name, std::string& text) {
    // The second folder is tried only after a failed read: an empty file in the user folder counts
    // as read and hides the data folder's one.
    return readSettingsFile(userFolder, name, text) || readSettingsFile("Mods/TARVOS/Settings/", name, text);
}

namespace {

// A line's first word, lower-cased.
std::string commandOf(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos)
        return std::string();
    // When the word ends the line, the count becomes huge and substr cuts it at the end of the
    // text.
    std::string word = line.substr(start, line.find_first_of(" \t\r", start) - start);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // A last line without a line feed ends at the text's size, and a closing line feed adds no
        // empty line: "a\n\nb\n" gives "a", "" and "b".
        const std::size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

std::string withKeptLines(const std::string& written, const std::string& previous,
    const std::vector<std::string>& owned) {
    // Naming a command in owned drops its old line even when the written text leaves that command
    // out.
    std::vector<std::string> set = owned;
    for (const std::string& line : linesOf(written))
        set.push_back(commandOf(line));
    std::string text = written;
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    // With written "sv.a 1" and previous "SV.A 0\r\nsv.b 2\r\n", the result is "sv.a 1\nsv.b 2\n".
    // Blank old lines are dropped, and a command repeated in the old text keeps each of its lines.
    for (std::string line : linesOf(previous)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string command = commandOf(line);
        if (!command.empty() && std::find(set.begin(), set.end(), command) == set.end())
            text += line + '\n';
    }
    return text;
}

std::string RemoveToken(std::string& text, char c) {
    // Works on a copy: the caller's text is unchanged, so the result must be used. ReplaceToken
    // does the same.
    std::string out = text;
    std::erase(out, c);
    return out;
}

std::string ReplaceToken(std::string& text, char from, char to) {
    std::string out = text;
    std::replace(out.begin(), out.end(), from, to);
    return out;
}

void CrlfToLf(char* text) {
    if (!text)
        return;
    // The write position never passes the read position, so one buffer serves both.
    char* to = text;
    for (const char* from = text; *from; ++from)
        if (*from != '\r')
            *to++ = *from;
    *to = '\0';
}

}  // namespace tarvos::setup
