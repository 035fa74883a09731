#include "setup/SettingsFiles.h"

#include "platform/mac/Files.h"
#include "platform/mac/Kernel.h"
#include "platform/mac/Paths.h"

#include <algorithm>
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
    const DWORD size = GetFileSize(file, nullptr);
    text.assign(size == INVALID_FILE_SIZE ? 0 : size, '\0');
    DWORD read = 0;
    const bool ok = size != INVALID_FILE_SIZE && (size == 0 || ReadFile(file, text.data(), size, &read, nullptr));
    CloseHandle(file);
    text.resize(read);
    return ok;
}

std::string RemoveToken(std::string& text, char c) {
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
    char* to = text;
    for (const char* from = text; *from; ++from)
        if (*from != '\r')
            *to++ = *from;
    *to = '\0';
}

}  // namespace tarvos::setup
