#pragma once
// Texts that settings files write into console scripts. The console ends a quoted argument at the next
// double quote and a line at a control character, so a text holding either cannot be written back as it
// is: it would inject console lines into a script run with full access. It also reads an argument that
// begins with "c_" or "v_" (letters in any case) as a constant or a variable, and "->" as the result arrow,
// quoted or not, and refuses the whole line when none is known: such a text is saved but never read back.
// Such texts are refused where they come in.
#include <string>

namespace quor::gw {

// Why a script cannot carry the text as one quoted argument ("it holds a double quote or a control
// character", ...), for an error record that goes on from "refused: "; null when it can.
const char* scriptTextFault(const std::string& text);

// No double quote, no control character (below 32, or 127), and not read as a constant, a variable or the
// result arrow.
bool carriesInScript(const std::string& text);

// The same, and no blank either: for values written without quotes.
bool carriesUnquoted(const std::string& text);

// Every blank-separated word of the text carries unquoted: for a line's arguments written as they are.
bool carriesAsWords(const std::string& text);

}  // namespace quor::gw
