/*
 * Searches, counts and streaming are built as linear walks over firstHandle and nextHandle, with
 * handle 0 as the end. A saved list is its objects in order followed by a null object, which
 * onSave writes and onLoad reads up to. streamAll instead passes the present elements through a
 * stream that may replace or empty them.
 */
#include "menu/List.h"

#include "menu/Object.h"
#include "menu/Stream.h"
#include "menu/System.h"

namespace quor::vyne {

bool List::clear(System& system) {
    for (;;) {
        const Handle first = firstHandle();
        if (first == 0)
            return true;
        Object* object = objectFromHandle(first);
        // The element leaves the list before its object is cleared, so the list does not hold an
        // object already released.
        remove(system, first);
        if (!object)
            return true;
        Object::clear(system, object);
    }
}

List::Handle List::lastHandle() {
    Handle last = 0;
    for (Handle h = firstHandle(); h != 0; h = nextHandle(h))
        last = h;
    return last;
}

List::Handle List::previousHandle(Handle handle) {
    // Handle 0 gives the last element, whose next handle is 0. The first handle, or one not in the
    // list, gives 0.
    for (Handle h = firstHandle(); h != 0; h = nextHandle(h))
        if (nextHandle(h) == handle)
            return h;
    return 0;
}

int List::objectCount() {
    int n = 0;
    // An empty element ends the count, just as it ends onSave.
    for (Handle h = firstHandle(); h != 0 && objectFromHandle(h); h = nextHandle(h))
        ++n;
    return n;
}

int List::objectCountBeforeHandle(Handle handle) {
    if (handle == 0)
        return 0;
    // A handle the walk never meets counts every element.
    int n = 0;
    for (Handle h = firstHandle(); h != 0 && h != handle; h = nextHandle(h))
        ++n;
    return n;
}

int List::objectCountAfterHandle(Handle handle) {
    if (handle == 0)
        return 0;
    int n = 0;
    // The handle itself is not counted: in a list of three full elements the first gives 2 and the
    // last 0.
    for (Handle h = nextHandle(handle); h != 0 && objectFromHandle(h); h = nextHandle(h))
        ++n;
    return n;
}

Object* List::objectFromIndex(int index) { return objectFromHandle(handleFromIndex(index)); }

int List::indexFromHandle(Handle handle) {
    if (handle == 0)
        return -1;
    int i = 0;
    for (Handle h = firstHandle(); h != 0; h = nextHandle(h), ++i)
        if (h == handle)
            return i;
    return -1;
}

List::Handle List::handleFromIndex(int index) {
    if (index < 0)
        return 0;
    Handle h = firstHandle();
    // In a list of three, index 2 takes two steps to the last element, while index 3 runs into 0,
    // which is then the answer.
    for (int i = 0; i < index && h != 0; ++i)
        h = nextHandle(h);
    return h;
}

List::Handle List::handleFromObject(Object* object) {
    // An object held twice is found at its first place; null finds the first empty element.
    for (Handle h = firstHandle(); h != 0; h = nextHandle(h))
        if (objectFromHandle(h) == object)
            return h;
    return 0;
}

RuntimeClass* List::validClass() { return Object::absoluteClass(); }

const char* List::string(System&, Handle handle) {
    Object* object = objectFromHandle(handle);
    if (!object)
        return "<empty>";
    if (const char* name = object->name())
        return name;
    return object->actualClass()->shortName();
}

bool List::onLoad(System& system, IStream& stream) {
    for (;;) {
        Object* object = nullptr;
        // On failure the objects appended so far stay in the list.
        if (!Object::load(system, object, stream))
            return false;
        // A null object after a good load is the end mark.
        if (!object)
            return true;
        // A refused object of a damaged or foreign file is released rather than left to leak.
        if (!appendObject(system, object)) {
            system.printf("Vyne: Error: Loading: class %s is not a kind of %s\r\n", object->actualClass()->name(),
                validClass()->name());
            // Loading then goes on with the next object, so one refusal does not fail the list.
            Object::clear(system, object);
        }
    }
}

bool List::onSave(System& system, OStream& stream) {
    for (Handle h = firstHandle(); h != 0; h = nextHandle(h)) {
        Object* object = objectFromHandle(h);
        // An empty element would be written as the end mark itself, so the saved list ends here.
        if (!object)
            break;
        if (!Object::save(system, object, stream))
            return false;
    }
    // Written for an empty list too, or onLoad would read on into whatever follows.
    Object* end = nullptr;
    return Object::save(system, end, stream);
}

bool List::streamAll(System& system, Stream& stream) {
    Handle h = firstHandle();
    while (h != 0) {
        Object* object = objectFromHandle(h);
        if (!stream.streamObject(system, object, "Object", nullptr))
            return false;
        // Taken before the removal below, after which h may no longer lead anywhere.
        const Handle next = nextHandle(h);
        // The stream works on a local pointer, so a replacement has to be stored back; an element
        // left without an object is then removed.
        if (object != objectFromHandle(h))
            setObjectFromHandle(h, object);
        if (!object)
            remove(system, h);
        h = next;
    }
    return true;
}

}  // namespace quor::vyne
