/*
 * Assembles the file layer by hand from a disk file system and a packed archive handler, either as
 * a file manager or for one listing.
 */
#include "io/file/StandaloneFiles.h"

#include "core/SmartPtr.h"
#include "io/file/ArchivePaths.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/Win32FileSystem.h"

namespace quor::tal2::io {

IFileManager* newDiskFileManager() {
    auto* files = new FileManager();
    // The smart pointers drop their references at return; the bare manager pointer goes to the
    // caller, who must release it.
    SmartPtr<Win32FileSystem> disk(new Win32FileSystem());
    SmartPtr<FlatArchiveHandler> archives(new FlatArchiveHandler());
    files->setBaseSystem(disk.get());
    files->addArchiveHandler(archives.get());
    return files;
}

bool listPackedArchive(const std::string& archivePath, const std::string& directory, std::vector<FileInfo>& files) {
    // Cleared before the open, so a failure never leaves an earlier listing behind.
    files.clear();
    SmartPtr<Win32FileSystem> disk(new Win32FileSystem());
    SmartPtr<FlatArchiveHandler> handler(new FlatArchiveHandler());
    IArchive* archive = handler->open(archivePath, disk.get(), false);
    if (!archive)
        return false;
    archive->findFiles(lookupKey(directory), true, files);
    // The archive's file is closed with it.
    archive->release();
    return true;
}

}  // namespace quor::tal2::io
