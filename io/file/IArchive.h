#pragma once
// Archives mounted by the file manager and the handlers that know their formats. Archives keep their
// entries under full paths in look-up form (lookupKey of io/file/ArchivePaths.h): the file manager computes
// the key of the path it was given once and asks with it, so the paths an archive is asked with are taken
// as they are.
#include "io/file/IFileSystem.h"

namespace quor::tal2::io {

inline constexpr unsigned int IID_IArchive = 0x63653afe;
inline constexpr unsigned int IID_IArchiveHandler = 0xa483d7fc;

class IArchiveHandler;

class IArchive : public IFileSystem {
public:
    static constexpr unsigned int IID = IID_IArchive;
    using BaseInterface = IFileSystem;

    // The handler that opened the archive, without a reference.
    virtual IArchiveHandler* getHandler() = 0;

protected:
    ~IArchive() = default;
};

class IArchiveHandler : public IBase {
public:
    static constexpr unsigned int IID = IID_IArchiveHandler;

    // Opens the archive file through fileSystem: a new archive with one reference, or null when the file
    // is missing or not of this format.
    virtual IArchive* open(const std::string& path, IFileSystem* fileSystem, bool forWriting) = 0;
    // The format's extensions without dots, separated by single blanks ("TPA", "ZIP PK3").
    virtual std::string getExtensions() = 0;
    virtual bool canWrite() = 0;

protected:
    ~IArchiveHandler() = default;
};

}  // namespace quor::tal2::io
