#pragma once
// A game folder for tests of the application's settings and mods: the shipped settings defaults below a
// settings path, and mod folders with their "init.con". Every written file's text names the file, so a
// test sees which default a copy came from ("VideoMedium.con" holds "rem VideoMedium.con\n").
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace tarvos::test {

// The files of the shipped "Settings/Default/" folder (the control files with their "Controls/" folder).
const std::vector<std::string>& shippedDefaultFiles();
// The text a written default holds.
std::string defaultFileText(const std::string& name);

// Writes every shipped default below settingsPath + "Settings/Default/".
void writeShippedDefaults(const TempDir& root, const std::string& settingsPath = "mods/TARVOS/");

// Writes "mods/<modId>/init.con" with the lines (each ended by a line feed): a custom game.
void writeModFolder(const TempDir& root, const std::string& modId, const std::vector<std::string>& initLines);

}  // namespace tarvos::test
