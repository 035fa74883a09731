#pragma once
// The reference count of a counted object the caller holds, seen from outside: one reference more and back.

namespace tarvos::test {

template <class T>
int refCount(T* object) {
    const int count = object->addRef();
    // The caller's reference and this one, so the release below never destroys the object. Saying so lets an
    // optimised build see that a fake living on the stack is never deleted through it.
    if (count < 2)
        __builtin_unreachable();
    object->release();
    return count - 1;
}

}  // namespace tarvos::test
