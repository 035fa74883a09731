/*
 * Holds a tree in which a parent points at one current child and the siblings are linked in both
 * directions around it. The current child may be any one of the chain, so work on a group starts
 * there and goes out both ways. Loading, saving, streaming, clearing and destroying share this
 * shape: recursion goes down to the children, loops run along the siblings. saveGroup and
 * loadGroup must keep to one order of flags and objects. onClear deletes through deleteTreeObject,
 * and the destructor takes what remains.
 */
#include "menu/Tree.h"

#include "menu/IStream.h"
#include "menu/NavigateTree.h"
#include "menu/OStream.h"
#include "menu/RecordNesting.h"

namespace quor::vyne {

VYNE_DEFINE_CLASS(Tree, Object, "quor::vyne::Tree")

// Stored depth first: a presence flag, the object's fields, its current child's group, then its previous and
// its next siblings, nearest first, each with its own child's group; each chain ends with a false flag.

namespace {

// What a clear pass left behind (a tree never cleared), without a System to clear through.
void destroyGroup(TreeObject* current);

void destroyChain(TreeObject* object, bool previous) {
    while (object) {
        // Read before kill, which deletes the object together with its links.
        TreeObject* further = previous ? object->previousSibling : object->nextSibling;
        destroyGroup(object->child);
        object->kill();
        object = further;
    }
}

void destroyGroup(TreeObject* current) {
    if (!current)
        return;
    // Siblings are handled in a loop, so the call depth grows with the nesting and not with the
    // length of a chain.
    destroyChain(current->previousSibling, true);
    destroyChain(current->nextSibling, false);
    destroyGroup(current->child);
    current->kill();
}

bool tooDeep(System& system, const RecordNesting& nesting, const char* treeName) {
    if (!nesting.tooDeep())
        return false;
    // A null name is printed as empty text, because %s needs a string.
    system.printf("Vyne: Error: Tree \"%s\" is nested deeper than %d levels\r\n", treeName ? treeName : "",
        RecordNesting::kLimit);
    return true;
}

}  // namespace

Tree::~Tree() {
    // After a clear that ran to its end, the base deleteTreeObject has left mRoot null and there
    // is nothing to do.
    destroyGroup(mRoot);
    Memory::stringDelete(mName);
}

bool Tree::setName(const char* text) {
    Memory::stringReplace(mName, text);
    return true;
}

TreeObject* Tree::firstSibling(TreeObject* h) {
    while (h && h->previousSibling)
        h = h->previousSibling;
    return h;
}

TreeObject* Tree::lastSibling(TreeObject* h) {
    while (h && h->nextSibling)
        h = h->nextSibling;
    return h;
}

void Tree::setFocus(TreeObject* h) {
    if (!h)
        return;
    // Only the pointer to the current object changes, not the sibling links. h must already be
    // linked into that chain, or the other objects can no longer be reached from the parent.
    if (h->parent)
        h->parent->child = h;
    else
        mRoot = h;
}

int Tree::copyDescription(System&, TreeObject*, char* buffer, int size) {
    // A null buffer or a size of 0 has no room even for the terminator.
    if (buffer && size > 0)
        buffer[0] = 0;
    return 0;
}

TreeObject* Tree::createTreeObject(System&, TreeObject* parent, TreeObject* previous, TreeObject* next,
    TreeObject* child) {
    // Sets the new object's own links only; the caller has to point the neighbour or the slot at
    // it, as loadGroup does.
    return new TreeObject(parent, previous, next, child);
}

void Tree::deleteTreeObject(System&, TreeObject*& object) {
    if (object)
        object->kill();
    object = nullptr;
}

bool Tree::onLoad(System& system, IStream& stream) {
    return Object::onStream(system, stream) && loadGroup(system, stream, mRoot, nullptr);
}

bool Tree::loadSibling(System& system, IStream& stream, TreeObject* made) {
    // A failed creation arrives as null and ends the load. The object's fields come before its
    // children, which get it as their parent.
    return made && made->onLoad(system, stream) && loadGroup(system, stream, made->child, made);
}

bool Tree::loadGroup(System& system, IStream& stream, TreeObject*& slot, TreeObject* parent) {
    RecordNesting nesting(system);
    // Tested before the flag is read, so even an empty group fails when it lies too deep, as in
    // saveGroup.
    if (tooDeep(system, nesting, mName))
        return false;
    bool present = false;
    if (!stream.streamBool(present, "Bool"))
        return false;
    if (!present)
        return true;
    // The slot is filled before the object is loaded, so after a failure the part made so far
    // still hangs from the root and the destructor reaches it. slot should come in null, since an
    // old value is overwritten and not deleted.
    slot = createTreeObject(system, parent, nullptr, nullptr, nullptr);
    TreeObject* current = slot;
    if (!loadSibling(system, stream, current))
        return false;
    // With siblings A, B, C, D and C current, the stream holds C, B, A, false, D, false. Both
    // directions start from current, and near is the object the next one gets linked to.
    for (const bool previous : {true, false}) {
        TreeObject* near = current;
        for (;;) {
            if (!stream.streamBool(present, "Bool"))
                return false;
            if (!present)
                break;
            // Creation sets the new object's link to near, and the assignment after it sets the
            // link back. Both stand before its fields are read.
            TreeObject* made = previous ? createTreeObject(system, parent, nullptr, near, nullptr)
                                        : createTreeObject(system, parent, near, nullptr, nullptr);
            (previous ? near->previousSibling : near->nextSibling) = made;
            if (!loadSibling(system, stream, made))
                return false;
            near = made;
        }
    }
    return true;
}

bool Tree::onSave(System& system, OStream& stream) {
    return Object::onStream(system, stream) && saveGroup(system, stream, mRoot);
}

bool Tree::saveOne(System& system, OStream& stream, TreeObject* object) {
    bool present = true;
    return stream.streamBool(present, "Bool") && object->onSave(system, stream) &&
           saveGroup(system, stream, object->child);
}

bool Tree::saveGroup(System& system, OStream& stream, TreeObject* current) {
    RecordNesting nesting(system);
    if (tooDeep(system, nesting, mName))
        return false;
    bool absent = false;
    // loadGroup reads this single false as an empty group and leaves its slot alone.
    if (!current)
        return stream.streamBool(absent, "Bool");
    if (!saveOne(system, stream, current))
        return false;
    for (TreeObject* p = current->previousSibling; p; p = p->previousSibling)
        if (!saveOne(system, stream, p))
            return false;
    // Ends the previous siblings; without it loadGroup would take the next ones for more of them.
    if (!stream.streamBool(absent, "Bool"))
        return false;
    for (TreeObject* n = current->nextSibling; n; n = n->nextSibling)
        if (!saveOne(system, stream, n))
            return false;
    return stream.streamBool(absent, "Bool");
}

bool Tree::onStream(System& system, Stream& stream) {
    return Object::onStream(system, stream) && streamGroup(system, stream, mRoot);
}

bool Tree::streamGroup(System& system, Stream& stream, TreeObject* current) {
    RecordNesting nesting(system);
    // No flags are streamed in this pass and the links are not changed. An empty group returns
    // before the depth test, so it is not reported.
    if (!current)
        return true;
    if (tooDeep(system, nesting, mName))
        return false;
    auto one = [&](TreeObject* object) {
        return object->onStream(system, stream) && streamGroup(system, stream, object->child);
    };
    if (!one(current))
        return false;
    for (TreeObject* p = current->previousSibling; p; p = p->previousSibling)
        if (!one(p))
            return false;
    for (TreeObject* n = current->nextSibling; n; n = n->nextSibling)
        if (!one(n))
            return false;
    return true;
}

bool Tree::onClear(System& system, Stream& stream) {
    return Object::onStream(system, stream) && clearGroup(system, stream, mRoot);
}

bool Tree::clearOne(System& system, Stream& stream, TreeObject* object) {
    if (!object->onClear(system, stream) || !clearGroup(system, stream, object->child))
        return false;
    // object is a copy of the caller's pointer, so the null set here reaches no link; clearGroup
    // has taken the object out of the chain beforehand.
    deleteTreeObject(system, object);
    return true;
}

bool Tree::clearGroup(System& system, Stream& stream, TreeObject*& slot) {
    TreeObject* current = slot;
    if (!current)
        return true;
    // current is cleared first but deleted last, because both loops find the remaining siblings
    // through its links. With B current among A, B, C, D, the objects are deleted in the order C,
    // D, A, B.
    if (!current->onClear(system, stream) || !clearGroup(system, stream, current->child))
        return false;
    // Each sibling leaves the chain before it is destroyed.
    while (TreeObject* n = current->nextSibling) {
        current->nextSibling = n->nextSibling;
        if (!clearOne(system, stream, n))
            return false;
    }
    while (TreeObject* p = current->previousSibling) {
        current->previousSibling = p->previousSibling;
        if (!clearOne(system, stream, p))
            return false;
    }
    // Passes slot and not the local pointer, so the parent's child or the root becomes null.
    deleteTreeObject(system, slot);
    return true;
}

void registerTreeClasses() {
    Tree::absoluteClass();
    NavigateTree::absoluteClass();
}

}  // namespace quor::vyne
