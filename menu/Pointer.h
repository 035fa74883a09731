#pragma once
// The on-screen pointer: every input of the System passes through it and becomes a queued message; it keeps
// the pointer position in the System and updates and paints an optional graphical node there.
#include "menu/Object.h"

namespace quor::vyne {

class Node;

class Pointer : public Object {
    VYNE_CLASS(Pointer)

public:
    virtual bool onPaint(System& system);
    virtual bool onUpdate(System& system, float seconds);
    virtual bool onMove(System& system, float x, float y);
    virtual bool onButtonPress(System& system, int button, int inputIndex, int repeatCount);
    virtual bool onButtonRelease(System& system, int button, int inputIndex);
    virtual bool onUnicodePress(System& system, int character, int inputIndex, int repeatCount);
    virtual bool onUnicodeRelease(System& system, int character, int inputIndex);

    // With no pointer each answers true.
    static bool paint(System& system, Pointer* pointer);
    static bool update(System& system, Pointer* pointer, float seconds);
    static bool move(System& system, Pointer* pointer, float x, float y);
    static bool buttonPress(System& system, Pointer* pointer, int button, int inputIndex, int repeatCount);
    static bool buttonRelease(System& system, Pointer* pointer, int button, int inputIndex);
    static bool unicodePress(System& system, Pointer* pointer, int character, int inputIndex, int repeatCount);
    static bool unicodeRelease(System& system, Pointer* pointer, int character, int inputIndex);

    // Releases the present node first; destroying the pointer leaves the node alone.
    void setGraphicalNode(System& system, Node* node);
    Node* graphicalNode() const { return mGraphicalNode; }

private:
    float mWidth = 20;
    float mHeight = 20;
    Node* mGraphicalNode = nullptr;
};

void registerPointerClasses();

}  // namespace quor::vyne
