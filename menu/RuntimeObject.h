#pragma once
// The root of every class that has a class object; allocated through the framework's allocator.
#include "menu/Memory.h"
#include "menu/RuntimeClass.h"

namespace quor::vyne {

class RuntimeObject : public Memory {
public:
    RuntimeObject() = default;
    RuntimeObject(const RuntimeObject&) = delete;
    RuntimeObject& operator=(const RuntimeObject&) = delete;
    virtual ~RuntimeObject() = default;

    static RuntimeClass* absoluteClass();
    virtual RuntimeClass* actualClass() const { return absoluteClass(); }
    virtual int memorySize() const { return static_cast<int>(sizeof(RuntimeObject)); }
    virtual void kill() { delete this; }
    virtual bool onCreate() { return true; }
    virtual bool onDestroy() { return true; }

    // Empties out first; false (out null) for a null class, a failed allocation or a false onCreate.
    static bool create(RuntimeObject*& out, RuntimeClass* runtimeClass);
    static bool destroy(RuntimeObject*& object);

    template <class T>
    static bool create(T*& out, RuntimeClass* runtimeClass) {
        RuntimeObject* made = out;
        const bool ok = create(made, runtimeClass);
        out = static_cast<T*>(made);
        return ok;
    }
    template <class T>
    static bool destroy(T*& object) {
        RuntimeObject* held = object;
        const bool ok = destroy(held);
        object = static_cast<T*>(held);
        return ok;
    }
};

// p as a T when its dynamic class is T or derives from T; null otherwise.
template <class T, class S>
T* classCast(S* p) {
    if (!p)
        return nullptr;
    const RuntimeClass* target = T::absoluteClass();
    for (const RuntimeClass* c = p->actualClass(); c; c = c->parentClass())
        if (c == target)
            return static_cast<T*>(p);
    return nullptr;
}

// Registers the root class and those of this file; the framework's list calls it before any file is read.
void registerRuntimeObjectClasses();

}  // namespace quor::vyne
