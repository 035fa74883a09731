#pragma once
// The interaction state of a part of the node graph and its animated position. Each of the two fields holds
// a value and a flag in one float: v with the flag clear, -(1 + v) with it set.
namespace quor::vyne {

class System;
class Node;
struct Rectangle;

class Mode {
public:
    static constexpr float DISABLED = 0, NORMAL = 1, FOCUS = 2, PRESSED = 3;

    Mode(float state, float position, bool inside) : mState(pack(state, inside)), mPosition(pack(position, false)) {}

    float state() const { return value(mState); }
    bool inside() const { return mState < 0; }
    float position() const { return value(mPosition); }
    bool focused() const { return mPosition < 0; }
    // The state value with the inside flag kept.
    void setState(float state) { mState = pack(state, inside()); }
    void setState(float state, bool inside) { mState = pack(state, inside); }
    void setInside(bool inside) { mState = pack(state(), inside); }
    // The position value with the focused flag kept.
    void setPosition(float position) { mPosition = pack(position, focused()); }
    float storedState() const { return mState; }
    float storedPosition() const { return mPosition; }

    // Refused while the focus lock is held; answers whether the flag changed.
    bool setFocus(System& system, bool focus);
    bool isLockedFocus(System& system) const;
    void set(const Mode& other) { *this = other; }
    float paintDirection(System& system, Node* node) const;

    void update(System& system, Node* owner, Node* node, Rectangle& rectangle, float seconds, bool wantFocus,
        bool enabled);
    // For a Mode whose state its owner dictates: the same events, then the state becomes forcedState.
    void update(System& system, Node* owner, Node* node, Rectangle& rectangle, float seconds, bool wantFocus,
        bool enabled, float forcedState);

private:
    static float pack(float v, bool flag) { return flag ? -(1.0f + v) : v; }
    static float value(float x) { return x < 0 ? -(1.0f + x) : x; }

    void movePosition(float seconds);
    void sendEvent(System& system, Node* node, Rectangle& rectangle, int type);
    // Steps 2 and 3 of a frame; answers false when the Mode was disabled from above.
    bool updateEvents(System& system, Node* node, Rectangle& rectangle, bool wantFocus, bool enabled, bool changeState);

    float mState;
    float mPosition;
};

}  // namespace quor::vyne
