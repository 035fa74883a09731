#pragma once
// The game folder's own files: the file manager's base file system alone (no mod paths, no archives), by
// confined path. Packing a folder into an archive reads them.
#include "io/api/FileTypes.h"
#include "io/api/GamePath.h"

#include <vector>

namespace quor::tal2::io {

class IStream;

// Appends the entries of the directory to list (without recursion); the list's size afterwards.
unsigned int findLooseFiles(const GamePath& directory, std::vector<FileInfo>& list);
// The file for reading, with one reference for the caller; null when it does not open or for no path.
IStream* openLooseFile(const GamePath& path);

}  // namespace quor::tal2::io
