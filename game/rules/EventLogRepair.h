#pragma once
// The event logs a server that did not stop cleanly (killed, crashed) left open: each is closed where its last
// whole piece of markup ends, with a comment that says so and the end tags of the elements still open, so an
// XML parser reads what it holds.
#include <optional>
#include <string>
#include <vector>

namespace quor::gw {

// The text of an event log cut short, closed; nothing when it is whole already or holds no root element to close.
std::optional<std::string> closedEventLogText(const std::string& text);
// Closes every uncompressed event log ("ev_*.xml") of the folder's "Logs/" that is not whole (the folder as the
// event log's, "Mods/<mod>/" or the overlay); the names of those it closed. A log without a root element is
// renamed "<name>.incomplete" (its text kept).
std::vector<std::string> closeIncompleteEventLogs(const std::string& folder);

}  // namespace quor::gw
