#include "menu/Stream.h"

#include "menu/List.h"

namespace quor::vyne {

bool Stream::streamUbyte(std::uint8_t&, const char*) { return stream(); }
bool Stream::streamSbyte(std::int8_t&, const char*) { return stream(); }
bool Stream::streamUshort(std::uint16_t&, const char*) { return stream(); }
bool Stream::streamSshort(std::int16_t&, const char*) { return stream(); }
bool Stream::streamUlong(std::uint32_t&, const char*) { return stream(); }
bool Stream::streamSlong(std::int32_t&, const char*) { return stream(); }
bool Stream::streamFloat(float&, const char*) { return stream(); }
bool Stream::streamBool(bool&, const char*) { return stream(); }
bool Stream::streamInt(int&, const char*) { return stream(); }
bool Stream::streamString(char*&, const char*) { return stream(); }
bool Stream::streamWstring(wchar_t*&, const char*) { return stream(); }
bool Stream::streamWchar(wchar_t&, const char*) { return stream(); }
bool Stream::streamPicture(System&, int&, const char*) { return stream(); }
bool Stream::streamFont(System&, int&, const char*) { return stream(); }
bool Stream::streamSound(System&, int&, const char*) { return stream(); }
bool Stream::streamList(System& system, List& list, const char*) { return list.streamAll(system, *this); }
bool Stream::streamIndex(int&, IndexNext, IndexName, const char*) { return stream(); }
bool Stream::streamObject(System&, Object*&, const char*, RuntimeClass*) { return stream(); }

}  // namespace quor::vyne
