#pragma once
// The handler of zip archives (class "quor.tal2.io.ArchiveHandler.ZIP", extensions "ZIP PK3"). The
// class is registered, but the programs add no zip handler to their file manager.
#include "core/RefCounted.h"
#include "io/file/IArchive.h"

namespace quor::tal2::io {

inline constexpr unsigned int CID_ZipArchiveHandler = 0xffb1a6fa;

class ZipArchiveHandler : public RefCounted<IArchiveHandler> {
public:
    ZipArchiveHandler();

    // A zip archive with one reference, or null when the file is missing or not a zip archive.
    IArchive* open(const std::string& path, IFileSystem* fileSystem, bool forWriting) override;
    std::string getExtensions() override;
    bool canWrite() override;

    virtual ~ZipArchiveHandler();
};

}  // namespace quor::tal2::io
