#pragma once
// The file layer for a program without the class manager (the server setup tool): a file manager over the
// machine's files that mounts packed archives, and the listing of one packed archive's files by its disk path.
#include "io/api/FileTypes.h"

#include <string>
#include <vector>

namespace quor::tal2::io {

class IFileManager;

// A new file manager with one reference.
IFileManager* newDiskFileManager();
// The files of the packed archive below the directory (recursively, names after it); false, with nothing
// listed, when the archive cannot be opened (missing, damaged or of an id this program refuses).
bool listPackedArchive(const std::string& archivePath, const std::string& directory, std::vector<FileInfo>& files);

}  // namespace quor::tal2::io
