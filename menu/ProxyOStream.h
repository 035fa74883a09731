#pragma once
// A writing stream that forwards to an inner one it owns; nested objects are written through the proxy, so
// their names pass through the proxy's own static strings.
#include "menu/OStream.h"

namespace quor::vyne {

class ProxyOStream : public OStream {
public:
    explicit ProxyOStream(OStream* inner) : mInner(inner) {}
    ~ProxyOStream() override;

    int writeBuffer(const void* buffer, int count) override;
    void flush() override;
    int position() override;
    bool setPosition(int position) override;
    bool streamStaticString(System& system, const char* text, const char* label) override;
    bool streamList(System& system, List& list, const char* label) override;
    bool streamObject(System& system, Object*& object, const char* label, RuntimeClass* kind) override;

protected:
    OStream* mInner;
};

// Writes into a buffer of fixed capacity; what does not fit is cut.
class MemoryOStream : public OStream {
public:
    explicit MemoryOStream(int capacity);
    ~MemoryOStream() override;

    int writeBuffer(const void* buffer, int count) override;
    int position() override { return mPosition; }
    bool setPosition(int position) override;
    const unsigned char* buffer() const { return mBuffer; }

private:
    unsigned char* mBuffer;
    int mCapacity;
    int mPosition = 0;
};

}  // namespace quor::vyne
