#pragma once
// Folder archives: the files of a folder packed into one packed archive named after it, and the files of
// such an archive written back under their paths. Folders are listed and read on the file manager's base
// file system (the loose files, not what mounted archives hold); the archive is written with the project's
// packer, since the packed-archive handler opens archives for reading only.
#include "io/api/GamePath.h"

#include <string>
#include <vector>

namespace quor::tal2::tool {

// Appends folder + name for each file of the folder (a path ending with '/') in the listing's order, and
// with includeSubfolders the files of each subfolder (not those whose names begin with '.') where the
// subfolder is listed, depth first. The list's size afterwards; a folder that cannot be listed adds nothing.
int addArchiveFiles(const std::string& folder, std::vector<std::string>& files, bool includeSubfolders);

// Packs the folder's files into folder + ".tpa", each under its path ("objects/Tank/Tank.con"), LZO-packed
// when compressed; files of 0 bytes and files that cannot be read are left out. The number of files
// packed; 0, and no archive, for a folder without files; 0 when the archive cannot be written.
int saveFolderToArchive(const io::GamePath& folder, bool includeSubfolders, bool compressed);

// Writes every file of the archive back under its path below the game's folder, making missing folders
// and replacing files. An entry whose path is absolute or climbs out of the game's folder, or that cannot
// be read in full or written, is reported and left out. The number of files written.
int restoreFolderFromArchive(const io::GamePath& archive);

}  // namespace quor::tal2::tool
