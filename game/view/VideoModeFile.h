#pragma once
// The two settings lines the game's default video mode comes from: the profile file's "game.setProfile"
// line, which names the current profile ("Settings/Profile.con"), and that profile's
// "game.setGameDisplayMode" line with the display's width, height and colour depth ("Video.con"; a fourth
// number, the refresh rate, is not read). As the lines were scanned: the command's name at the start of a
// line, then blanks and the values.
#include <optional>
#include <string>

namespace quor::gw {

// The longest profile name taken.
inline constexpr std::size_t kMaxProfileNameLength = 255;

// The profile the first line with a "game.setProfile" word names, without its double quotes. None when no
// line names one, and none when that name is longer than kMaxProfileNameLength.
std::optional<std::string> readProfileName(const std::string& profileFile);

struct DisplayModeLine {
    int width = 0;
    int height = 0;
    int depth = 0;
};

// The first "game.setGameDisplayMode" line with at least three integers; none without one.
std::optional<DisplayModeLine> readDisplayMode(const std::string& videoFile);

}  // namespace quor::gw
