#pragma once
// The game shell's own helpers that the game and its menus call: the command-line test and the one-shot
// request to leave the Control key unbound.
namespace TARVOS {

// The first occurrence of option in commandLine, compared without regard to case; null when it is absent
// or either text is null.
const char* FindCommandLineArg(const char* commandLine, const char* option);

// Asks the controls loader to leave the Control key unbound once; start-up clears it after the controls
// were loaded and saved. Nothing sets it yet (the preferences dialog will).
extern bool gUnbindControlKey;

}  // namespace TARVOS
