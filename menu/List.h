#pragma once
// The ordered list of menu objects behind every list property of a menu object file. Elements are reached
// through handles: opaque non-zero values, 0 for no element. The base walks what the kinds answer.
#include <cstdint>

namespace quor::vyne {

class System;
class Stream;
class IStream;
class OStream;
class Object;
class RuntimeClass;

class List {
public:
    using Handle = std::uintptr_t;

    virtual ~List() = default;

    virtual bool clear(System& system);
    virtual Handle firstHandle() { return 0; }
    virtual Handle lastHandle();
    virtual Handle nextHandle(Handle /*handle*/) { return 0; }
    virtual Handle previousHandle(Handle handle);
    virtual int objectCount();
    virtual int objectCountBeforeHandle(Handle handle);
    virtual int objectCountAfterHandle(Handle handle);
    virtual Object* objectFromHandle(Handle /*handle*/) { return nullptr; }
    virtual bool setObjectFromHandle(Handle /*handle*/, Object* /*object*/) { return false; }
    virtual Object* objectFromIndex(int index);
    // -1 for 0 or a handle the walk does not meet.
    virtual int indexFromHandle(Handle handle);
    virtual Handle handleFromIndex(int index);
    virtual Handle handleFromObject(Object* object);
    virtual RuntimeClass* validClass();
    virtual bool appendObject(System& /*system*/, Object* /*object*/) { return false; }
    virtual bool addObject(System& /*system*/, Handle /*handle*/, Object* /*object*/) { return false; }
    virtual void remove(System& /*system*/, Handle /*handle*/) {}
    // "<empty>", the object's name, or its class's short name.
    virtual const char* string(System& system, Handle handle);
    // Objects up to an empty one, the end marker; an object the list refuses is dropped.
    virtual bool onLoad(System& system, IStream& stream);
    virtual bool onSave(System& system, OStream& stream);

    bool load(System& system, IStream& stream) { return onLoad(system, stream); }
    bool save(System& system, OStream& stream) { return onSave(system, stream); }
    // Every other stream's pass: each element's object as an object property; emptied elements go.
    bool streamAll(System& system, Stream& stream);
};

}  // namespace quor::vyne
