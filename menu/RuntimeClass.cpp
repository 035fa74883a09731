#include "menu/RuntimeClass.h"

#include <cstring>

namespace quor::vyne {

namespace {
// Read through a function so the head is null before the first class registers, whatever the order of
// the static initialisers that register classes.
RuntimeClass*& listHead() {
    static RuntimeClass* head = nullptr;
    return head;
}
}  // namespace

RuntimeClass::RuntimeClass(const char* name) : mName(name) {
    const char* colon = std::strrchr(name, ':');
    mShortOffset = colon ? static_cast<int>(colon - name) + 1 : 0;
    RuntimeClass* last = nullptr;
    for (RuntimeClass* c = listHead(); c && std::strcmp(c->shortName(), shortName()) <= 0; c = c->mNext)
        last = c;
    if (last) {
        mNext = last->mNext;
        last->mNext = this;
    } else {
        mNext = listHead();
        listHead() = this;
    }
}

bool RuntimeClass::is(const RuntimeClass* other) const {
    for (const RuntimeClass* c = this; c; c = c->parentClass())
        if (!other || c == other)
            return true;
    return false;
}

RuntimeClass* RuntimeClass::firstClass(const RuntimeClass* filter) {
    RuntimeClass* c = listHead();
    while (c && !c->is(filter))
        c = c->mNext;
    return c;
}

RuntimeClass* RuntimeClass::nextClass(const RuntimeClass* filter) const {
    RuntimeClass* c = mNext;
    while (c && !c->is(filter))
        c = c->mNext;
    return c;
}

RuntimeClass* RuntimeClass::findClass(const char* name) {
    if (!name)
        return nullptr;
    for (RuntimeClass* c = listHead(); c; c = c->mNext)
        if (std::strcmp(c->name(), name) == 0)
            return c;
    for (RuntimeClass* c = listHead(); c; c = c->mNext)
        if (std::strcmp(c->shortName(), name) == 0)
            return c;
    return nullptr;
}

}  // namespace quor::vyne
