#pragma once
// The two proxies of a cached load: OutputIStream copies every byte read from an object file into the
// cache; CachedIStream replays them, counting skips without consuming (skipped bytes were never cached).
#include "menu/ProxyIStream.h"

namespace quor::vyne {

class OStream;

class CachedIStream : public ProxyIStream {
public:
    explicit CachedIStream(IStream* cache);

    int readBuffer(void* buffer, int count) override;
    int skip(int count) override;
    int position() override;
    // The cache holds no skipped bytes, so its end says nothing about a record's length.
    bool endKnown() override { return false; }

private:
    // This stream's own bytes: nested loads take turns on the cache, and their bytes are not this
    // stream's, so positions (and record checks) come out as in the load that wrote the cache.
    int mConsumed = 0;
    int mSkipped = 0;
};

class OutputIStream : public ProxyIStream {
public:
    // Owns source; copy stays the caller's.
    OutputIStream(IStream* source, OStream* copy);

    int readBuffer(void* buffer, int count) override;

private:
    OStream* mCopy;
};

}  // namespace quor::vyne
