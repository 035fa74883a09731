#include "setup/SettingsFiles.h"

#include "platform/host/File.h"
#include "platform/host/FileSystem.h"
#include "platform/mac/Paths.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace tarvos::setup {

namespace {

constexpr int CSIDL_PERSONAL = 5;

host::NativePath native(const std::string& path) { return host::resolve(host::Path::fromPosix(path)); }

}  // namespace

std::string settingsFolderPath() {
    char documents[4096] = {};
    if (SHGetSpecialFolderPathA(nullptr, documents, CSIDL_PERSONAL, FALSE) && documents[0])
        return host::Path::fromDos(documents).str() + "/Tarvos/" + "Mods/TARVOS/Settings/";
    return "Mods/TARVOS/Settings/";
}

bool writeSettingsFile(const std::string& folder, const std::string& name, const std::string& text,
    std::string& error) {
    const host::NativePath where = native(folder);
    std::error_code made;
    std::filesystem::create_directories(where.str(), made);
    host::invalidatePathCache();
    const host::NativePath target = native(folder + name);
    const host::NativePath temporary = native(folder + name + ".new");
    int code = 0;
    std::shared_ptr<host::File> file =
        host::File::open(temporary, host::File::Access::Write, host::File::Create::IfMissing, code, true, true);
    std::size_t done = 0;
    if (file)
        code = file->writeAt(text.data(), text.size(), 0, done);
    const bool closed = file && code == 0 && done == text.size();
    file.reset();
    if (closed)
        code = host::renameReplacing(temporary, target);
    if (!closed || code != 0) {
        host::removeFile(temporary);
        error = "Cannot write the settings file " + target.str() + ": " +
                std::strerror(code ? code : EIO);
        host::invalidatePathCache();
        return false;
    }
    host::invalidatePathCache();
    return true;
}

bool readSettingsFile(const std::string& folder, const std::string& name, std::string& text) {
    int code = 0;
    std::shared_ptr<host::File> file =
        host::File::open(native(folder + name), host::File::Access::Read, host::File::Create::Never, code);
    std::uint64_t size = 0;
    if (!file || file->size(size) != 0)
        return false;
    text.assign(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    if (file->readAt(text.data(), text.size(), 0, done) != 0)
        return false;
    text.resize(done);
    return true;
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
