#include "menu/Stream.h"

#include "menu/Action.h"
#include "menu/Data.h"
#include "menu/Effect.h"
#include "menu/Event.h"
#include "menu/Function.h"
#include "menu/List.h"
#include "menu/Node.h"
#include "menu/Style.h"
#include "menu/Tree.h"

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
bool Stream::streamEvent(System& system, Event*& event, const char* label, RuntimeClass* kind) {
    return streamTyped(system, event, label, kind);
}
bool Stream::streamData(System& system, Data*& data, const char* label, RuntimeClass* kind) {
    return streamTyped(system, data, label, kind);
}
bool Stream::streamEffect(System& system, Effect*& effect, const char* label, RuntimeClass* kind) {
    return streamTyped(system, effect, label, kind);
}
bool Stream::streamFunction(System& system, Function*& function, const char* label, RuntimeClass* kind) {
    return streamTyped(system, function, label, kind);
}
bool Stream::streamAction(System& system, Action*& action, const char* label, RuntimeClass* kind) {
    return streamTyped(system, action, label, kind);
}
bool Stream::streamTree(System& system, Tree*& tree, const char* label, RuntimeClass* kind) {
    return streamTyped(system, tree, label, kind);
}
bool Stream::streamNode(System& system, Node*& node, const char* label, RuntimeClass* kind) {
    return streamTyped(system, node, label, kind);
}
bool Stream::streamStyle(System& system, Style*& style, const char* label, RuntimeClass* kind) {
    return streamTyped(system, style, label, kind);
}
bool Stream::streamChildNode(System& system, Node*& node, const char* label, RuntimeClass* kind) {
    return streamNode(system, node, label, kind);
}
bool Stream::streamNextNode(System& system, Node*& node, const char* label, RuntimeClass* kind) {
    return streamNode(system, node, label, kind);
}

}  // namespace quor::vyne
