#pragma once
// The players cell of a server row ("12/32(4)") split at its first two slashes.
#include <string>

namespace quor::gw {

// Every output that is not null is emptied first; without a slash all stay empty. The first gets the text before
// the first slash, the second the text up to the next slash (or the rest), the third what follows that slash.
void ParseSLCPlayersString(std::string* first, std::string* second, std::string* third, std::string text);

}  // namespace quor::gw
