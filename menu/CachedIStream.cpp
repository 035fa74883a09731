#include "menu/CachedIStream.h"

#include "menu/OStream.h"

namespace quor::vyne {

CachedIStream::CachedIStream(IStream* cache) : ProxyIStream(cache, false), mStart(cache ? cache->position() : 0) {}

int CachedIStream::readBuffer(void* buffer, int count) {
    if (!mInner)
        return 0;
    // Several cached streams take turns on one cache stream.
    mInner->setOuter(this);
    return mInner->readBuffer(buffer, count);
}

int CachedIStream::skip(int count) {
    if (mInner)
        mInner->setOuter(this);
    mSkipped += count;
    return count;
}

int CachedIStream::position() {
    if (!mInner)
        return mSkipped;
    mInner->setOuter(this);
    return mSkipped + mInner->position() - mStart;
}

OutputIStream::OutputIStream(IStream* source, OStream* copy) : ProxyIStream(source, true), mCopy(copy) {}

int OutputIStream::readBuffer(void* buffer, int count) {
    const int got = ProxyIStream::readBuffer(buffer, count);
    if (got > 0 && mCopy)
        mCopy->writeBuffer(buffer, got);
    return got;
}

}  // namespace quor::vyne
