#pragma once
// File managers over the machine's own files: the program's (its base file system), one apart from it for a
// check of a few files, and one made without the class registry.
#include "core/SmartPtr.h"

namespace quor::tal2::io {

class IFileManager;

// Gives the global file manager its base, the machine's own files ("quor.tal2.io.FileSystem.Win32"), with
// "user:/" on the user's documents folder when there is one, and the flat archive handler; a class that
// cannot be made is skipped. The application does this when its file system starts.
void installLocalFileSystem();

// The part a file manager of its own could not be given.
enum class PrivateFileSystemFault { None, FileManager, LocalFileSystem, ArchiveHandler };
// A file manager of its own, apart from the program's, over the machine's files with the flat archive
// handler, for a check of a few files that must not touch the program's search path and archives; null,
// with the part that could not be made, when a class cannot be made.
SmartPtr<IFileManager> makePrivateFileManager(PrivateFileSystemFault& fault);

// A file manager over the machine's files, made without the class registry: for the few files a program keeps
// in its folder before its modules start and after they stop (its process-id file).
SmartPtr<IFileManager> makeLocalFileManager();

}  // namespace quor::tal2::io
