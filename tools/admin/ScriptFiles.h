#pragma once
// The files the object administration saves scripts to and loads them from: every path it makes (from a
// folder and a name, from the level's folder, from a template's name) is confined to the game's folders
// first, and files are opened through the file manager only (opening for writing makes missing folders).
#include "io/api/GamePath.h"

#include <optional>
#include <string>

namespace quor::tal2::io {
class File;
class IStream;
}  // namespace quor::tal2::io

namespace quor::tal2::tool {

// folder + file, confined; nothing for a path outside the game's folders.
std::optional<io::GamePath> joinPath(const std::string& folder, const std::string& file);
// The file in the current game's level folder (the game's own folder while no game runs).
std::optional<io::GamePath> inLevelFolder(const io::GamePath& file);
// Creates or empties the file for writing; false for a path outside the game's folders or a file that does
// not open.
bool openForWriting(io::File& file, const std::string& path);
bool openForWriting(io::File& file, const std::optional<io::GamePath>& path);
// True when the stream took every byte.
bool writeText(io::IStream* stream, const std::string& text);

// The script a load runs: the path, with ".con" added to a name without a '.', when that file exists;
// else nothing, with an error on the log.
std::optional<io::GamePath> findScript(const std::optional<io::GamePath>& path);
// Runs the script on the main console, counted from the game's folder wherever the line that asks for it
// runs; false (with the console's reason on the log) when the console could not run it.
bool runScript(const io::GamePath& script);

// The comment lines that mark a template or object in a saved script.
std::string shortHeader(const std::string& name);
std::string blockHeader(const std::string& name);

}  // namespace quor::tal2::tool
