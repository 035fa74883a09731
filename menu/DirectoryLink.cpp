/*
 * Keeps named objects in a tree of directories, each holding a sorted, singly linked list of
 * children. Most operations go down into the children first and then on to the following siblings,
 * so a call on one link also covers those after it. Changes to the lists go through insert and
 * unlink, and the early stop in addDirectory depends on the order insert keeps. NameTree wraps the
 * recursive calls for use from the root, whose missing name adds nothing to a path.
 */
#include <cstring>

#include "menu/NameLink.h"
#include "menu/Object.h"

namespace quor::vyne {

namespace {

// Both the list and the rest of it must succeed; a missing one counts as success.
bool both(NameLink* child, NameLink* next, bool (NameLink::*op)(System&), System& system) {
    // A failure among the children ends the operation before the following siblings are visited.
    const bool first = !child || (child->*op)(system);
    return first && (!next || (next->*op)(system));
}
}  // namespace

DirectoryLink::DirectoryLink(const char* text) : mText(Memory::stringDuplicate(text)) {}

DirectoryLink::~DirectoryLink() {
    Memory::stringDelete(mText);
    delete mChild;
}

bool DirectoryLink::setText(const char* text) {
    // Null is refused and the old name stays.
    if (!text)
        return false;
    Memory::stringDelete(mText);
    mText = Memory::stringDuplicate(text);
    return true;
}

bool DirectoryLink::save(System& system) { return both(mChild, next(), &NameLink::save, system); }
bool DirectoryLink::clearAll(System& system) { return both(mChild, next(), &NameLink::clearAll, system); }
bool DirectoryLink::deleteAll(System& system) { return both(mChild, next(), &NameLink::deleteAll, system); }

bool DirectoryLink::streamAll(System& system, Stream& stream) {
    const bool first = !mChild || mChild->streamAll(system, stream);
    return first && (!next() || next()->streamAll(system, stream));
}

bool DirectoryLink::exists(Object* object) {
    if (!object)
        return false;
    return (mChild && mChild->exists(object)) || NameLink::exists(object);
}

void DirectoryLink::insert(NameLink* link) {
    // Directories first, then objects; each after every link of its kind whose name sorts <= its own.
    NameLink* before = nullptr;
    // With directories a and c followed by object b, a new directory b lands between a and c, and
    // a new object a lands between c and b.
    for (NameLink* l = mChild; l; l = l->next()) {
        if (link->isDirectory() && !l->isDirectory())
            break;
        if (l->isDirectory() == link->isDirectory() && compareNames(l->text(), link->text()) > 0)
            break;
        before = l;
    }
    // No predecessor means the link becomes the new head of the list.
    NameLink* after = before ? before->next() : mChild;
    link->setNext(after);
    if (before)
        before->setNext(link);
    else
        mChild = link;
}

bool DirectoryLink::addObject(System& system, Object* object, const char* path) {
    if (!object || !object->name())
        return false;
    // The directories on the path are made where missing; the last one is then called without a
    // path, so it inserts the object into its own list.
    if (path && *path) {
        NameLink* directory = addDirectory(system, path);
        return directory && directory->addObject(system, object, nullptr);
    }
    // A link the allocator could not make leaves the object out.
    NameLink* link = new ObjectLink(object);
    if (!link)
        return false;
    insert(link);
    return true;
}

NameLink* DirectoryLink::addDirectory(System& system, const char* path) {
    if (!path || !*path)
        return nullptr;
    const char* separator = pathSeparator(path);
    // Takes one step of the path per call: "a/b/c" gives first "a" and rest "b/c". A trailing
    // separator leaves an empty rest, which counts as the end of the path.
    const std::size_t length = separator ? static_cast<std::size_t>(separator - path) : std::strlen(path);
    // 255 characters and the terminator just fill the buffer below; longer names are refused, not
    // cut.
    if (length > 255)
        return nullptr;
    char first[256];
    std::memcpy(first, path, length);
    first[length] = 0;
    const char* rest = separator ? separator + 1 : nullptr;
    for (NameLink* l = mChild; l; l = l->next()) {
        if (compareNames(l->text(), first) == 0) {
            if (!l->isDirectory())
                return nullptr;
            return rest && *rest ? l->addDirectory(system, rest) : l;
        }
        // Directories come first and in ascending order, so an object or a greater name means the
        // directory is not there yet.
        if (!l->isDirectory() || compareNames(l->text(), first) > 0)
            break;
    }
    NameLink* made = new DirectoryLink(first);
    if (!made)
        return nullptr;
    insert(made);
    return rest && *rest ? made->addDirectory(system, rest) : made;
}

// Searches depth first and compares the target by address only, so it is not dereferenced unless
// it is found in the tree. Deleting a directory takes its children with it.
bool DirectoryLink::unlink(System& system, NameLink* target) {
    NameLink* before = nullptr;
    for (NameLink* l = mChild; l; before = l, l = l->next()) {
        if (l == target) {
            (before ? static_cast<void>(before->setNext(l->next())) : static_cast<void>(mChild = l->next()));
            // The list already leads past this link; clearing its next keeps the remaining
            // siblings out of the deletion.
            l->setNext(nullptr);
            delete l;
            return true;
        }
        if (l->isDirectory() && static_cast<DirectoryLink*>(l)->unlink(system, target))
            return true;
    }
    return false;
}

// Takes two walks, one to find the link and one to unlink it. The second looks only below this
// directory, so a link found elsewhere gives false.
bool DirectoryLink::removeObject(System& system, Object* object) {
    NameLink* link = object ? findObjectLinkHierarchical(system, object) : nullptr;
    return link && unlink(system, link);
}

bool DirectoryLink::removeDirectory(System& system, NameLink* directory) {
    return directory && directory != this && unlink(system, directory);
}

Object* DirectoryLink::findObjectHierarchical(System& system, const char* path) {
    if (!path)
        return nullptr;
    Object* hit = nullptr;
    // A directory without a name passes the path on whole; a named one must match the first part
    // and passes on the remainder: "menu/title" reaches the children of "menu" as "title".
    if (!mText) {
        hit = mChild ? mChild->findObjectHierarchical(system, path) : nullptr;
    } else if (const char* separator = pathSeparator(path)) {
        const std::size_t length = static_cast<std::size_t>(separator - path);
        // Comparing the length as well stops a directory "menus" from answering to "menu/".
        if (mChild && std::strlen(mText) == length && std::strncmp(mText, path, length) == 0)
            hit = mChild->findObjectHierarchical(system, separator + 1);
    }
    if (hit)
        return hit;
    // A matching directory that lacks the object does not end the search; the following siblings
    // still get the full path.
    return next() ? next()->findObjectHierarchical(system, path) : nullptr;
}

NameLink* DirectoryLink::findObjectLinkHierarchical(System& system, Object* object) {
    NameLink* hit = mChild ? mChild->findObjectLinkHierarchical(system, object) : nullptr;
    return hit ? hit : NameLink::findObjectLinkHierarchical(system, object);
}

// Looks at direct children only, not inside subdirectories.
NameLink* DirectoryLink::findLink(const char* text) {
    for (NameLink* l = mChild; l; l = l->next())
        if (compareNames(l->text(), text) == 0)
            return l;
    return nullptr;
}

// Answers with the directory that holds the object directly, however deep that is.
NameLink* DirectoryLink::findObjectDirectory(Object* object) {
    for (NameLink* l = mChild; l; l = l->next()) {
        if (!l->isDirectory() && l->object() == object)
            return this;
        if (l->isDirectory())
            if (NameLink* hit = l->findObjectDirectory(object))
                return hit;
    }
    return nullptr;
}

bool DirectoryLink::copyObjectFullName(Object* object, char* buffer, int size) {
    if (mChild && buffer) {
        // The buffer holds the path so far. This directory adds its name and a slash, and if the
        // object is not below, the text is cut back to this length: "a/b/" returns to "a/" before
        // the base class takes its turn.
        const std::size_t end = std::strlen(buffer);
        if ((!mText || (append(buffer, size, mText) && append(buffer, size, "/"))) &&
            mChild->copyObjectFullName(object, buffer, size))
            return true;
        buffer[end] = 0;
    }
    return NameLink::copyObjectFullName(object, buffer, size);
}

bool DirectoryLink::copyPath(NameLink* link, char* buffer, int size) {
    // The link asked for ends the path, so its name gets no slash after it.
    if (link == this)
        return append(buffer, size, mText ? mText : "");
    if (mChild && buffer) {
        const std::size_t end = std::strlen(buffer);
        if ((!mText || (append(buffer, size, mText) && append(buffer, size, "/"))) &&
            mChild->copyPath(link, buffer, size))
            return true;
        buffer[end] = 0;
    }
    return NameLink::copyPath(link, buffer, size);
}

// The whole tree must be cleared successfully before any deletion starts.
bool NameTree::deleteAll(System& system) { return DirectoryLink::clearAll(system) && DirectoryLink::deleteAll(system); }

bool NameTree::copyObjectFullName(Object* object, char* buffer, int size) {
    if (!buffer || size <= 0)
        return false;
    // The directory version appends to what the buffer holds, so it has to start as an empty
    // string. A failed search leaves it empty too.
    buffer[0] = 0;
    if (!object)
        return false;
    if (DirectoryLink::copyObjectFullName(object, buffer, size))
        return true;
    buffer[0] = 0;
    return false;
}

bool NameTree::copyPath(NameLink* link, char* buffer, int size) {
    if (!buffer || size <= 0)
        return false;
    buffer[0] = 0;
    if (!link)
        return false;
    if (DirectoryLink::copyPath(link, buffer, size))
        return true;
    buffer[0] = 0;
    return false;
}

}  // namespace quor::vyne
