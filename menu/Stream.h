#pragma once
// The labelled, typed protocol through which a menu class lists its fields once: a reading stream fills
// them, a writing stream stores them, the clear stream releases owned objects. The labels name the fields
// for tools; these streams ignore them.
#include <cstdint>

#include "menu/RuntimeObject.h"

namespace quor::vyne {

class System;
class Object;
class List;
class Node;
class Data;
class Event;
class Effect;
class Style;
class Function;
class Action;
class Tree;

class Stream : public RuntimeObject {
public:
    using IndexNext = int (*)(int index);
    using IndexName = const char* (*)(int index);

    virtual bool stream() { return false; }
    virtual bool streamUbyte(std::uint8_t& value, const char* label);
    virtual bool streamSbyte(std::int8_t& value, const char* label);
    virtual bool streamUshort(std::uint16_t& value, const char* label);
    virtual bool streamSshort(std::int16_t& value, const char* label);
    virtual bool streamUlong(std::uint32_t& value, const char* label);
    virtual bool streamSlong(std::int32_t& value, const char* label);
    virtual bool streamFloat(float& value, const char* label);
    virtual bool streamBool(bool& value, const char* label);
    virtual bool streamInt(int& value, const char* label);
    virtual bool streamString(char*& text, const char* label);
    virtual bool streamWstring(wchar_t*& text, const char* label);
    virtual bool streamWchar(wchar_t& character, const char* label);
    virtual bool streamPicture(System& system, int& handle, const char* label);
    virtual bool streamFont(System& system, int& handle, const char* label);
    virtual bool streamSound(System& system, int& handle, const char* label);
    virtual bool streamList(System& system, List& list, const char* label);
    virtual bool streamIndex(int& value, IndexNext next, IndexName name, const char* label);
    virtual bool streamObject(System& system, Object*& object, const char* label, RuntimeClass* kind);
    // A reference of a kind; a null class asks for any object of that kind.
    virtual bool streamEvent(System& system, Event*& event, const char* label, RuntimeClass* kind);
    virtual bool streamData(System& system, Data*& data, const char* label, RuntimeClass* kind);
    virtual bool streamEffect(System& system, Effect*& effect, const char* label, RuntimeClass* kind);
    virtual bool streamFunction(System& system, Function*& function, const char* label, RuntimeClass* kind);
    virtual bool streamAction(System& system, Action*& action, const char* label, RuntimeClass* kind);
    virtual bool streamTree(System& system, Tree*& tree, const char* label, RuntimeClass* kind);
    virtual bool streamNode(System& system, Node*& node, const char* label, RuntimeClass* kind);
    virtual bool streamStyle(System& system, Style*& style, const char* label, RuntimeClass* kind);
    virtual bool streamChildNode(System& system, Node*& node, const char* label, RuntimeClass* kind);
    virtual bool streamNextNode(System& system, Node*& node, const char* label, RuntimeClass* kind);

    // A reference typed to a kind: the field's class is T's unless one is given.
    template <class T>
    bool streamTyped(System& system, T*& object, const char* label, RuntimeClass* kind = nullptr) {
        Object* held = object;
        const bool ok = streamObject(system, held, label, kind ? kind : T::absoluteClass());
        object = static_cast<T*>(held);
        return ok;
    }
};

}  // namespace quor::vyne
