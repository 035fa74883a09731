#pragma once
// A reading stream. Typed reads fetch their bytes through the outermost stream of the proxy chain, so that
// the outermost proxy sees every byte.
#include "menu/Stream.h"

namespace quor::vyne {

class IStream : public Stream {
    VYNE_CLASS(IStream)

public:
    IStream() : mOuter(this) {}

    virtual int available() { return 0; }
    virtual int skip(int /*count*/) { return 0; }
    virtual int readBuffer(void* /*buffer*/, int /*count*/) { return 0; }
    virtual int position() { return 0; }
    virtual bool setPosition(int /*position*/) { return false; }
    // True when available() is the exact count of bytes to the stream's end, so a record length reaching
    // past it is known to be damaged.
    virtual bool endKnown() { return false; }
    virtual bool streamStaticString(System& system, char* buffer, int capacity, const char* label);

    IStream* firstStream();
    IStream* outer() const { return mOuter; }
    void setOuter(IStream* outer) { mOuter = outer; }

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

private:
    bool readExact(void* buffer, int count);
    // Reads a handle's name (at most 255 bytes) into name.
    bool readHandleName(char* name);

    IStream* mOuter;
};

}  // namespace quor::vyne
