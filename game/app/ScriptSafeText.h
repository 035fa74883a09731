#pragma once
// Texts that settings files write into console scripts. The console ends a quoted argument at the next
// double quote and a line at a control character, so a text holding either cannot be written back as it
// is: it would inject console lines into a script run with full access. Such texts are refused where they
// come in.
#include <string>

namespace quor::gw {

// No double quote and no control character (below 32, or 127).
bool carriesInScript(const std::string& text);

// The same, and no blank either: for values written without quotes.
bool carriesUnquoted(const std::string& text);

}  // namespace quor::gw
