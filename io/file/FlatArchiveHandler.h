#pragma once
// The handler of packed archives (class "quor.tal2.io.ArchiveHandler.Flat", extension "TPA"): opens an
// archive file as a FlatArchive. Archives cannot be created through it.
#include "core/RefCounted.h"
#include "io/file/IFlatArchive.h"

namespace quor::tal2::io {

inline constexpr unsigned int CID_FlatArchiveHandler = 0x4fffcdfe;

class FlatArchiveHandler : public RefCounted<IFlatArchiveHandler> {
public:
    FlatArchiveHandler();

    // A loaded archive with one reference; null when the file is missing, not accepted or damaged,
    // and always for writing.
    IArchive* open(const std::string& path, IFileSystem* fileSystem, bool forWriting) override;
    std::string getExtensions() override;
    bool canWrite() override;

    virtual ~FlatArchiveHandler();
};

}  // namespace quor::tal2::io
