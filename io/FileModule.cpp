/*
 * Presents the io classes to the module system, which can create them by class id or name through
 * the factories listed here. The module object itself only counts references and answers interface
 * queries.
 */
#include "io/FileModule.h"

#include "io/AsyncMultiStreamer.h"
#include "io/BufferedStream.h"
#include "io/FileChangeManager.h"
#include "io/FileManager.h"
#include "io/FlatArchiveHandler.h"
#include "io/MemStream.h"
#include "io/Win32FileSystem.h"
#include "io/ZipArchiveHandler.h"

namespace quor::tal2::io {

int FileModule::addRef() { return ++mRefCount; }

int FileModule::release() { return releaseRef(this, mRefCount); }

// One object answers for all three interfaces, and any other id gives null. The reference count is
// not raised here.
IBase* FileModule::queryInterface(unsigned int iid) {
    return iid == IID_IBase || iid == IID_IModule || iid == IID_IClassServer ? this : nullptr;
}

// Entries are appended, so whatever the list already holds stays. Each id must be paired with the
// factory of its own class, as the compiler can't catch a mix-up.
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

// Nothing to set up, so this can't fail.
bool FileModule::init() { return true; }

bool FileModule::close() { return true; }

}  // namespace quor::tal2::io
