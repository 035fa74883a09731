#pragma once
// Paths that scripts and console lines hand to file operations are kept inside the game's folders:
// relative to the game's folder (optionally after a drive "X:\"), or below "temp:\", "pers:\" or "user:\",
// and never climbing above that start with "..". A path with a leading separator counts from the game's
// folder when it names "Settings/" or "save/" (the script runner keeps the separator for those).
#include <string>

namespace quor::tal2::io {

// True and the path to use in confined; false (reported on the error channel) for any other path.
bool confineGamePath(const std::string& path, std::string& confined);

}  // namespace quor::tal2::io
