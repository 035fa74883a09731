#pragma once
// The root of everything that lives in a menu: the hooks through which objects are created, cleared,
// streamed, loaded, saved and registered, and the readers and writers of object records.
#include "menu/RuntimeObject.h"

namespace quor::vyne {

class System;
class Stream;
class IStream;
class OStream;

class Object : public RuntimeObject {
    VYNE_CLASS(Object)

public:
    virtual const char* name() const { return nullptr; }
    virtual bool setName(const char* /*text*/) { return false; }
    virtual bool isStreamOwner() const { return false; }
    virtual bool mustHaveName() const { return false; }
    using RuntimeObject::onCreate;
    virtual bool onCreate(System& /*system*/) { return true; }
    virtual bool onClear(System& system, Stream& stream) { return onStream(system, stream); }
    virtual bool onStream(System& /*system*/, Stream& /*stream*/) { return true; }
    virtual bool onLoad(System& system, IStream& stream);
    virtual bool onSave(System& system, OStream& stream);
    virtual bool onRegister(System& system, Stream& stream) { return onStream(system, stream); }

    static bool create(System& system, Object*& out, RuntimeClass* runtimeClass);
    // Releases what the object owns and the object; a named object only loses this reference.
    static void clear(System& system, Object*& object);

    // One object record.
    static bool load(System& system, Object*& object, IStream& stream);
    static bool save(System& system, Object*& object, OStream& stream);
    // A file body (class name and fields) into a new object named path.
    static bool loadNew(System& system, Object*& object, IStream& stream, const char* path);
    // The named object, else the file of that name in either format.
    static bool loadNewStream(System& system, Object*& object, const char* name);
    // The file of a named stream owner.
    static bool saveNewStream(System& system, Object*& object);

    template <class T>
    static bool create(System& system, T*& out, RuntimeClass* runtimeClass) {
        Object* made = out;
        const bool ok = create(system, made, runtimeClass);
        out = static_cast<T*>(made);
        return ok;
    }
};

void registerObjectClasses();

}  // namespace quor::vyne
