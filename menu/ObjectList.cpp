#include "menu/ObjectList.h"

#include "menu/Object.h"

namespace quor::vyne {

ObjectList::~ObjectList() { destroyLinks(); }

void ObjectList::destroyLinks() {
    // Iteratively, so a long list cannot exhaust the stack.
    for (Link* l = mFirst; l;) {
        Link* next = l->next;
        delete l;
        l = next;
    }
    mFirst = mLast = mFocus = nullptr;
}

bool ObjectList::clear(System& system) {
    for (Link* l = mFirst; l; l = l->next)
        if (l->object)
            Object::clear(system, l->object);
    destroyLinks();
    return true;
}

int ObjectList::objectCount() {
    int n = 0;
    for (Link* l = mFirst; l; l = l->next)
        ++n;
    return n;
}

bool ObjectList::setObjectFromHandle(Handle h, Object* object) {
    if (h == 0)
        return false;
    link(h)->object = object;
    return true;
}

bool ObjectList::accepts(Object* object) const {
    return object && (!mValidClass || object->actualClass()->is(mValidClass));
}

bool ObjectList::appendObject(System&, Object* object) {
    if (!accepts(object))
        return false;
    Link* l = new Link{nullptr, mLast, object};
    if (!mFirst) {
        mFirst = mLast = mFocus = l;
        return true;
    }
    mLast->next = l;
    mLast = l;
    return true;
}

bool ObjectList::addObject(System& system, Handle h, Object* object) {
    if (h == 0)
        return appendObject(system, object);
    if (!accepts(object))
        return false;
    Link* before = link(h);
    Link* l = new Link{before, before->previous, object};
    if (before->previous)
        before->previous->next = l;
    else
        mFirst = l;
    before->previous = l;
    return true;
}

void ObjectList::remove(System&, Handle h) {
    if (h == 0)
        return;
    Link* l = link(h);
    if (l->previous)
        l->previous->next = l->next;
    if (l->next)
        l->next->previous = l->previous;
    if (mFirst == l)
        mFirst = l->next;
    if (mLast == l)
        mLast = l->previous;
    if (mFocus == l)
        mFocus = mFirst;
    delete l;
}

bool ObjectList::onLoad(System& system, IStream& stream) {
    if (!List::onLoad(system, stream))
        return false;
    mFocus = mFirst;
    return true;
}

}  // namespace quor::vyne
