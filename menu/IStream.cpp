/*
 * Builds typed values from bytes, lowest byte first, and turns stored names into handles through
 * the system. Composite reads start again at firstStream, so a proxy that overrides a typed read
 * is used as well as one that overrides readBuffer. The class has no bytes of its own: its
 * readBuffer answers 0, so typed reads fail until a derived stream supplies some.
 */
#include "menu/IStream.h"

#include <cstring>

#include "menu/List.h"
#include "menu/Object.h"
#include "menu/System.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(IStream, Stream, "quor::vyne::IStream")

namespace {
// Starts at the highest byte and shifts the others in below it, which gives the same value on any
// host: bytes 0x34, 0x12 become 0x1234.
std::uint32_t littleEndian(const std::uint8_t* b, int count) {
    std::uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = (v << 8) | b[i];
    return v;
}
}  // namespace

IStream* IStream::firstStream() {
    IStream* s = this;
    // The outermost stream is its own outer, which ends the walk. A chain must end that way; a
    // null outer would be dereferenced.
    while (s->mOuter != s)
        s = s->mOuter;
    return s;
}

// A short read is a failure, and the bytes it fetched are not put back.
bool IStream::readExact(void* buffer, int count) { return firstStream()->readBuffer(buffer, count) == count; }

bool IStream::streamUbyte(std::uint8_t& value, const char*) { return readExact(&value, 1); }

bool IStream::streamSbyte(std::int8_t& value, const char*) { return readExact(&value, 1); }

bool IStream::streamUshort(std::uint16_t& value, const char*) {
    std::uint8_t b[2];
    if (!readExact(b, 2))
        return false;
    value = static_cast<std::uint16_t>(littleEndian(b, 2));
    return true;
}

bool IStream::streamSshort(std::int16_t& value, const char* label) {
    std::uint16_t u = 0;
    if (!streamUshort(u, label))
        return false;
    // The same 16 bits taken as signed: 0xFFFE becomes -2.
    value = static_cast<std::int16_t>(u);
    return true;
}

bool IStream::streamUlong(std::uint32_t& value, const char*) {
    std::uint8_t b[4];
    if (!readExact(b, 4))
        return false;
    value = littleEndian(b, 4);
    return true;
}

bool IStream::streamSlong(std::int32_t& value, const char* label) {
    std::uint32_t u = 0;
    if (!streamUlong(u, label))
        return false;
    value = static_cast<std::int32_t>(u);
    return true;
}

bool IStream::streamFloat(float& value, const char* label) {
    std::uint32_t bits = 0;
    if (!streamUlong(bits, label))
        return false;
    std::memcpy(&value, &bits, sizeof value);
    // The bits are copied, not converted: 0x3F800000 becomes 1.0f.
    return true;
}

bool IStream::streamBool(bool& value, const char* label) {
    value = false;
    std::uint8_t b = 0;
    if (!firstStream()->streamUbyte(b, label))
        return false;
    value = b != 0;
    return true;
}

bool IStream::streamInt(int& value, const char* label) {
    std::int32_t v = 0;
    const bool ok = firstStream()->streamSlong(v, label);
    // Set on failure too: v starts at 0, so a read that stored nothing hands back 0.
    value = v;
    return ok;
}

bool IStream::streamString(char*& text, const char*) {
    // The old text is released before anything is read, so it is gone even when the read fails.
    Memory::stringDelete(text);
    int count = 0;
    if (!firstStream()->streamInt(count, "Int"))
        return false;
    if (count == 0)
        return true;
    // A damaged count fails before anything is allocated.
    if (count < 0 || count > firstStream()->available())
        return false;
    text = Memory::stringCreate(count + 1);
    const int got = firstStream()->readBuffer(text, count);
    // The terminator follows the bytes that arrived, so a short read leaves a shorter but valid
    // string beside the false answer.
    text[got < 0 ? 0 : got] = 0;
    return got == count;
}

bool IStream::streamWstring(wchar_t*& text, const char*) {
    Memory::wstringDelete(text);
    int count = 0;
    if (!firstStream()->streamInt(count, "Int"))
        return false;
    if (count == 0)
        return true;
    // A unit takes two bytes, so with 10 bytes left a count of 6 is refused. Halving the bytes,
    // rather than doubling the count, cannot overflow.
    if (count < 0 || count > firstStream()->available() / 2)
        return false;
    text = Memory::wstringCreate(count + 1);
    for (int i = 0; i < count; ++i) {
        std::uint16_t unit = 0;
        if (!firstStream()->streamUshort(unit, "Ushort")) {
            // Ends the text after the i units already read.
            text[i] = 0;
            return false;
        }
        text[i] = unit;
    }
    text[count] = 0;
    return true;
}

bool IStream::streamWchar(wchar_t& character, const char* label) {
    // A single character is stored as a whole int, unlike the two-byte units of a wide string.
    int v = 0;
    const bool ok = firstStream()->streamInt(v, label);
    character = static_cast<wchar_t>(v);
    return ok;
}

// name needs 256 bytes: up to 255 characters and the terminator. When reading the characters
// fails, name may lack its terminator, so callers use it only on success.
bool IStream::readHandleName(char* name) {
    std::uint8_t length = 0;
    name[0] = 0;
    if (!firstStream()->streamUbyte(length, "Ubyte"))
        return false;
    if (!readExact(name, length))
        return false;
    name[length] = 0;
    return true;
}

bool IStream::streamPicture(System& system, int& handle, const char*) {
    char name[256];
    // Cleared first, so a failed read leaves handle 0 and not the old one.
    handle = 0;
    if (!readHandleName(name))
        return false;
    handle = system.pictureHandle(name);
    return true;
}

bool IStream::streamFont(System& system, int& handle, const char*) {
    char name[256];
    handle = 0;
    if (!readHandleName(name))
        return false;
    handle = system.fontHandle(name);
    return true;
}

bool IStream::streamSound(System& system, int& handle, const char*) {
    char name[256];
    handle = 0;
    if (!readHandleName(name))
        return false;
    handle = system.soundHandle(name);
    return true;
}

bool IStream::streamList(System& system, List& list, const char*) { return list.load(system, *firstStream()); }

bool IStream::streamIndex(int& value, IndexNext, IndexName, const char* label) {
    return firstStream()->streamInt(value, label);
}

bool IStream::streamObject(System& system, Object*& object, const char*, RuntimeClass* kind) {
    const bool ok = Object::load(system, object, *firstStream());
    // A damaged or foreign file can hold an object of another kind than the field's: it is not kept.
    if (object && kind && !object->actualClass()->is(kind)) {
        system.printf("Vyne: Error: Loading: class %s is not a kind of %s\r\n", object->actualClass()->name(),
            kind->name());
        // A named object is only dropped from the field, not cleared; an unnamed one is cleared
        // here.
        if (object->name())
            object = nullptr;
        else
            Object::clear(system, object);
    }
    // A refused kind does not by itself fail the read, so the fields after it can still be loaded.
    return ok;
}

bool IStream::streamStaticString(System&, char* buffer, int capacity, const char*) {
    std::uint8_t length = 0;
    buffer[0] = 0;
    if (!firstStream()->streamUbyte(length, "Ubyte"))
        return false;
    // The terminator needs room: a capacity of 8 takes at most 7 characters. Refused characters
    // stay unread in the stream.
    if (length >= capacity)
        return false;
    if (!readExact(buffer, length))
        return false;
    buffer[length] = 0;
    return true;
}

}  // namespace quor::vyne
