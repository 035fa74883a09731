#include "menu/ClassIStream.h"

#include <cstring>

#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(ClassIStream, ProxyIStream, "quor::vyne::ClassIStream")

const char* const ClassIStream::fileVersion = "VyneFile 2.0";

ClassIStream::~ClassIStream() {
    for (int i = 0; i < mCount; ++i)
        Memory::stringDelete(mTable[i]);
}

bool ClassIStream::streamStart(System& system) {
    if (!mInner)
        return false;
    char text[256];
    if (!mInner->IStream::streamStaticString(system, text, sizeof text, "Header"))
        return false;
    if (std::strcmp(text, fileVersion) != 0) {
        system.printf("Vyne: Error: Wrong file version(%s)\r\n", text);
        return false;
    }
    for (;;) {
        if (!mInner->IStream::streamStaticString(system, text, sizeof text, "String"))
            return false;
        if (!text[0])
            break;
        if (mCount == kFileStringLimit)
            return false;
        mTable[mCount++] = Memory::stringDuplicate(text);
    }
    mBodyStart = mInner->position();
    return true;
}

bool ClassIStream::streamStaticString(System&, char* buffer, int capacity, const char*) {
    buffer[0] = 0;
    std::uint16_t index = 0;
    if (!firstStream()->streamUshort(index, "Ushort"))
        return false;
    if (index == 0)
        return true;
    if (index > mCount)
        return false;
    const char* text = mTable[index - 1];
    if (Memory::stringLength(text) >= capacity)
        return false;
    Memory::stringCopy(buffer, text);
    return true;
}

int ClassIStream::position() { return ProxyIStream::position() - mBodyStart; }

bool ClassIStream::setPosition(int position) { return ProxyIStream::setPosition(position + mBodyStart); }

ClassOStream::ClassOStream(OStream* target)
    : ProxyOStream(nullptr), mTarget(target), mBody(new MemoryOStream(kFileBodyLimit)) {
    mInner = mBody;
}

ClassOStream::~ClassOStream() {
    for (int i = 0; i < mCount; ++i)
        Memory::stringDelete(mTable[i]);
    // The proxy deletes its inner stream; the other one goes here.
    if (mInner == mBody)
        mTarget->kill();
    else
        mBody->kill();
}

bool ClassOStream::streamStaticString(System&, const char* text, const char*) {
    std::uint16_t index = 0;
    if (text && *text) {
        while (index < mCount && std::strcmp(mTable[index], text) != 0)
            ++index;
        if (index == mCount) {
            if (mCount == kFileStringLimit || Memory::stringLength(text) > 255)
                return false;
            mTable[mCount++] = Memory::stringDuplicate(text);
        }
        ++index;
    }
    return streamUshort(index, "Ushort");
}

bool ClassOStream::streamFinished(System& system) {
    mInner = mTarget;
    if (!mTarget->OStream::streamStaticString(system, ClassIStream::fileVersion, "Header"))
        return false;
    for (int i = 0; i < mCount; ++i)
        if (!mTarget->OStream::streamStaticString(system, mTable[i], "String"))
            return false;
    if (!mTarget->OStream::streamStaticString(system, nullptr, "String"))
        return false;
    const int size = mBody->position();
    return mTarget->writeBuffer(mBody->buffer(), size) == size;
}

void registerClassIStreamClasses() { ClassIStream::absoluteClass(); }

}  // namespace quor::vyne
