#pragma once
// Flattening scripts: a script and the scripts it includes copied into one that runs alone, each part
// after a "console.workingPath" line that names the folder it was written for.
#include "io/api/GamePath.h"

#include <string>

namespace quor::tal2::io {
class IStream;
}

namespace quor::tal2::tool {

// Copies the script (lines ended by "\r\n") after "console.workingPath <its folder>": empty lines and
// "rem" lines left out, each "include <name>" line replaced by the script of that name in the same folder,
// copied the same way and followed by the working path line again. The whole file is read; a carriage
// return is taken off only where a line has one. An include of a script already being copied further up
// (a cycle) is left out, with a warning on the log. Nothing for an empty path, a path outside the game's
// folders or a script that does not open.
void addFile(const std::string& path, io::IStream* output);

namespace scripts {

// Into the file: the scripts the templates, geometry templates and networkable settings in use were made
// by (those below "objects/" only), then the files the bots' template managers name, each once (letter
// case ignored), flattened one after the other; then the working path is emptied again.
bool saveAllUsedTemplates(const io::GamePath& file);

}  // namespace scripts
}  // namespace quor::tal2::tool
