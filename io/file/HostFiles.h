#pragma once
// Plain files of the machine by text path, outside the engine's file manager: for the build's own tools,
// which read the repository's sources and write a game folder before any game runs.
#include <string>
#include <vector>

namespace quor::tal2::io {

// The whole file; false when it cannot be read.
bool readHostFile(const std::string& path, std::string& bytes);
// Every file below the folder (not the folders), recursively, relative to it with '/' delimiters, in byte
// order of the names; false when the folder cannot be listed.
bool listHostFiles(const std::string& folder, std::vector<std::string>& paths);
// Creates or empties the file (missing folders are made) and writes the bytes; with ownerOnly (files that
// hold secrets) only its owner may read and write it. False when it cannot be written whole.
bool writeHostFile(const std::string& path, const std::string& bytes, bool ownerOnly);

}  // namespace quor::tal2::io
