#include "menu/OStream.h"

#include <cstring>

#include "menu/List.h"
#include "menu/Object.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(OStream, Stream, "quor::vyne::OStream")

bool OStream::writeLittleEndian(std::uint32_t value, int count) {
    std::uint8_t b[4];
    for (int i = 0; i < count; ++i)
        b[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return writeExact(b, count);
}

bool OStream::streamUbyte(std::uint8_t& value, const char*) { return writeLittleEndian(value, 1); }
bool OStream::streamSbyte(std::int8_t& value, const char*) { return writeLittleEndian(std::uint8_t(value), 1); }
bool OStream::streamUshort(std::uint16_t& value, const char*) { return writeLittleEndian(value, 2); }
bool OStream::streamSshort(std::int16_t& value, const char*) { return writeLittleEndian(std::uint16_t(value), 2); }
bool OStream::streamUlong(std::uint32_t& value, const char*) { return writeLittleEndian(value, 4); }
bool OStream::streamSlong(std::int32_t& value, const char*) { return writeLittleEndian(std::uint32_t(value), 4); }

bool OStream::streamFloat(float& value, const char*) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return writeLittleEndian(bits, 4);
}

bool OStream::streamBool(bool& value, const char* label) {
    std::uint8_t b = value ? 1 : 0;
    return streamUbyte(b, label);
}

bool OStream::streamInt(int& value, const char* label) {
    std::int32_t v = value;
    return streamSlong(v, label);
}

bool OStream::streamString(char*& text, const char*) {
    int n = text ? Memory::stringLength(text) : 0;
    if (!streamInt(n, "Int"))
        return false;
    return !text || writeExact(text, n);
}

bool OStream::streamWstring(wchar_t*& text, const char*) {
    int n = Memory::wstringLength(text);
    if (!streamInt(n, "Int"))
        return false;
    for (int i = 0; i < n; ++i)
        if (!writeLittleEndian(static_cast<std::uint16_t>(text[i]), 2))
            return false;
    return true;
}

bool OStream::streamWchar(wchar_t& character, const char* label) {
    int v = static_cast<int>(character);
    return streamInt(v, label);
}

bool OStream::writeHandleName(const char* name) {
    std::uint8_t length = 0;
    if (!name)
        return streamUbyte(length, "Ubyte");
    const int n = Memory::stringLength(name);
    if (n > 255)
        return false;
    length = static_cast<std::uint8_t>(n);
    return streamUbyte(length, "Ubyte") && writeExact(name, n);
}

bool OStream::streamPicture(System& system, int& handle, const char*) {
    return writeHandleName(system.pictureName(handle));
}

bool OStream::streamFont(System& system, int& handle, const char*) { return writeHandleName(system.fontName(handle)); }

bool OStream::streamSound(System& system, int& handle, const char*) {
    return writeHandleName(system.soundName(handle));
}

bool OStream::streamList(System& system, List& list, const char*) { return list.save(system, *this); }

bool OStream::streamIndex(int& value, IndexNext, IndexName, const char* label) { return streamInt(value, label); }

bool OStream::streamObject(System& system, Object*& object, const char*, RuntimeClass*) {
    return Object::save(system, object, *this);
}

bool OStream::streamStaticString(System&, const char* text, const char*) {
    const int n = text ? Memory::stringLength(text) : 0;
    if (n > 255)
        return false;
    std::uint8_t length = static_cast<std::uint8_t>(n);
    if (!streamUbyte(length, "Ubyte"))
        return false;
    return n == 0 || writeExact(text, n);
}

}  // namespace quor::vyne
