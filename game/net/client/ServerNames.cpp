/*
 * Checks strings received from a server before the client uses them, and looks for a level's
 * archive on disk. The checks keep no state and look only at the characters, while the archive
 * search needs the setup and the file manager. Both path functions finish by passing their text
 * through GamePath::confine, so the character tests are not the only barrier.
 */
#include "game/net/client/ServerNames.h"

#include "core/Debug.h"
#include "game/api/ISetup.h"
#include "io/api/IFileManager.h"

namespace quor::gw {

namespace {

bool hasControlCharacter(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

bool isHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

}  // namespace

bool isSafeModName(const std::string& mod) {
    // The dots are compared with the whole name, so "a..b" is accepted.
    return !mod.empty() && mod != "." && mod != ".." && mod.find_first_of("/\\:") == std::string::npos &&
           !hasControlCharacter(mod);
}

std::optional<quor::tal2::io::GamePath> serverLevelPath(const std::string& text) {
    bool climbs = false;
    std::size_t start = 0;
    // Cuts the text at either kind of slash and looks for a part that is exactly "..":
    // "mods/x/../y" is refused, "mods/a..b/" is not. A closing slash yields one last empty part,
    // which is harmless.
    while (start <= text.size()) {
        const std::size_t end = text.find_first_of("/\\", start);
        if (text.substr(start, end == std::string::npos ? std::string::npos : end - start) == "..")
            climbs = true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (text.empty() || climbs || hasControlCharacter(text) || text.find(':') != std::string::npos ||
        text[0] == '/' || text[0] == '\\') {
        quor::tal2::debugError() << "Level path from the server refused: " << text;
        return std::nullopt;
    }
    return quor::tal2::io::GamePath::confine(text);
}

bool isHostAddress(const std::string& address) {
    // Splitting at the last colon leaves any earlier one in the host, where it is not a permitted
    // character; "a:b:1" therefore fails.
    const std::size_t colon = address.rfind(':');
    const std::string host = address.substr(0, colon);
    if (host.empty())
        return false;
    for (const char c : host)
        if (!isHostCharacter(c))
            return false;
    if (colon == std::string::npos)
        return true;
    const std::string port = address.substr(colon + 1);
    if (port.empty() || port.size() > 5)
        return false;
    for (const char c : port)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool findLevelArchive(const std::string& levelPath) {
    if (levelPath.empty() || !setup || !quor::tal2::io::fileManager)
        return false;
    // "mods/x/levels/y/" becomes "mods/x/levels/y.tpa". Each search path must end in a separator,
    // as "Archives/" is appended directly.
    const std::string archive = levelPath.substr(0, levelPath.size() - 1) + ".tpa";
    for (const std::string& modPath : setup->getModSearchPaths()) {
        const auto path = quor::tal2::io::GamePath::confine(modPath + "Archives/" + archive);
        if (path && quor::tal2::io::fileManager->fileExists(*path))
            return true;
    }
    return false;
}

}  // namespace quor::gw
