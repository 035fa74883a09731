#pragma once
// Walks over the node graph. A node hands the iterator each reference it holds (iterateIterator), so an
// iterator that hands itself on at every node visits the whole graph depth first. Iterators live on the
// stack of the call that runs them.
#include "menu/EventData.h"

namespace quor::vyne {

class System;
class Node;
class Mode;
struct Rectangle;

class Iterator {
public:
    using SearchMode = int;
    explicit Iterator(SearchMode searchMode = 0) : mSearchMode(searchMode) {}

    virtual void iterate(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
        iterateNext(system, node, rectangle, mode);
    }
    virtual void iterateNext(System& /*system*/, Node*& /*node*/, Rectangle& /*rectangle*/, Mode& /*mode*/) {}
    virtual void iterateChild(System& system, Node*& node, Rectangle& rectangle, Mode& mode) {
        iterate(system, node, rectangle, mode);
    }

    static bool sendEvent(System& system, Node* node, Rectangle& rectangle, Mode& mode, EventData& event);
    SearchMode searchMode() const { return mSearchMode; }

protected:
    ~Iterator() = default;
    // Hands this iterator to the node's references.
    void descend(System& system, Node* node, Rectangle& rectangle, Mode& mode);

private:
    SearchMode mSearchMode;
};

// Areas in the focus state become pressed; the walk stops below an area that is not focused.
class SelectIterator final : public Iterator {
public:
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
};

class DeselectIterator final : public Iterator {
public:
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
};

// Deepest focused node first; the first that handles the press ends its delivery.
class ButtonPressIterator final : public Iterator {
public:
    ButtonPressIterator(int button, int inputIndex, int repeatCount)
        : mButton(button), mInputIndex(inputIndex), mRepeatCount(repeatCount) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;
    bool handled() const { return mHandled; }

private:
    int mButton;
    int mInputIndex;
    int mRepeatCount;
    bool mHandled = false;
};

class ButtonReleaseIterator final : public Iterator {
public:
    ButtonReleaseIterator(int button, int inputIndex) : mButton(button), mInputIndex(inputIndex) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;

private:
    int mButton;
    int mInputIndex;
};

class UnicodePressIterator final : public Iterator {
public:
    UnicodePressIterator(int character, int inputIndex, int repeatCount)
        : mCharacter(character), mInputIndex(inputIndex), mRepeatCount(repeatCount) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;

private:
    int mCharacter;
    int mInputIndex;
    int mRepeatCount;
};

class UnicodeReleaseIterator final : public Iterator {
public:
    UnicodeReleaseIterator(int character, int inputIndex) : mCharacter(character), mInputIndex(inputIndex) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;

private:
    int mCharacter;
    int mInputIndex;
};

// A mode's event: to the first node and what lies below it, not below another node with a Mode of its own.
class ToModeIterator final : public Iterator {
public:
    explicit ToModeIterator(const EventData& event) : mEvent(event) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;

private:
    EventData mEvent;
    bool mFirst = true;
};

// One event to every node of a subtree.
class EventIterator final : public Iterator {
public:
    EventIterator(SearchMode searchMode, const EventData& event) : Iterator(searchMode), mEvent(event) {}
    void iterateNext(System& system, Node*& node, Rectangle& rectangle, Mode& mode) override;

private:
    EventData mEvent;
};

}  // namespace quor::vyne
