#pragma once
// Read streams over one entry of a packed archive. Each holds a reference on its archive and is counted
// in it, so the archive file stays open while a stream lives. FlatReadStream serves stored files
// straight from the archive stream; the LZO stream is in FlatLZOReadStream.h.
#include "core/RefCounted.h"
#include "core/SmartPtr.h"
#include "io/file/FlatArchive.h"

namespace quor::tal2::io {

// What both read streams share: the entry, the position and its arithmetic.
class FlatArchiveStream : public RefCounted<INonlinearStream> {
public:
    // Moves the position; beyond the size it stops at the size and the result is false.
    bool skip(unsigned int count) override;
    unsigned int getAvailableBytes() override;
    bool canRead() override;
    bool canWrite() override;
    bool seek(SeekOrigin origin, int offset) override;
    unsigned int getPosition() override;

    virtual ~FlatArchiveStream();

protected:
    FlatArchiveStream(FlatArchive* archive, const FlatArchive::File& entry, const std::string& path);

    SmartPtr<FlatArchive> mArchive;
    FlatArchive::File mEntry;
    std::string mPath;
    unsigned int mPosition = 0;
};

class FlatReadStream : public FlatArchiveStream {
public:
    FlatReadStream(FlatArchive* archive, const FlatArchive::File& entry, const std::string& path);

    unsigned int read(void* buffer, unsigned int count) override;
    // Goes to the archive stream, which is read-only: nothing is written.
    unsigned int write(const void* buffer, unsigned int count) override;
    IStream* clone() override;
    // The entry's stored size.
    unsigned int getSize() override;

private:
    unsigned int transfer(void* buffer, unsigned int count, bool isWrite);
};

}  // namespace quor::tal2::io
