#pragma once
// The object conventions every engine and game object follows: reference counting through addRef
// and release (the last release destroys the object), and queryInterface for numeric interface ids.
// An object starts with one reference, which belongs to its creator; queryInterface adds none.
// Classes get all three from RefCounted (core/RefCounted.h); SmartPtr and SmartItf hold references.

namespace quor::tal2 {

inline constexpr unsigned int IID_IBase = 1;

class IBase {
public:
    // Every interface names its id (IID) and, when it extends another interface, that one
    // (BaseInterface), so RefCounted can answer the ids of an interface and of all it extends.
    static constexpr unsigned int IID = IID_IBase;
    using BaseInterface = IBase;

    virtual int addRef() = 0;
    // Returns the new count; at zero the object has destroyed itself.
    virtual int release() = 0;
    // The object seen as interface iid, or null; adds no reference.
    virtual IBase* queryInterface(unsigned int iid) = 0;

protected:
    ~IBase() = default;  // objects are destroyed by their last release, never deleted from outside
};

// A counter that starts at Init: the reference-count member of engine objects (AutoInit<int, 1>).
template <class T, T Init>
class AutoInit {
public:
    AutoInit() : mValue(Init) {}
    T operator++() { return ++mValue; }
    T operator--() { return --mValue; }
    operator T() const { return mValue; }

private:
    T mValue;
};

// Releases p when it is not null and sets it to null.
template <class T>
void safeRelease(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

}  // namespace quor::tal2
