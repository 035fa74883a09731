#include "menu/ClearStream.h"

#include "menu/List.h"
#include "menu/Object.h"

namespace quor::vyne {

bool ClearStream::streamList(System& system, List& list, const char*) { return list.clear(system); }

bool ClearStream::streamObject(System& system, Object*& object, const char*, RuntimeClass*) {
    if (!object)
        return true;
    Object* held = object;
    object = nullptr;
    // Named objects belong to the name directory: recursive clearing empties them, otherwise only the
    // reference goes.
    if (held->name()) {
        if (!mRecursive)
            return true;
        // Only the object asked for is emptied: the named objects it refers to are dropped, so objects
        // that name each other do not clear each other for ever.
        mRecursive = false;
        const bool ok = held->onClear(system, *this);
        mRecursive = true;
        if (!ok)
            return false;
        object = held;
        return true;
    }
    if (!held->onClear(system, *this))
        return false;
    return destroyObject(held);
}

bool ClearStream::destroyObject(Object*& object) { return RuntimeObject::destroy(object); }

}  // namespace quor::vyne
