#include "io/api/GamePath.h"

#include "core/Debug.h"
#include "core/StringHelpers.h"

namespace quor::tal2::io {

namespace {

// The length of an accepted root prefix ("X:/", "temp:/", "pers:/", "user:/"); 0 when there is none.
std::size_t rootPrefixLength(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '/' &&
        ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z')))
        return 3;
    if (path.size() >= 6 && path[4] == ':' && path[5] == '/') {
        std::string root = path.substr(0, 4);
        if (equalsIgnoreCase(root, "temp") || equalsIgnoreCase(root, "pers") || equalsIgnoreCase(root, "user"))
            return 6;
    }
    return 0;
}

// Whether the relative path never climbs above its start.
bool staysBelow(const std::string& relative) {
    int depth = 0;
    std::size_t start = 0;
    while (start <= relative.size()) {
        std::size_t slash = relative.find('/', start);
        std::string name = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (name == "..") {
            if (--depth < 0)
                return false;
        } else if (!name.empty() && name != ".") {
            ++depth;
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return true;
}

std::optional<GamePath> refuse(const std::string& path) {
    debugError() << "Path outside the game's folders refused: " << path;
    return std::nullopt;
}

}  // namespace

std::optional<GamePath> GamePath::confine(const std::string& text) {
    std::string unified = getFixPathDelimiters(text, '/');
    if (unified.empty())
        return refuse(text);
    std::size_t prefix = rootPrefixLength(unified);
    if (prefix == 0 && unified[0] == '/') {
        if (unified.find("Settings/") == std::string::npos && unified.find("save/") == std::string::npos)
            return refuse(text);
        unified.erase(0, 1);
    }
    std::string rest = unified.substr(prefix);
    // Another ':' would be taken as a drive by the platform layer, and a separator as the file-system root.
    if (rest.find(':') != std::string::npos || (!rest.empty() && rest[0] == '/') || !staysBelow(rest))
        return refuse(text);
    return GamePath(normalizePath(std::move(unified), '/'));
}

}  // namespace quor::tal2::io
