/*
 * Reaches past the file manager to its base file system, fetched anew on each call, so a base
 * replaced later is picked up.
 */
#include "io/file/LooseFiles.h"

#include "io/api/IFileManager.h"
#include "io/file/IFileSystem.h"

namespace quor::tal2::io {

namespace {

IFileSystem* looseFiles() { return fileManager ? fileManager->getBaseSystem() : nullptr; }

}  // namespace

unsigned int findLooseFiles(const GamePath& directory, std::vector<FileInfo>& list) {
    IFileSystem* files = looseFiles();
    if (files && !directory.empty())
        files->findFiles(directory.str(), false, list);
    // Counts entries list held before the call too; without a base system or directory, just
    // those.
    return static_cast<unsigned int>(list.size());
}

IStream* openLooseFile(const GamePath& path) {
    IFileSystem* files = looseFiles();
    return files && !path.empty() ? files->open(path.str(), FM_OPEN_EXISTING, FA_READ, 0) : nullptr;
}

}  // namespace quor::tal2::io
