// Object records and file bodies: how object references and whole menu object files are read and written.
#include <cstring>

#include "menu/ClassIStream.h"
#include "menu/NameLink.h"
#include "menu/Object.h"
#include "menu/RecordNesting.h"
#include "menu/System.h"

namespace quor::vyne {

namespace {
constexpr int kNameCapacity = 256;
constexpr int kClassCapacity = 64;
// Streams opened while others load (a file naming another, or itself, as a field's object): each level takes
// kilobytes of stack, far more than a record, so they have a bound of their own below the records'.
constexpr int kOpenedStreamLimit = 64;
thread_local int tOpenedStreams = 0;

struct OpenedStream {
    OpenedStream() { ++tOpenedStreams; }
    OpenedStream(const OpenedStream&) = delete;
    OpenedStream& operator=(const OpenedStream&) = delete;
    ~OpenedStream() { --tOpenedStreams; }
};

RuntimeClass* objectKind(const char* className) {
    RuntimeClass* c = className[0] ? RuntimeClass::findClass(className) : nullptr;
    return c && c->is(Object::absoluteClass()) ? c : nullptr;
}

Object* createCounted(RuntimeClass* c) {
    RuntimeObject* made = c->create();
    if (made)
        c->increaseClassInstance();
    return static_cast<Object*>(made);
}
}  // namespace

bool Object::save(System& system, Object*& object, OStream& stream) {
    RecordNesting nesting(system);
    if (nesting.tooDeep()) {
        system.printf("Vyne: Error: Writing to ostream \"%s\"\r\n", object ? object->actualClass()->name() : "");
        return false;
    }
    const int start = stream.position();
    std::uint32_t length = 0;
    if (!stream.streamUlong(length, "Ulong"))
        return false;
    if (object) {
        char name[kNameCapacity];
        system.copyObjectFullName(object, name, sizeof name);
        if (!stream.streamStaticString(system, name, "Object name"))
            return false;
        if (name[0] && object->isStreamOwner()) {
            if (!stream.streamStaticString(system, nullptr, "Class name"))
                return false;
        } else {
            const char* className = object->actualClass()->name();
            if (!stream.streamStaticString(system, className, "Class name") || !object->onSave(system, stream)) {
                system.printf("Vyne: Error: Writing to ostream \"%s\"\r\n", className);
                return false;
            }
        }
    } else if (!stream.streamStaticString(system, nullptr, "Object name") ||
               !stream.streamStaticString(system, nullptr, "Class name")) {
        return false;
    }
    const int end = stream.position();
    length = static_cast<std::uint32_t>(end - start);
    if (!stream.setPosition(start) || !stream.streamUlong(length, "Ulong"))
        return false;
    // A body that fills its buffer exactly cannot return to its end: the record is not complete.
    return stream.setPosition(end);
}

bool Object::load(System& system, Object*& object, IStream& stream) {
    clear(system, object);
    RecordNesting nesting(system);
    const int start = stream.position();
    std::uint32_t length = 0;
    char name[kNameCapacity];
    char className[kClassCapacity];
    if (!stream.streamUlong(length, "Ulong") || !stream.streamStaticString(system, name, sizeof name, "Object name") ||
        !stream.streamStaticString(system, className, sizeof className, "Class name"))
        return false;
    const long long header = stream.position() - start;
    const bool pastEnd = stream.endKnown() && static_cast<long long>(length) > header + stream.available();
    if (nesting.tooDeep() || static_cast<long long>(length) < header || pastEnd) {
        system.printf("Vyne: Error: Reading from istream \"%s\"\r\n", className);
        return false;
    }
    const long long recordEnd = start + static_cast<long long>(length);
    if (name[0]) {
        if (Object* known = system.findNamedObject(name)) {
            object = known;
        } else if (className[0]) {
            if (RuntimeClass* c = objectKind(className)) {
                object = createCounted(c);
                if (object) {
                    system.setObjectName(object, name);
                    if (!object->onLoad(system, stream))
                        system.printf("Vyne: Error reading from istream \"%s\"\r\n", className);
                }
            } else {
                system.printf("Vyne: Error: Loading: Unknown class: %s\r\n", className);
            }
            if (stream.position() != recordEnd)
                system.printf("Vyne: Warning: reading differs from saved file \"%s\"\r\n", className);
        } else if (!loadNewStream(system, object, name)) {
            return false;
        }
    } else {
        RuntimeClass* found = className[0] ? RuntimeClass::findClass(className) : nullptr;
        RuntimeClass* c = found && found->is(Object::absoluteClass()) ? found : nullptr;
        if (className[0] && !found)
            system.printf("Vyne: Error: Loading: Unknown class: %s\r\n", className);
        if (c) {
            object = createCounted(c);
            if (object && !object->onLoad(system, stream)) {
                system.printf("Vyne: Error: Reading from istream \"%s\"\r\n", className);
                // Unnamed, it is nobody's but this record's.
                clear(system, object);
                return false;
            }
            if (stream.position() != recordEnd)
                system.printf("Vyne: Warning: Reading differs from saved file \"%s\"\r\n", className);
        }
    }
    const long long left = recordEnd - stream.position();
    // Fields that read past the record's end cannot be realigned backwards: the file is damaged.
    if (left < 0 && stream.endKnown()) {
        system.printf("Vyne: Error: Reading from istream \"%s\"\r\n", className);
        // An unnamed object read past its record goes with it; a named one stays its directory's.
        clear(system, object);
        return false;
    }
    if (left > 0)
        stream.skip(static_cast<int>(left));
    return true;
}

bool Object::loadNew(System& system, Object*& object, IStream& stream, const char* path) {
    char className[kClassCapacity];
    if (!stream.streamStaticString(system, className, sizeof className, "Class name")) {
        system.printf("Vyne: Error: Reading from istream \"%s\"\r\n", path);
        return false;
    }
    RuntimeClass* c = RuntimeClass::findClass(className);
    if (!c) {
        system.printf("Vyne: Error: Class '%s' not found\r\n", className);
        return false;
    }
    if (!c->is(Object::absoluteClass())) {
        system.printf("Vyne: Error: Loading class '%s' need to be inherited from object\r\n", className);
        return false;
    }
    system.printf("Vyne: Loading: %s\r\n", path);
    object = createCounted(c);
    if (!object)
        return false;
    system.setObjectName(object, path);
    if (object->onLoad(system, stream))
        return true;
    system.printf("Vyne: Error: Reading from istream \"%s\"(%s)\r\n", className, path);
    return false;
}

bool Object::loadNewStream(System& system, Object*& object, const char* name) {
    if (!name)
        return false;
    clear(system, object);
    if (Object* known = system.findNamedObject(name)) {
        object = known;
        return true;
    }
    if (tOpenedStreams >= kOpenedStreamLimit) {
        system.printf("Vyne: Error: \"%s\" is opened inside %d streams that are loading\r\n", name, kOpenedStreamLimit);
        return false;
    }
    const OpenedStream opening;
    IStream* opened = system.createObjectIStream(name);
    if (!opened) {
        system.printf("Vyne: Error: Unable to open istream \"%s\"\r\n", name);
        return false;
    }
    {
        ClassIStream file(opened);
        if (file.streamStart(system))
            return loadNew(system, object, file, name);
    }
    system.printf("Vyne: Info: Trying old format \"%s\"\r\n", name);
    IStream* plain = system.createObjectIStream(name);
    if (!plain) {
        system.printf("Vyne: Error: Unable to open istream \"%s\"\r\n", name);
        return false;
    }
    const bool ok = loadNew(system, object, *plain, name);
    system.deleteIStream(plain);
    return ok;
}

bool Object::saveNewStream(System& system, Object*& object) {
    if (!object || !object->isStreamOwner() || !object->name())
        return true;
    char name[kNameCapacity];
    system.copyObjectFullName(object, name, sizeof name);
    OStream* target = system.createOStream(name);
    if (!target) {
        system.printf("Vyne: Error: Creating ostream \"%s\"\r\n", name);
        return false;
    }
    ClassOStream file(target);
    if (file.streamStaticString(system, object->actualClass()->name(), "Class name") && object->onSave(system, file) &&
        file.streamFinished(system))
        return true;
    system.printf("Vyne: Error: Writing to stream \"%s\"\r\n", name);
    return false;
}

}  // namespace quor::vyne
