#include "menu/ProxyIStream.h"

namespace quor::vyne {

ProxyIStream::ProxyIStream(IStream* inner, bool ownsInner) : mInner(inner), mOwnsInner(ownsInner) {
    if (mInner)
        mInner->setOuter(this);
}

ProxyIStream::~ProxyIStream() {
    if (!mInner)
        return;
    if (mOwnsInner)
        mInner->kill();
    else
        mInner->setOuter(mInner);  // the chain above it goes with this proxy
}

int ProxyIStream::available() { return mInner ? mInner->available() : 0; }
int ProxyIStream::skip(int count) { return mInner ? mInner->skip(count) : 0; }
int ProxyIStream::readBuffer(void* buffer, int count) { return mInner ? mInner->readBuffer(buffer, count) : 0; }
int ProxyIStream::position() { return mInner ? mInner->position() : 0; }
bool ProxyIStream::setPosition(int position) { return mInner && mInner->setPosition(position); }
bool ProxyIStream::endKnown() { return mInner && mInner->endKnown(); }

bool ProxyIStream::streamStaticString(System& system, char* buffer, int capacity, const char* label) {
    buffer[0] = 0;
    return mInner && mInner->streamStaticString(system, buffer, capacity, label);
}

// Without an inner stream a proxy reads nothing.
#define VYNE_FORWARD(call) return mInner && mInner->call

bool ProxyIStream::streamUbyte(std::uint8_t& v, const char* l) { VYNE_FORWARD(streamUbyte(v, l)); }
bool ProxyIStream::streamSbyte(std::int8_t& v, const char* l) { VYNE_FORWARD(streamSbyte(v, l)); }
bool ProxyIStream::streamUshort(std::uint16_t& v, const char* l) { VYNE_FORWARD(streamUshort(v, l)); }
bool ProxyIStream::streamSshort(std::int16_t& v, const char* l) { VYNE_FORWARD(streamSshort(v, l)); }
bool ProxyIStream::streamUlong(std::uint32_t& v, const char* l) { VYNE_FORWARD(streamUlong(v, l)); }
bool ProxyIStream::streamSlong(std::int32_t& v, const char* l) { VYNE_FORWARD(streamSlong(v, l)); }
bool ProxyIStream::streamFloat(float& v, const char* l) { VYNE_FORWARD(streamFloat(v, l)); }
bool ProxyIStream::streamBool(bool& v, const char* l) { VYNE_FORWARD(streamBool(v, l)); }
bool ProxyIStream::streamInt(int& v, const char* l) { VYNE_FORWARD(streamInt(v, l)); }
bool ProxyIStream::streamString(char*& v, const char* l) { VYNE_FORWARD(streamString(v, l)); }
bool ProxyIStream::streamWstring(wchar_t*& v, const char* l) { VYNE_FORWARD(streamWstring(v, l)); }
bool ProxyIStream::streamWchar(wchar_t& v, const char* l) { VYNE_FORWARD(streamWchar(v, l)); }
bool ProxyIStream::streamPicture(System& s, int& h, const char* l) { VYNE_FORWARD(streamPicture(s, h, l)); }
bool ProxyIStream::streamFont(System& s, int& h, const char* l) { VYNE_FORWARD(streamFont(s, h, l)); }
bool ProxyIStream::streamSound(System& s, int& h, const char* l) { VYNE_FORWARD(streamSound(s, h, l)); }
bool ProxyIStream::streamList(System& s, List& list, const char* l) { VYNE_FORWARD(streamList(s, list, l)); }

bool ProxyIStream::streamIndex(int& v, IndexNext next, IndexName name, const char* l) {
    VYNE_FORWARD(streamIndex(v, next, name, l));
}

bool ProxyIStream::streamObject(System& s, Object*& o, const char* l, RuntimeClass* kind) {
    VYNE_FORWARD(streamObject(s, o, l, kind));
}

#undef VYNE_FORWARD

}  // namespace quor::vyne
