#pragma once
// A reading stream that forwards to an inner one and takes over its place as the chain's outermost stream.
#include "menu/IStream.h"

namespace quor::vyne {

class ProxyIStream : public IStream {
public:
    ProxyIStream(IStream* inner, bool ownsInner);
    ~ProxyIStream() override;

    IStream* inner() const { return mInner; }

    int available() override;
    int skip(int count) override;
    int readBuffer(void* buffer, int count) override;
    int position() override;
    bool setPosition(int position) override;
    bool endKnown() override;
    bool streamStaticString(System& system, char* buffer, int capacity, const char* label) override;

    bool streamUbyte(std::uint8_t& value, const char* label) override;
    bool streamSbyte(std::int8_t& value, const char* label) override;
    bool streamUshort(std::uint16_t& value, const char* label) override;
    bool streamSshort(std::int16_t& value, const char* label) override;
    bool streamUlong(std::uint32_t& value, const char* label) override;
    bool streamSlong(std::int32_t& value, const char* label) override;
    bool streamFloat(float& value, const char* label) override;
    bool streamBool(bool& value, const char* label) override;
    bool streamInt(int& value, const char* label) override;
    bool streamString(char*& text, const char* label) override;
    bool streamWstring(wchar_t*& text, const char* label) override;
    bool streamWchar(wchar_t& character, const char* label) override;
    bool streamPicture(System& system, int& handle, const char* label) override;
    bool streamFont(System& system, int& handle, const char* label) override;
    bool streamSound(System& system, int& handle, const char* label) override;
    bool streamList(System& system, List& list, const char* label) override;
    bool streamIndex(int& value, IndexNext next, IndexName name, const char* label) override;
    bool streamObject(System& system, Object*& object, const char* label, RuntimeClass* kind) override;

protected:
    IStream* mInner;
    bool mOwnsInner;
};

}  // namespace quor::vyne
