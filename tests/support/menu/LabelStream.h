#pragma once
// A stream that keeps what an object streams, in order, one line a field: the kind and the label ("float Red",
// "picture Picture", "bool Fill order"), a reference with the class it must hold ("ref Color GwColorData", "ref
// Next node Node"). It changes no field and answers every call as done.
#include <string>
#include <vector>

#include "menu/Stream.h"

namespace quor::vyne::test {

class LabelStream : public Stream {
public:
    bool stream() override { return true; }
    bool streamUbyte(std::uint8_t&, const char* label) override { return keep("ubyte", label); }
    bool streamSbyte(std::int8_t&, const char* label) override { return keep("sbyte", label); }
    bool streamUshort(std::uint16_t&, const char* label) override { return keep("ushort", label); }
    bool streamSshort(std::int16_t&, const char* label) override { return keep("sshort", label); }
    bool streamUlong(std::uint32_t&, const char* label) override { return keep("ulong", label); }
    bool streamSlong(std::int32_t&, const char* label) override { return keep("slong", label); }
    bool streamFloat(float&, const char* label) override { return keep("float", label); }
    bool streamBool(bool&, const char* label) override { return keep("bool", label); }
    bool streamInt(int&, const char* label) override { return keep("int", label); }
    bool streamString(char*&, const char* label) override { return keep("string", label); }
    bool streamWstring(wchar_t*&, const char* label) override { return keep("wstring", label); }
    bool streamWchar(wchar_t&, const char* label) override { return keep("wchar", label); }
    bool streamPicture(System&, int&, const char* label) override { return keep("picture", label); }
    bool streamFont(System&, int&, const char* label) override { return keep("font", label); }
    bool streamSound(System&, int&, const char* label) override { return keep("sound", label); }
    bool streamIndex(int&, IndexNext, IndexName, const char* label) override { return keep("index", label); }
    // Every typed reference arrives here with the class it asks for.
    bool streamObject(System&, Object*&, const char* label, RuntimeClass* kind) override;

    std::vector<std::string> lines;

private:
    bool keep(const char* kind, const char* label);
};

// The lines of the object's onStream.
std::vector<std::string> streamedLabels(System& system, Object& object);

}  // namespace quor::vyne::test
