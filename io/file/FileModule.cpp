// The file module: the classes of the file layer, which the io module's singletons and the file manager make.
#include "core/ModuleBase.h"
#include "io/api/IoModules.h"
#include "io/file/AsyncMultiStreamer.h"
#include "io/file/BufferedStream.h"
#include "io/file/FileChangeManager.h"
#include "io/file/FileManager.h"
#include "io/file/FlatArchiveHandler.h"
#include "io/file/MemStream.h"
#include "io/file/Win32FileSystem.h"
#include "io/file/ZipArchiveHandler.h"

namespace quor::tal2::io {

// Each call allocates a new module and keeps no pointer to it, so the caller has to hold on to the
// result. A row ties a class id to its registered name and to a factory for that class. The three
// must agree: the compiler does not notice when the factory of one class stands beside the id of
// another, and a request for that id would then make the wrong object.
IModule* newFileModule() {
    return new ClassModule({{CID_FileManager, "quor.tal2.io.FileManager.Standard", standardFactory<FileManager>},
        {CID_FileChangeManager, "quor.tal2.io.FileChangeManager.Standard", standardFactory<FileChangeManager>},
        {CID_Win32FileSystem, "quor.tal2.io.FileSystem.Win32", standardFactory<Win32FileSystem>},
        {CID_ZipArchiveHandler, "quor.tal2.io.ArchiveHandler.ZIP", standardFactory<ZipArchiveHandler>},
        {CID_FlatArchiveHandler, "quor.tal2.io.ArchiveHandler.Flat", standardFactory<FlatArchiveHandler>},
        {CID_MemStream, "quor.tal2.io.Stream.Memory", standardFactory<MemStream>},
        {CID_BufferedStream, "quor.tal2.io.Stream.Buffered", standardFactory<BufferedStream>},
        {CID_AsyncMultiStreamer, "quor.tal2.io.AsyncMultiStreamer.Standard", standardFactory<AsyncMultiStreamer>}});
}

}  // namespace quor::tal2::io
