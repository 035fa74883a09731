#include "io/file/ZipArchiveHandler.h"

#include "io/file/ZipArchive.h"

namespace quor::tal2::io {

ZipArchiveHandler::ZipArchiveHandler() = default;

ZipArchiveHandler::~ZipArchiveHandler() = default;

int ZipArchiveHandler::addRef() { return ++mRefCount; }

int ZipArchiveHandler::release() { return releaseRef(this, mRefCount); }

IBase* ZipArchiveHandler::queryInterface(unsigned int iid) {
    return iid == IID_IBase || iid == IID_IArchiveHandler ? this : nullptr;
}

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
