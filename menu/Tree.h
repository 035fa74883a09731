#pragma once
// A menu object holding a tree of objects, each remembering which of its children is current. A tree is
// kept in a menu object file of its own; its handles are its tree objects.
#include "menu/Object.h"

namespace quor::vyne {

class TreeObject : public Object {
public:
    TreeObject(TreeObject* parent, TreeObject* previous, TreeObject* next, TreeObject* child)
        : nextSibling(next), previousSibling(previous), child(child), parent(parent) {}
    int memorySize() const override { return static_cast<int>(sizeof(TreeObject)); }
    void kill() override { delete this; }

    TreeObject* nextSibling;
    TreeObject* previousSibling;
    TreeObject* child;  // the current child
    TreeObject* parent;
};

class Tree : public Object {
    VYNE_CLASS(Tree)

public:
    ~Tree() override;
    const char* name() const override { return mName; }
    bool setName(const char* text) override;
    bool isStreamOwner() const override { return true; }
    bool onStream(System& system, Stream& stream) override;
    bool onClear(System& system, Stream& stream) override;
    bool onLoad(System& system, IStream& stream) override;
    bool onSave(System& system, OStream& stream) override;

    // An empty text and 0.
    virtual int copyDescription(System& system, TreeObject* handle, char* buffer, int size);
    virtual TreeObject* createTreeObject(System& system, TreeObject* parent, TreeObject* previous, TreeObject* next,
        TreeObject* child);
    // Neighbours are not unlinked.
    virtual void deleteTreeObject(System& system, TreeObject*& object);

    static TreeObject* nextSibling(TreeObject* h) { return h ? h->nextSibling : nullptr; }
    static TreeObject* previousSibling(TreeObject* h) { return h ? h->previousSibling : nullptr; }
    static TreeObject* child(TreeObject* h) { return h ? h->child : nullptr; }
    static TreeObject* parent(TreeObject* h) { return h ? h->parent : nullptr; }
    static TreeObject* firstSibling(TreeObject* h);
    static TreeObject* lastSibling(TreeObject* h);
    // Makes the object its parent's current child, or the root when it has no parent.
    void setFocus(TreeObject* h);
    TreeObject* root() const { return mRoot; }
    TreeObject*& rootSlot() { return mRoot; }

private:
    bool loadGroup(System& system, IStream& stream, TreeObject*& slot, TreeObject* parent);
    bool loadSibling(System& system, IStream& stream, TreeObject* made);
    bool saveGroup(System& system, OStream& stream, TreeObject* current);
    bool saveOne(System& system, OStream& stream, TreeObject* object);
    bool streamGroup(System& system, Stream& stream, TreeObject* current);
    bool clearGroup(System& system, Stream& stream, TreeObject*& slot);
    bool clearOne(System& system, Stream& stream, TreeObject* object);

    TreeObject* mRoot = nullptr;
    char* mName = nullptr;
};

void registerTreeClasses();

}  // namespace quor::vyne
