#pragma once
// A writing stream: every value in little-endian bytes through writeBuffer.
#include "menu/Stream.h"

namespace quor::vyne {

class OStream : public Stream {
    VYNE_CLASS(OStream)

public:
    virtual int writeBuffer(const void* /*buffer*/, int /*count*/) { return 0; }
    virtual void flush() {}
    virtual int position() { return 0; }
    virtual bool setPosition(int /*position*/) { return false; }
    virtual bool streamStaticString(System& system, const char* text, const char* label);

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
    bool writeExact(const void* buffer, int count) { return writeBuffer(buffer, count) == count; }

private:
    bool writeLittleEndian(std::uint32_t value, int count);
    bool writeHandleName(const char* name);
};

}  // namespace quor::vyne
