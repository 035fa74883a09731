#pragma once
// What the General, GamePlay and Advanced pages share: the scan of a settings script's text, the readers of its
// arguments, the percent positions of sliders as fractions, and the quoted texts of the lines they write.
#include <functional>
#include <ostream>
#include <string>

namespace tarvos::setup {

// Cuts the text in place into tokens at line feeds and at commas outside double quotes (runs give no empty tokens)
// and hands each
// token's first word, lower-cased, and the rest after the word and one separator (maybe empty).
void scanSettings(char* text, const std::function<void(const std::string& word, const char* argument)>& handle);
// The argument as atoi and atof read it.
int intArgument(const char* argument);
float fractionArgument(const char* argument);
// The argument without any of its double quotes.
std::string quotesRemoved(const char* argument);

// A percent position as a fraction (32-bit), and back (to the nearest position).
float fractionOfPosition(int position);
int positionOfFraction(float fraction);
// The fraction in its shortest exact form: 0.35, 0.6, 1.
std::string fractionText(float fraction);
// "%d" and the unit: "15 s", "100 %", "300 m".
std::string positionText(int position, const char* unit);

// The text between double quotes, as a script line carries it: a double quote or a control character
// becomes '_', with a warning record.
std::string quotedText(const std::string& text);
// True when the text holds a double quote or a control character, tabs too (a password would lose it).
bool hasUncarriedCharacter(const std::string& text);

}  // namespace tarvos::setup
