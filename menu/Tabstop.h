#pragma once
// Keyboard and pad navigation: a tabstop marks a place in a chain; a manager above a group of them turns
// the direction buttons and Tab into a search over its chain and moves the pointer to the centre found.
// The remembering managers recall, by index among the enabled tabstops, where the pointer was.
#include "menu/Node.h"
#include "menu/PaintData.h"

namespace quor::vyne {

class Data;

class TabstopNode : public Node {
    VYNE_CLASS(TabstopNode)

public:
    virtual bool isEnabled(System& /*system*/) { return true; }
    // Enabled tabstops only; the centre of the rectangle handed with its reference.
    static bool enabledAt(System& system, Node* node, const Rectangle& rectangle, Coordinate2& centre);
};

class VariableTabstopNode : public TabstopNode {
    VYNE_CLASS(VariableTabstopNode)

public:
    bool isEnabled(System& system) override;
    bool onStream(System& system, Stream& stream) override;

    Data* variable = nullptr;
};

class TabstopManagerNode : public Node {
    VYNE_CLASS(TabstopManagerNode)

public:
    bool onButtonPress(System& system, Rectangle& rectangle, Mode& mode, int button, int inputIndex,
        int repeatCount) override;
    virtual void onIndexSet(System& /*system*/, int /*index*/) {}

protected:
    // The centre of the enabled tabstop of that index below, or the pointer position.
    Coordinate2 coordinateOf(System& system, Rectangle& rectangle, Mode& mode, int index);
    // The index of the tabstop under the pointer, else of the last one; -1 for none.
    int indexAtPointer(System& system, Rectangle& rectangle, Mode& mode);
};

class RememberingTabstopManagerNode : public TabstopManagerNode {
    VYNE_CLASS(RememberingTabstopManagerNode)

public:
    bool onGainFocus(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onPreShow(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onPreHide(System& system, Rectangle& rectangle, Mode& mode) override;
    void onIndexSet(System& system, int index) override;

    int rememberedIndex() const { return mIndex; }

private:
    int mIndex = 0;
    bool mShown = false;
};

class ExtendedRememberingTabstopManagerNode : public TabstopManagerNode {
    VYNE_CLASS(ExtendedRememberingTabstopManagerNode)

public:
    bool onGainFocus(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onPreShow(System& system, Rectangle& rectangle, Mode& mode) override;
    bool onPreHide(System& system, Rectangle& rectangle, Mode& mode) override;
    void onIndexSet(System& system, int index) override;
    bool onStream(System& system, Stream& stream) override;

    Data* indexData = nullptr;

private:
    bool mShown = false;
};

void registerTabstopClasses();

}  // namespace quor::vyne
