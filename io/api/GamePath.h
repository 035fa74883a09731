#pragma once
// A path that came from a script, a console line, a settings file or the network, kept inside the game's
// folders. It is made once, where the text enters, by confine; everything further in takes the value.
// Accepted: a path relative to the game's folder (optionally after a drive "X:\"), or below "temp:\",
// "pers:\" or "user:\", that never climbs above that start with ".."; a path with a leading separator
// counts from the game's folder when it names "Settings/" or "save/" (the script runner keeps the
// separator for those). The value holds the normalised form ('/' as separator, "name/../" pairs removed).
#include <optional>
#include <string>

namespace quor::tal2::io {

class GamePath {
public:
    // No path: every file operation refuses it.
    GamePath() = default;

    // The confined path; nothing (reported on the error channel) for a path outside the game's folders.
    static std::optional<GamePath> confine(const std::string& text);

    const std::string& str() const { return mText; }
    bool empty() const { return mText.empty(); }
    bool operator==(const GamePath& other) const = default;

private:
    explicit GamePath(std::string text) : mText(std::move(text)) {}

    std::string mText;
};

}  // namespace quor::tal2::io
