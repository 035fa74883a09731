#pragma once
// Texts that settings files write into console scripts. The console ends a quoted argument at the next
// double quote and a line at a control character, so a text holding either cannot be written back as it
// is: it would inject console lines into a script run with full access; such texts are refused where they
// come in. An unquoted argument that begins with "c_" or "v_" (letters in any case) the console reads as a
// constant or a variable, and "->" as the result arrow, so such a text is written quoted, where it is always
// read as written; where a value is written without quotes it is refused.
#include <string>

namespace quor::gw {

// Why a script cannot carry the text as one quoted argument ("it holds a double quote or a control
// character", ...), for an error record that goes on from "refused: "; null when it can.
const char* scriptTextFault(const std::string& text);

// The same for a word written without quotes: also not read as a constant, a variable or the result arrow.
const char* scriptWordFault(const std::string& text);

// No double quote and no control character (below 32, or 127): for texts written quoted.
bool carriesInScript(const std::string& text);

// No word fault and no blank either: for values written without quotes.
bool carriesUnquoted(const std::string& text);

// Every blank-separated word of the text carries unquoted: for a line's arguments written as they are.
bool carriesAsWords(const std::string& text);

}  // namespace quor::gw
