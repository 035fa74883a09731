#include "io/file/FileModule.h"

#include "core/ClassManager.h"
#include "core/SmartPtr.h"
#include "io/api/IFileManager.h"

#include "io/file/AsyncMultiStreamer.h"
#include "io/file/BufferedStream.h"
#include "io/file/FileChangeManager.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/MemStream.h"
#include "io/file/Win32FileSystem.h"
#include "io/file/ZipArchiveHandler.h"
#include "platform/mac/Paths.h"

namespace quor::tal2::io {

void FileModule::getClassList(std::vector<ClassRegInfo>& classes) {
    classes.emplace_back(CID_FileManager, "quor.tal2.io.FileManager.Standard", standardFactory<FileManager>);
    classes.emplace_back(CID_FileChangeManager, "quor.tal2.io.FileChangeManager.Standard",
                         standardFactory<FileChangeManager>);
    classes.emplace_back(CID_Win32FileSystem, "quor.tal2.io.FileSystem.Win32", standardFactory<Win32FileSystem>);
    classes.emplace_back(CID_ZipArchiveHandler, "quor.tal2.io.ArchiveHandler.ZIP", standardFactory<ZipArchiveHandler>);
    classes.emplace_back(CID_FlatArchiveHandler, "quor.tal2.io.ArchiveHandler.Flat",
                         standardFactory<FlatArchiveHandler>);
    classes.emplace_back(CID_MemStream, "quor.tal2.io.Stream.Memory", standardFactory<MemStream>);
    classes.emplace_back(CID_BufferedStream, "quor.tal2.io.Stream.Buffered", standardFactory<BufferedStream>);
    classes.emplace_back(CID_AsyncMultiStreamer, "quor.tal2.io.AsyncMultiStreamer.Standard",
                         standardFactory<AsyncMultiStreamer>);
}

bool FileModule::init() { return true; }

bool FileModule::close() { return true; }

void installLocalFileSystem() {
    if (!fileManager || !classManager)
        return;
    SmartPtr<IFileSystem> files(
        static_cast<IFileSystem*>(classManager->createInstance(CID_Win32FileSystem, IID_IFileSystem, nullptr)));
    if (files) {
        // "user:/" names the user's documents folder, where the per-user settings live.
        char documents[MAX_PATH];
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
    fault = PrivateFileSystemFault::None;
    return files;
}

SmartPtr<IFileManager> makeLocalFileManager() {
    SmartPtr<IFileManager> files(new FileManager());
    SmartPtr<IFileSystem> disk(new Win32FileSystem());
    files->setBaseSystem(disk);
    return files;
}

}  // namespace quor::tal2::io
