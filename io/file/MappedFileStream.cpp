/*
 * Serves reads from a file view that is mapped once and shared by a stream and its clones. Each
 * stream keeps its own position into the view, and the shared pointer's deleter unmaps it when the
 * last owner goes. Reading, skipping and seeking all work on that position.
 */
#include "io/file/MappedFileStream.h"

#include "io/file/StreamHelpers.h"
#include "platform/mac/Files.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::io {

MappedFileStream* MappedFileStream::map(HANDLE file, unsigned int size) {
    const auto* view = static_cast<const unsigned char*>(MacMapViewOfFile(file, size));
    if (!view)
        return nullptr;
    // The deleter travels with the pointer, so clones need no unmapping code and may outlive the
    // stream they came from.
    return new MappedFileStream(std::shared_ptr<const unsigned char>(view, [](const unsigned char* mapped) {
        UnmapViewOfFile(mapped);
    }), size);
}

MappedFileStream::MappedFileStream(std::shared_ptr<const unsigned char> view, unsigned int size)
    : mView(std::move(view)), mSize(size) {}

MappedFileStream::~MappedFileStream() = default;

unsigned int MappedFileStream::read(void* buffer, unsigned int count) {
    // The position stays within the size, so the subtraction cannot wrap. With size 10 and
    // position 8, a read of 5 copies 2 bytes and ends at 10.
    unsigned int n = std::min(count, mSize - mPosition);
    if (n)
        std::memcpy(buffer, mView.get() + mPosition, n);
    mPosition += n;
    return n;
}

unsigned int MappedFileStream::write(const void*, unsigned int) { return 0; }

bool MappedFileStream::skip(unsigned int count) {
    unsigned int moved = std::min(count, mSize - mPosition);
    mPosition += moved;
    return moved == count;
}

unsigned int MappedFileStream::getAvailableBytes() { return mSize - mPosition; }

IStream* MappedFileStream::clone() { return static_cast<INonlinearStream*>(new MappedFileStream(mView, mSize)); }

bool MappedFileStream::canRead() { return true; }

bool MappedFileStream::canWrite() { return false; }

bool MappedFileStream::seek(SeekOrigin origin, int offset) { return calcSeek(origin, offset, mSize, mPosition); }

unsigned int MappedFileStream::getPosition() { return mPosition; }

unsigned int MappedFileStream::getSize() { return mSize; }

// The const is dropped to fit the interface; the memory itself remains read-only.
unsigned char* MappedFileStream::getPtr() { return const_cast<unsigned char*>(mView.get()); }

}  // namespace quor::tal2::io
