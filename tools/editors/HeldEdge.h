#pragma once
// A button's or key's presses and releases as a tool sees them. The device gives the edges of its last update,
// but a frame that runs several input samples updates the devices once per sample before the tools look, and
// the later updates start from what the first left: an edge of the first would be gone. So an edge is also a
// change of the held state since the tool's last look.

namespace quor::tal2::tool {

class HeldEdge {
public:
    struct Edges {
        bool pressed = false;
        bool released = false;
    };

    // The device's held state and its own edges now; what went down or up since the last look.
    Edges look(bool down, bool devicePressed, bool deviceReleased) {
        const Edges edges{devicePressed || (down && !mHeld), deviceReleased || (!down && mHeld)};
        mHeld = down;
        return edges;
    }

private:
    bool mHeld = false;
};

}  // namespace quor::tal2::tool
