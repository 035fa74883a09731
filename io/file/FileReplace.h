#pragma once
// Writes a whole file so that no failure leaves it half written: the text goes into a file beside it (its
// name with ".part" added), every write and the close are checked, and only then is that file renamed over
// the old one in one step. Every writer that replaces a file a person or a level keeps goes through it.
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::io {

// False, with the old file as it was and no part file left, when the path is none, the part file cannot be
// made or written whole, or the rename fails; each failure is reported on the error channel.
bool writeFileReplacing(const GamePath& path, const std::string& text);

}  // namespace quor::tal2::io
