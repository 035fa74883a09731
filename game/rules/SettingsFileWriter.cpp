/*
 * Confines the path before opening anything, adds the private flag for owner-only files, and
 * reports success when both the open and the write of the whole text succeed.
 */
#include "game/rules/SettingsFileWriter.h"

#include "io/api/GamePath.h"
#include "io/file/File.h"

namespace quor::gw {

using namespace quor::tal2;

bool writeSettingsFile(const std::string& path, const std::string& text, SettingsSecrecy secrecy) {
    const auto confined = io::GamePath::confine(path);
    io::File file;
    const unsigned int flags = secrecy == SettingsSecrecy::OwnerOnly ? io::OPEN_FLAG_PRIVATE : 0u;
    if (!confined || !file.open(*confined, io::FM_CREATE, io::FA_WRITE, flags))
        return false;
    return file.write(text);
}

}  // namespace quor::gw
