#pragma once
// The command line a program relaunches itself with: the server program's keeps serving, the game's names
// its mod; an overlay folder is passed on. A mod id that goes into it must be a plain name.
#include <string>

namespace quor::gw {

// "+restart 1 +dedicated 1 <extra>" while dedicated, else "+game <mod> +restart 1 <extra>", cut to 1,023
// characters; then " +overlayPath '<overlay>'" when there is one.
std::string relaunchCommandLine(bool dedicated, const std::string& modId, const std::string& extraArguments,
    const std::string& overlayPath);

// Letters, digits, '_' and '-' only, and at least one: nothing that could start another option or leave the
// mods folder.
bool isPlainModId(const std::string& modId);

}  // namespace quor::gw
