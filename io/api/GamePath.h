#pragma once
// A path that came from a script, a console line, a settings file or the network, kept inside the game's
// folders. It is made once, where the text enters, by confine; everything further in takes the value.
// Accepted: a path relative to the game's folder (optionally after a drive "X:\"), or below "temp:\",
// "pers:\" or "user:\", that never climbs above that start with ".."; a path with a leading separator
// counts from the game's folder when it names "Settings/" or "save/" (the script runner keeps the
// separator for those). The value holds the normalised form ('/' as separator, "name/../" pairs removed).
// Defined here in full, so that every area that takes a path in, the core included, makes it without
// linking io.
#include "core/Debug.h"
#include "core/StringHelpers.h"

#include <optional>
#include <string>

namespace quor::tal2::io {

class GamePath {
public:
    // No path: every file operation refuses it.
    GamePath() = default;

    // The confined path; nothing (reported on the error channel) for a path outside the game's folders.
    static std::optional<GamePath> confine(const std::string& text);
    // The same without the report, for a caller that says itself where the text came from.
    static std::optional<GamePath> confineQuietly(const std::string& text);

    // Engine text around the path, confined again ("StandardMesh/" + path + ".sm"): nothing for no path, and
    // nothing, reported, for a path with a root ("temp:/x"), which cannot go below a folder.
    std::optional<GamePath> within(const std::string& folder, const std::string& ending = std::string()) const {
        if (mText.empty())
            return std::nullopt;
        return confine(folder + mText + ending);
    }

    const std::string& str() const { return mText; }
    bool empty() const { return mText.empty(); }
    bool operator==(const GamePath& other) const = default;

private:
    explicit GamePath(std::string text) : mText(std::move(text)) {}

    // The length of an accepted root prefix ("X:/", "temp:/", "pers:/", "user:/"); 0 when there is none.
    static std::size_t rootPrefixLength(const std::string& path);
    // Whether the relative path never climbs above its start.
    static bool staysBelow(const std::string& relative);
    static std::optional<GamePath> refuse(const std::string& text);

    std::string mText;
};

inline std::size_t GamePath::rootPrefixLength(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '/' &&
        ((path[0] >= 'a' && path[0] <= 'z') || (path[0] >= 'A' && path[0] <= 'Z')))
        return 3;
    if (path.size() >= 6 && path[4] == ':' && path[5] == '/') {
        const std::string root = path.substr(0, 4);
        if (equalsIgnoreCase(root, "temp") || equalsIgnoreCase(root, "pers") || equalsIgnoreCase(root, "user"))
            return 6;
    }
    return 0;
}

inline bool GamePath::staysBelow(const std::string& relative) {
    int depth = 0;
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t slash = relative.find('/', start);
        const std::string name = relative.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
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

inline std::optional<GamePath> GamePath::refuse(const std::string& text) {
    debugError() << "Path outside the game's folders refused: " << text;
    return std::nullopt;
}

inline std::optional<GamePath> GamePath::confine(const std::string& text) {
    std::optional<GamePath> confined = confineQuietly(text);
    return confined ? confined : refuse(text);
}

inline std::optional<GamePath> GamePath::confineQuietly(const std::string& text) {
    std::string unified = getFixPathDelimiters(text, '/');
    if (unified.empty())
        return std::nullopt;
    const std::size_t prefix = rootPrefixLength(unified);
    if (prefix == 0 && unified[0] == '/') {
        if (unified.find("Settings/") == std::string::npos && unified.find("save/") == std::string::npos)
            return std::nullopt;
        unified.erase(0, 1);
    }
    const std::string rest = unified.substr(prefix);
    // Another ':' would be taken as a drive by the platform layer, and a separator as the file-system root.
    if (rest.find(':') != std::string::npos || (!rest.empty() && rest[0] == '/') || !staysBelow(rest))
        return std::nullopt;
    return GamePath(normalizePath(std::move(unified), '/'));
}

}  // namespace quor::tal2::io
