#pragma once
// What a packed archive on disk holds, read with the engine's own reader: a test compares or searches its files.
#include <filesystem>
#include <map>
#include <string>

namespace tarvos::test {

// Every file of the archive by its name there; empty when the archive cannot be read.
std::map<std::string, std::string> archivedFiles(const std::filesystem::path& archive);

}  // namespace tarvos::test
