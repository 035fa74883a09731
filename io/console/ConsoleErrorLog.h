#pragma once
// Where the console's error lines go besides its own lines: the lines a failed line prints ("Error <file>
// (<line>): ..." and why) are handed, as printed, to the sink the application names (its program log), so
// that an admin finds a damaged settings line there after the run. No sink: they are only printed.
#include <string>

namespace quor::tal2::io {

// The lines, each ended by a line feed.
using ConsoleErrorSink = void (*)(const std::string& lines);

// Null takes the sink away.
void setConsoleErrorSink(ConsoleErrorSink sink);
void logConsoleError(const std::string& lines);

}  // namespace quor::tal2::io
