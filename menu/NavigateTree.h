#pragma once
// A tree with a focus and the moves the navigation actions make on it; its objects carry a description and
// an action, so a menu can show and walk a hierarchy of choices. Every move answers whether it changed
// something.
#include "menu/Tree.h"

namespace quor::vyne {

class Action;
class Data;
class Mode;
struct Rectangle;

class NavigateTreeObject : public TreeObject {
public:
    using TreeObject::TreeObject;
    int memorySize() const override { return static_cast<int>(sizeof(NavigateTreeObject)); }
    void kill() override { delete this; }
    bool onStream(System& system, Stream& stream) override;

    Data* description = nullptr;
    Action* action = nullptr;
};

class NavigateTree : public Tree {
    VYNE_CLASS(NavigateTree)

public:
    bool onLoad(System& system, IStream& stream) override;
    int copyDescription(System& system, TreeObject* handle, char* buffer, int size) override;
    TreeObject* createTreeObject(System& system, TreeObject* parent, TreeObject* previous, TreeObject* next,
        TreeObject* child) override;

    bool moveFocusOut();
    bool moveFocusIn();
    // These move the focus's current child; the focus itself stays.
    bool moveFocusNext();
    bool moveFocusPrevious();
    bool moveFocusFirst();
    bool moveFocusLast();
    bool moveFocusIndex(int n);
    // The focus's action with a Select press.
    bool callFocusAction(System& system, Rectangle& rect, Mode& mode);

    TreeObject* focus() const { return mFocus; }
    void setFocusObject(TreeObject* focus) { mFocus = focus; }

private:
    bool makeCurrent(TreeObject* object, bool evenWhenCurrent);

    TreeObject* mFocus = nullptr;
};

}  // namespace quor::vyne
