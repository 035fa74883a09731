#pragma once
// The reference count of any counted object, seen from outside: one reference more and back.

namespace tarvos::test {

template <class T>
int refCount(T* object) {
    object->addRef();
    return object->release();
}

}  // namespace tarvos::test
