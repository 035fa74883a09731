/*
 * Gives each open archive entry its own position over the archive's shared data. FlatArchiveStream
 * keeps that position within getSize, which the derived stream supplies, and registers itself with
 * the archive while it lives. FlatReadStream adds the transfer of stored bytes, from the archive
 * in memory when there is one and through its stream otherwise.
 */
#include "io/file/FlatReadStream.h"

#include "core/Debug.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::io {

FlatArchiveStream::FlatArchiveStream(FlatArchive* archive, const FlatArchive::File& entry, const std::string& path)
    : mArchive(addRefed(archive)), mEntry(entry), mPath(path) {
    mArchive->addReadStream();
}

// Balances addReadStream in the constructor, so the archive's count follows the streams alive.
FlatArchiveStream::~FlatArchiveStream() { mArchive->removeReadStream(); }

bool FlatArchiveStream::skip(unsigned int count) {
    unsigned int size = getSize();
    // Compares with what is left, since mPosition + count could wrap. With size 100 and position
    // 90, a skip of 20 stops at 100 and returns false.
    if (count > size - mPosition) {
        mPosition = size;
        return false;
    }
    mPosition += count;
    return true;
}

unsigned int FlatArchiveStream::getAvailableBytes() { return getSize() - mPosition; }

bool FlatArchiveStream::canRead() { return true; }

bool FlatArchiveStream::canWrite() { return false; }

bool FlatArchiveStream::seek(SeekOrigin origin, int offset) {
    if (!calcSeek(origin, offset, getSize(), mPosition)) {
        debugError() << "Seek failed, origin: " << int(origin) << ", offset: " << offset;
        return false;
    }
    return true;
}

unsigned int FlatArchiveStream::getPosition() { return mPosition; }

FlatReadStream::FlatReadStream(FlatArchive* archive, const FlatArchive::File& entry, const std::string& path)
    : FlatArchiveStream(archive, entry, path) {}

// Stored bytes are handed out as they are, so the stored size is the stream's length.
unsigned int FlatReadStream::getSize() { return mEntry.storedSize; }

unsigned int FlatReadStream::read(void* buffer, unsigned int count) { return transfer(buffer, count, false); }

unsigned int FlatReadStream::write(const void* buffer, unsigned int count) {
    return transfer(const_cast<void*>(buffer), count, true);
}

unsigned int FlatReadStream::transfer(void* buffer, unsigned int count, bool isWrite) {
    if (count == 0)
        return 0;
    // Clipped to the entry, so neither a read nor a write runs into the data of the next one.
    unsigned int wanted = std::min(count, getSize() - mPosition);
    if (const unsigned char* bytes = isWrite ? nullptr : mArchive->getArchiveBytes()) {
        std::memcpy(buffer, bytes + mEntry.dataOffset + mPosition, wanted);
        mPosition += wanted;
        return wanted;
    }
    INonlinearStream* stream = mArchive->getArchiveStream();
    // Other entries move the same archive stream, so its position is set before each transfer.
    if (!stream || !stream->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(mEntry.dataOffset + mPosition)))
        return 0;
    unsigned int moved = isWrite ? stream->write(buffer, wanted) : stream->read(buffer, wanted);
    // Advances by what was really moved, so after a short transfer the next call continues at the
    // right byte.
    mPosition += moved;
    return moved;
}

IStream* FlatReadStream::clone() { return new FlatReadStream(mArchive, mEntry, mPath); }

}  // namespace quor::tal2::io
