/*
 * Opens zip archives for reading and hands each one to its caller, returning null for those that
 * fail to open.
 */
#include "io/file/ZipArchiveHandler.h"

#include "io/file/ZipArchive.h"

namespace quor::tal2::io {

ZipArchiveHandler::ZipArchiveHandler() = default;

ZipArchiveHandler::~ZipArchiveHandler() = default;

IArchive* ZipArchiveHandler::open(const std::string& path, IFileSystem* fileSystem, bool) {
    // The write flag is ignored. The smart pointer frees the archive on failure; detach passes its
    // reference on.
    SmartPtr<ZipArchive> archive(new ZipArchive(this));
    if (!archive->open(path, fileSystem))
        return nullptr;
    return archive.detach();
}

std::string ZipArchiveHandler::getExtensions() { return "ZIP PK3"; }

bool ZipArchiveHandler::canWrite() { return false; }

}  // namespace quor::tal2::io
