/*
 * Builds a FlatArchive and lets it load itself, so whether an open succeeds is decided there and
 * not here.
 */
#include "io/file/FlatArchiveHandler.h"

#include "io/file/FlatArchive.h"

namespace quor::tal2::io {

FlatArchiveHandler::FlatArchiveHandler() = default;

FlatArchiveHandler::~FlatArchiveHandler() = default;

IArchive* FlatArchiveHandler::open(const std::string& path, IFileSystem* fileSystem, bool forWriting) {
    SmartPtr<FlatArchive> archive(new FlatArchive(this));
    if (!archive->open(path, fileSystem, forWriting))
        return nullptr;
    // detach gives up the holder's reference, which passes to the caller.
    return archive.detach();
}

std::string FlatArchiveHandler::getExtensions() { return "TPA"; }

bool FlatArchiveHandler::canWrite() { return false; }

}  // namespace quor::tal2::io
