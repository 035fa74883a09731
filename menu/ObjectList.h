#pragma once
// The one concrete list: doubly linked elements holding objects of one run-time class (or kinds of it),
// with a focus element. The elements do not own their objects: clear releases them.
#include "menu/List.h"

namespace quor::vyne {

class ObjectList : public List {
public:
    explicit ObjectList(RuntimeClass* validClass) : mValidClass(validClass) {}
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;
    ~ObjectList() override;

    bool clear(System& system) override;
    Handle firstHandle() override { return handle(mFirst); }
    Handle lastHandle() override { return handle(mLast); }
    Handle nextHandle(Handle h) override { return h ? handle(link(h)->next) : 0; }
    Handle previousHandle(Handle h) override { return h ? handle(link(h)->previous) : 0; }
    int objectCount() override;
    Object* objectFromHandle(Handle h) override { return h ? link(h)->object : nullptr; }
    bool setObjectFromHandle(Handle h, Object* object) override;
    RuntimeClass* validClass() override { return mValidClass; }
    bool appendObject(System& system, Object* object) override;
    // Before the given element; with 0 at the end.
    bool addObject(System& system, Handle h, Object* object) override;
    // The focus moves to the first element; the object is not released.
    void remove(System& system, Handle h) override;
    bool onLoad(System& system, IStream& stream) override;

    virtual Handle focusHandle() { return handle(mFocus); }
    virtual void setFocusHandle(Handle h) { mFocus = link(h); }

private:
    struct Link {
        Link* next = nullptr;
        Link* previous = nullptr;
        Object* object = nullptr;
    };
    static Handle handle(Link* l) { return reinterpret_cast<Handle>(l); }
    static Link* link(Handle h) { return reinterpret_cast<Link*>(h); }
    bool accepts(Object* object) const;
    void destroyLinks();

    Link* mFirst = nullptr;
    Link* mLast = nullptr;
    Link* mFocus = nullptr;
    RuntimeClass* mValidClass;
};

}  // namespace quor::vyne
