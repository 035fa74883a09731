#include "io/file/BufferedStream.h"

#include "core/Debug.h"
#include "io/file/StreamHelpers.h"

#include <algorithm>
#include <cstring>

namespace quor::tal2::io {

BufferedStream::BufferedStream() = default;

BufferedStream::~BufferedStream() { dropStream(); }

bool BufferedStream::flush() {
    Buffer& w = mWriteBuffer;
    if (w.filled == 0)
        return true;
    unsigned int written = mStream ? mStream->write(w.storage.data(), w.filled) : 0;
    if (written >= w.filled) {
        w.filled = 0;
        return true;
    }
    // Keep what the wrapped stream did not take, so a later flush can still deliver it.
    std::memmove(w.storage.data(), w.storage.data() + written, w.filled - written);
    w.filled -= written;
    return false;
}

void BufferedStream::flushForAccess() {
    if (!flush())
        debugError() << "BufferedStream: cannot write " << mWriteBuffer.filled << " buffered bytes";
}

void BufferedStream::discardReadBuffer() {
    mReadBuffer.filled = 0;
    mReadBuffer.readPos = 0;
}

void BufferedStream::dropStream() {
    if (!flush()) {
        debugError() << "BufferedStream: " << mWriteBuffer.filled << " written bytes lost";
        mWriteBuffer.filled = 0;
    }
    discardReadBuffer();
    mAsync.reset();
    mNonlinear.reset();
    mStream.reset();
}

unsigned int BufferedStream::read(void* buffer, unsigned int count) {
    flushForAccess();
    if (count == 0)
        return 0;
    auto* out = static_cast<unsigned char*>(buffer);
    Buffer& r = mReadBuffer;
    unsigned int copied = std::min(unreadBytes(), count);
    if (copied) {
        std::memcpy(out, r.storage.data() + r.readPos, copied);
        r.readPos += copied;
        if (copied == count)
            return count;
    }
    if (!mStream)
        return copied;
    unsigned int rest = count - copied;
    if (rest < r.size) {
        r.filled = mStream->read(r.storage.data(), r.size);
        unsigned int n = std::min(rest, r.filled);
        std::memcpy(out + copied, r.storage.data(), n);
        r.readPos = n;
        return copied + n;
    }
    discardReadBuffer();
    return copied + mStream->read(out + copied, rest);
}

bool BufferedStream::dropReadAhead() {
    const unsigned int unread = unreadBytes();
    if (unread > 0 && (!mNonlinear || !mNonlinear->seek(SEEK_ORIGIN_CURRENT, -static_cast<int>(unread)))) {
        debugError() << "BufferedStream: cannot go back to the position to write there";
        return false;
    }
    discardReadBuffer();
    return true;
}

unsigned int BufferedStream::write(const void* buffer, unsigned int count) {
    if (count == 0)
        return 0;
    // The wrapped stream has read ahead of the position, and what it read may be about to change.
    if (!dropReadAhead())
        return 0;
    Buffer& w = mWriteBuffer;
    if (count < w.size) {
        if (w.filled + count > w.size && !flush())
            return 0;
        std::memcpy(w.storage.data() + w.filled, buffer, count);
        w.filled += count;
        return count;
    }
    if (!flush() || !mStream)
        return 0;
    return mStream->write(buffer, count);
}

bool BufferedStream::skip(unsigned int count) {
    flushForAccess();
    if (count <= unreadBytes()) {
        mReadBuffer.readPos += count;
        return true;
    }
    unsigned int rest = count - unreadBytes();
    discardReadBuffer();
    return mStream && mStream->skip(rest);
}

unsigned int BufferedStream::getAvailableBytes() {
    flushForAccess();
    return (mStream ? mStream->getAvailableBytes() : 0) + unreadBytes();
}

IStream* BufferedStream::clone() {
    debugError() << "BufferedStream doesn't support cloning yet";
    return nullptr;
}

bool BufferedStream::canRead() { return mStream && mStream->canRead(); }
bool BufferedStream::canWrite() { return mStream && mStream->canWrite(); }

void BufferedStream::setStream(IStream* stream) {
    dropStream();
    if (!stream)
        return;
    mStream.share(stream);
    mNonlinear.share(static_cast<INonlinearStream*>(stream->queryInterface(IID_INonlinearStream)));
    mAsync.share(static_cast<IAsyncStream*>(stream->queryInterface(IID_IAsyncStream)));
}

IStream* BufferedStream::getStream() { return mStream; }

void BufferedStream::setBufferSize(unsigned int size) {
    if (size > mReadBuffer.storage.size())
        mReadBuffer.storage.resize(size);
    mReadBuffer.size = size;
}

unsigned int BufferedStream::getBufferSize() { return mReadBuffer.size; }

unsigned int BufferedStream::getPosition() {
    flushForAccess();
    if (!mNonlinear)
        return 0;
    return mNonlinear->getPosition() - unreadBytes();
}

unsigned int BufferedStream::getSize() {
    flushForAccess();
    return mNonlinear ? mNonlinear->getSize() : 0;
}

bool BufferedStream::seek(SeekOrigin origin, int offset) {
    flushForAccess();
    if (!mNonlinear)
        return false;
    // Validate first, so a refused seek keeps the read-ahead and the position.
    unsigned int target = mNonlinear->getPosition() - unreadBytes();
    if (!calcSeek(origin, offset, mNonlinear->getSize(), target))
        return false;
    discardReadBuffer();
    return mNonlinear->seek(SEEK_ORIGIN_BEGIN, static_cast<int>(target));
}

IAsyncResult* BufferedStream::beginRead(void* buffer, unsigned int offset, unsigned int count) {
    // Reads what was written before it.
    flushForAccess();
    return mAsync ? mAsync->beginRead(buffer, offset, count) : nullptr;
}

unsigned int BufferedStream::endRead(IAsyncResult* result) { return mAsync ? mAsync->endRead(result) : 0; }

IAsyncResult* BufferedStream::beginWrite(const void* buffer, unsigned int offset, unsigned int count) {
    // Held bytes must not land over it later, and read-ahead bytes may be changed by it.
    flushForAccess();
    if (!mAsync || !dropReadAhead())
        return nullptr;
    return mAsync->beginWrite(buffer, offset, count);
}

unsigned int BufferedStream::endWrite(IAsyncResult* result) { return mAsync ? mAsync->endWrite(result) : 0; }

}  // namespace quor::tal2::io
