#include "menu/CachedIStream.h"

#include "menu/OStream.h"

namespace quor::vyne {

CachedIStream::CachedIStream(IStream* cache) : ProxyIStream(cache, false) {}

int CachedIStream::readBuffer(void* buffer, int count) {
    if (!mInner)
        return 0;
    // Several cached streams take turns on one cache stream.
    mInner->setOuter(this);
    const int got = mInner->readBuffer(buffer, count);
    if (got > 0)
        mConsumed += got;
    return got;
}

int CachedIStream::skip(int count) {
    if (mInner)
        mInner->setOuter(this);
    mSkipped += count;
    return count;
}

int CachedIStream::position() {
    if (mInner)
        mInner->setOuter(this);
    return mSkipped + mConsumed;
}

OutputIStream::OutputIStream(IStream* source, OStream* copy) : ProxyIStream(source, true), mCopy(copy) {}

int OutputIStream::readBuffer(void* buffer, int count) {
    const int got = ProxyIStream::readBuffer(buffer, count);
    if (got > 0 && mCopy)
        mCopy->writeBuffer(buffer, got);
    return got;
}

}  // namespace quor::vyne
