#include "menu/ProxyOStream.h"

#include "menu/List.h"
#include "menu/Object.h"

namespace quor::vyne {

ProxyOStream::~ProxyOStream() {
    if (mInner)
        mInner->kill();
}

// Scalars and strings reach the inner stream through writeBuffer, which the base encoders call.
int ProxyOStream::writeBuffer(const void* buffer, int count) { return mInner ? mInner->writeBuffer(buffer, count) : 0; }

void ProxyOStream::flush() {
    if (mInner)
        mInner->flush();
}

int ProxyOStream::position() { return mInner ? mInner->position() : 0; }

bool ProxyOStream::setPosition(int position) { return mInner && mInner->setPosition(position); }

bool ProxyOStream::streamStaticString(System& system, const char* text, const char* label) {
    return mInner && mInner->streamStaticString(system, text, label);
}

bool ProxyOStream::streamList(System& system, List& list, const char*) { return list.save(system, *this); }

bool ProxyOStream::streamObject(System& system, Object*& object, const char*, RuntimeClass*) {
    return Object::save(system, object, *this);
}

MemoryOStream::MemoryOStream(int capacity)
    : mBuffer(reinterpret_cast<unsigned char*>(Memory::stringCreate(capacity > 0 ? capacity : 1))),
      mCapacity(capacity > 0 ? capacity : 0) {}

MemoryOStream::~MemoryOStream() {
    char* b = reinterpret_cast<char*>(mBuffer);
    Memory::stringDelete(b);
}

int MemoryOStream::writeBuffer(const void* buffer, int count) {
    if (count <= 0)
        return 0;
    if (mPosition + count >= mCapacity)
        count = mCapacity - mPosition;
    Memory::memoryCopy(mBuffer + mPosition, buffer, count);
    mPosition += count;
    return count;
}

bool MemoryOStream::setPosition(int position) {
    if (position < 0 || position >= mCapacity)
        return false;
    mPosition = position;
    return true;
}

}  // namespace quor::vyne
