/*
 * Assembles file managers over the machine's files, either by filling the global one or by
 * building a new one for the caller. Each gets its base file system first; the two functions that
 * go through classManager then add the flat archive handler.
 */
#include "io/file/LocalFileSystem.h"

#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "io/api/IFileManager.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/Win32FileSystem.h"
#include "platform/mac/Paths.h"

namespace quor::tal2::io {

void installLocalFileSystem() {
    if (!fileManager || !classManager)
        return;
    SmartPtr<IFileSystem> files(
        static_cast<IFileSystem*>(classManager->createInstance(CID_Win32FileSystem, IID_IFileSystem, nullptr)));
    if (files) {
        // "user:/" names the user's documents folder, where the per-user settings live.
        char documents[MAX_PATH];
        // The user path is set on Win32FileSystem itself, hence the cast. If the cast or the
        // folder look-up fails, the base system is still installed, just without this path.
        if (auto* disk = dynamic_cast<Win32FileSystem*>(files.get());
            disk && SHGetSpecialFolderPathA(nullptr, documents, 5, FALSE))
            disk->setUserPath(documents);
        fileManager->setBaseSystem(files);
    }
    SmartPtr<IArchiveHandler> flat(static_cast<IArchiveHandler*>(
        classManager->createInstance(CID_FlatArchiveHandler, IID_IArchiveHandler, nullptr)));
    if (flat)
        fileManager->addArchiveHandler(flat);
}

SmartPtr<IFileManager> makePrivateFileManager(PrivateFileSystemFault& fault) {
    // Each stage is named before it is tried, so an early return leaves the failing one in fault.
    // A missing classManager also reports FileManager.
    fault = PrivateFileSystemFault::FileManager;
    if (!classManager)
        return {};
    SmartPtr<IFileManager> files(
        static_cast<IFileManager*>(classManager->createInstance(CID_FileManager, IID_IFileManager, nullptr)));
    if (!files)
        return {};
    fault = PrivateFileSystemFault::LocalFileSystem;
    SmartPtr<IFileSystem> disk(
        static_cast<IFileSystem*>(classManager->createInstance(CID_Win32FileSystem, IID_IFileSystem, nullptr)));
    if (!disk)
        return {};
    files->setBaseSystem(disk);
    fault = PrivateFileSystemFault::ArchiveHandler;
    SmartPtr<IArchiveHandler> flat(static_cast<IArchiveHandler*>(
        classManager->createInstance(CID_FlatArchiveHandler, IID_IArchiveHandler, nullptr)));
    if (!flat)
        return {};
    files->addArchiveHandler(flat);
    // Reached once all three parts exist, so None goes with a non-null result.
    fault = PrivateFileSystemFault::None;
    return files;
}

SmartPtr<IFileManager> makeLocalFileManager() {
    // Direct construction needs no classManager, which may still be null at this point.
    SmartPtr<IFileManager> files(new FileManager());
    SmartPtr<IFileSystem> disk(new Win32FileSystem());
    files->setBaseSystem(disk);
    return files;
}

}  // namespace quor::tal2::io
