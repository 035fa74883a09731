#pragma once
// The one implementation of addRef, release and queryInterface. A class lists the interfaces it
// implements; its objects count plainly (not atomically) from their creator's one reference, the last
// release deletes them (through their class's operator delete, so pooled classes give the block back),
// and queryInterface answers IBase and every listed interface with each interface that one extends,
// without adding a reference. In list order the first interface that has the id gives the view, and
// the first one listed is the object's IBase.
//
//   class ControlMap : public RefCounted<IControlMap> {...};
//   class MemStream : public RefCounted<IMemStream, IAsyncStream> {...};      // IStream through IMemStream
//   class CountedObject : public RefCountedOn<Impl, IObject, IConsoleSaveable> // Impl implements both
//   class Camera : public RefCountedExtends<RotationalBundle, ICameraObject> {...};
//
// A class that answers something more (a part that is no base of it), or less, overrides queryInterface
// and falls back on its base's (RefCountedOn::queryInterface, or RefCountedExtends::queryInterface).
#include "core/IBase.h"

#include <type_traits>

namespace quor::tal2 {

namespace refcount {

// itf as the interface with id iid when that is I or an interface I extends; null otherwise.
template <class I>
IBase* viewOf(I* itf, unsigned int iid) {
    if constexpr (std::is_same_v<I, IBase>) {
        return nullptr;
    } else {
        using Extended = typename I::BaseInterface;
        static_assert(std::is_base_of_v<Extended, I> && !std::is_same_v<Extended, I>,
            "an interface names the interface it extends as BaseInterface");
        if (iid == I::IID)
            return itf;
        return viewOf<Extended>(itf, iid);
    }
}

// The object as interface iid through the first of the interfaces I that has it; null when none has.
template <class... I, class Self>
IBase* find(Self* self, unsigned int iid) {
    IBase* found = nullptr;
    ((found = viewOf<I>(static_cast<I*>(self), iid)) || ...);
    return found;
}

template <class T, class...>
struct FirstOf {
    using type = T;
};

// The interfaces of a RefCounted class, as one base.
template <class... I>
class Implements : public I... {
protected:
    ~Implements() = default;
};

}  // namespace refcount

// Counting and interface answers on top of Impl, an implementation base that derives from every
// interface I (and whose constructors are inherited).
template <class Impl, class... I>
class RefCountedOn : public Impl {
    static_assert(sizeof...(I) > 0, "list the interfaces the object answers");
    static_assert((std::is_base_of_v<I, Impl> && ...), "the implementation base implements every listed interface");

public:
    using Impl::Impl;

    int addRef() override { return ++mRefCount; }
    // The references held now: for an owner's list that must learn whether it alone still holds the object.
    int referenceCount() const { return mRefCount; }
    int release() override {
        const int count = --mRefCount;
        if (count == 0)
            delete this;
        return count;
    }
    IBase* queryInterface(unsigned int iid) override {
        if (iid == IID_IBase)
            return static_cast<typename refcount::FirstOf<I...>::type*>(this);
        return refcount::find<I...>(this, iid);
    }

protected:
    // Virtual: the last release deletes the whole object, through its class's operator delete.
    virtual ~RefCountedOn() = default;

private:
    AutoInit<int, 1> mRefCount;
};

// A class implementing the interfaces I.
template <class... I>
using RefCounted = RefCountedOn<refcount::Implements<I...>, I...>;

// A class that adds the interfaces I to Base, a class already counted: the count stays Base's, the ids of
// I (and what they extend) are answered before Base's answers.
template <class Base, class... I>
class RefCountedExtends : public Base, public I... {
public:
    using Base::Base;

    int addRef() override { return Base::addRef(); }
    int release() override { return Base::release(); }
    IBase* queryInterface(unsigned int iid) override {
        if (iid != IID_IBase)
            if (IBase* found = refcount::find<I...>(this, iid))
                return found;
        return Base::queryInterface(iid);
    }

protected:
    ~RefCountedExtends() override = default;
};

}  // namespace quor::tal2
