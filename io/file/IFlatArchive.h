#pragma once
// The packed-archive interfaces: an archive's packing operations on top of IArchive, and the handler.
#include "io/file/IArchive.h"

#include <cstdint>

namespace quor::tal2::io {

inline constexpr unsigned int IID_IFlatArchive = 0xd0b8f8fb;
inline constexpr unsigned int IID_IFlatArchiveHandler = 0x990bedfc;

enum FACompression : unsigned int { FAC_NONE = 0, FAC_LZO = 1 };

class IFlatArchive : public IArchive {
public:
    static constexpr unsigned int IID = IID_IFlatArchive;
    using BaseInterface = IArchive;

    // False when there is no such entry.
    virtual bool setFileTime(const std::string& path, std::uint64_t time) = 0;
    // Files written later start at a multiple of the power of two above alignment (0: no padding).
    virtual void setAlignment(unsigned int alignment) = 0;
    virtual void setCompression(FACompression compression) = 0;
    // The entry's stored size when the archive is compressed; 0 otherwise or without an entry.
    virtual unsigned int getCompressedSize(const std::string& path) = 0;
    // Closes the archive file now, or once the last read stream is gone.
    virtual void closeFile() = 0;

protected:
    ~IFlatArchive() = default;
};

class IFlatArchiveHandler : public IArchiveHandler {
public:
    static constexpr unsigned int IID = IID_IFlatArchiveHandler;
    using BaseInterface = IArchiveHandler;

protected:
    ~IFlatArchiveHandler() = default;
};

}  // namespace quor::tal2::io
