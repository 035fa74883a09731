#include "io/file/FlatArchiveHandler.h"

#include "io/file/FlatArchive.h"

namespace quor::tal2::io {

FlatArchiveHandler::FlatArchiveHandler() = default;

FlatArchiveHandler::~FlatArchiveHandler() = default;

IArchive* FlatArchiveHandler::open(const std::string& path, IFileSystem* fileSystem, bool forWriting) {
    auto* archive = new FlatArchive(this);
    if (!archive->open(path, fileSystem, forWriting)) {
        archive->release();
        return nullptr;
    }
    return archive;
}

std::string FlatArchiveHandler::getExtensions() { return "TPA"; }

bool FlatArchiveHandler::canWrite() { return false; }

}  // namespace quor::tal2::io
