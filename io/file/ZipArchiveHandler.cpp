#include "io/file/ZipArchiveHandler.h"

#include "io/file/ZipArchive.h"

namespace quor::tal2::io {

ZipArchiveHandler::ZipArchiveHandler() = default;

ZipArchiveHandler::~ZipArchiveHandler() = default;

IArchive* ZipArchiveHandler::open(const std::string& path, IFileSystem* fileSystem, bool) {
    auto* archive = new ZipArchive(this);
    if (!archive->open(path, fileSystem)) {
        archive->release();
        return nullptr;
    }
    return archive;
}

std::string ZipArchiveHandler::getExtensions() { return "ZIP PK3"; }

bool ZipArchiveHandler::canWrite() { return false; }

}  // namespace quor::tal2::io
