#pragma once
// A file opened for reading as one read-only view of its bytes (OPEN_FLAG_MAPPED): reads are copies out of
// the view, and getPtr hands the view itself to readers that parse in place (packed archives). Nothing is
// ever written through it, neither by write nor through getPtr.
#include "core/RefCounted.h"
#include "io/api/IStream.h"
#include "platform/mac/Win32Types.h"

#include <memory>

namespace quor::tal2::io {

class MappedFileStream : public RefCounted<IMemMapStream> {
public:
    // The view of an open file of size bytes; null when it cannot be made (an empty file has none).
    static MappedFileStream* map(HANDLE file, unsigned int size);

    unsigned int read(void* buffer, unsigned int count) override;
    unsigned int write(const void* buffer, unsigned int count) override;
    bool skip(unsigned int count) override;
    unsigned int getAvailableBytes() override;
    // Another stream over the same view, at position 0.
    IStream* clone() override;
    bool canRead() override;
    bool canWrite() override;

    bool seek(SeekOrigin origin, int offset) override;
    unsigned int getPosition() override;
    unsigned int getSize() override;

    // Read-only memory: writing through it faults.
    unsigned char* getPtr() override;

    virtual ~MappedFileStream();

private:
    MappedFileStream(std::shared_ptr<const unsigned char> view, unsigned int size);

    std::shared_ptr<const unsigned char> mView;  // unmapped with the last stream over it
    unsigned int mSize = 0;
    unsigned int mPosition = 0;
};

}  // namespace quor::tal2::io
