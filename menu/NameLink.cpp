/*
 * Walks a sorted list of sibling links. The base class does nothing of its own for an operation:
 * it passes the call to the next link and answers false or null at the end of the list. An object
 * link tries its own object first and then falls back on the base to go on, so a call on the first
 * link reaches the whole list.
 */
#include "menu/NameLink.h"

#include <cstring>

#include "menu/ClearStream.h"
#include "menu/Object.h"

namespace quor::vyne {

// Deletes the rest of the list with this link, one destructor calling the next. To remove a single
// link, its next must be set to null first.
NameLink::~NameLink() { delete mNext; }

bool NameLink::save(System& system) { return mNext ? mNext->save(system) : false; }
bool NameLink::exists(Object* object) { return mNext && mNext->exists(object); }
bool NameLink::removeObject(System& system, Object* object) { return mNext && mNext->removeObject(system, object); }

bool NameLink::removeDirectory(System& system, NameLink* directory) {
    return mNext && mNext->removeDirectory(system, directory);
}

bool NameLink::clearAll(System& system) { return mNext ? mNext->clearAll(system) : false; }
bool NameLink::deleteAll(System& system) { return mNext ? mNext->deleteAll(system) : false; }

NameLink* NameLink::findObjectLinkHierarchical(System& system, Object* object) {
    return mNext ? mNext->findObjectLinkHierarchical(system, object) : nullptr;
}

bool NameLink::copyObjectFullName(Object* object, char* buffer, int size) {
    return mNext && mNext->copyObjectFullName(object, buffer, size);
}

bool NameLink::copyPath(NameLink* link, char* buffer, int size) { return mNext && mNext->copyPath(link, buffer, size); }

bool NameLink::streamAll(System& system, Stream& stream) { return mNext ? mNext->streamAll(system, stream) : false; }

// Either slash counts, and the result points at the first one, so it serves as a test and as a
// split point.
const char* NameLink::pathSeparator(const char* text) {
    if (!text)
        return nullptr;
    for (; *text; ++text)
        if (*text == '/' || *text == '\\')
            return text;
    return nullptr;
}

// The buffer must already be terminated. With size 8, "abc" and "defg" fit exactly, 3 + 4 + 1; one
// character more is refused and the buffer stays as it was.
bool NameLink::append(char* buffer, int size, const char* text) {
    if (!buffer || !text)
        return false;
    const int used = static_cast<int>(std::strlen(buffer));
    const int n = static_cast<int>(std::strlen(text));
    if (used + n + 1 > size)
        return false;
    std::memcpy(buffer + used, text, static_cast<std::size_t>(n) + 1);
    return true;
}

int NameLink::compareNames(const char* a, const char* b) { return std::strcmp(a ? a : "", b ? b : ""); }

namespace {
// The rest of a list answers for success where there is no rest.
bool restOr(NameLink* next, bool (NameLink::*op)(System&), System& system) { return !next || (next->*op)(system); }

}  // namespace

// ObjectLink

const char* ObjectLink::text() const { return mObject ? mObject->name() : nullptr; }

// The name lives in the object, so this renames the object and leaves the link's place in the list
// alone.
bool ObjectLink::setText(const char* text) { return text && mObject && mObject->setName(text); }

// A failed save doesn't stop the others: the rest runs before ok is looked at, and the failure is
// still reported.
bool ObjectLink::save(System& system) {
    const bool ok = Object::saveNewStream(system, mObject);
    return restOr(next(), &NameLink::save, system) && ok;
}

bool ObjectLink::exists(Object* object) { return object == mObject || NameLink::exists(object); }

// Unlike save, stops at the first failure and leaves the later links untouched.
bool ObjectLink::clearAll(System& system) {
    ClearStream clear(true);
    if (!clear.streamObject(system, mObject, "Object", nullptr))
        return false;
    return restOr(next(), &NameLink::clearAll, system);
}

bool ObjectLink::deleteAll(System& system) {
    if (!RuntimeObject::destroy(mObject))
        return false;
    return restOr(next(), &NameLink::deleteAll, system);
}

// Handles a bare name only; a path with a separator can't name an object at this level. The search
// relies on the sort order: looking for "b" among "a" and "c", it passes "a" and gives up at "c".
Object* ObjectLink::findObjectHierarchical(System& system, const char* path) {
    if (!path || pathSeparator(path))
        return nullptr;
    const int order = compareNames(text(), path);
    if (order == 0)
        return mObject;
    if (order < 0 && next())
        return next()->findObjectHierarchical(system, path);
    return nullptr;
}

NameLink* ObjectLink::findObjectLinkHierarchical(System& system, Object* object) {
    return object == mObject ? this : NameLink::findObjectLinkHierarchical(system, object);
}

// Adds just the object's own name after what the buffer already holds.
bool ObjectLink::copyObjectFullName(Object* object, char* buffer, int size) {
    if (object == mObject)
        return append(buffer, size, text());
    return NameLink::copyObjectFullName(object, buffer, size);
}

bool ObjectLink::copyPath(NameLink* link, char* buffer, int size) {
    if (link == this)
        return append(buffer, size, text());
    return NameLink::copyPath(link, buffer, size);
}

// Tests next() itself, because the base version would answer false at the end of the list.
bool ObjectLink::streamAll(System& system, Stream& stream) {
    if (!stream.streamObject(system, mObject, "Object", nullptr))
        return false;
    return !next() || next()->streamAll(system, stream);
}

}  // namespace quor::vyne
