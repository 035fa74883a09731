#pragma once
// The renderer's debug drawers, as far as the world's and the game's debug drawings use them: circle and
// line drawers made once by their users and kept.
#include "core/Vector.h"

namespace quor::tal2::rend {

class ICircleRenderer {
public:
    virtual ~ICircleRenderer() = default;

    // A circle around the centre in the plane normal to the axis (normalised first), as a line strip;
    // the colour is 0xAARRGGBB.
    virtual void draw(const Vec3& axis, const Vec3& centre, float radius, unsigned int colour) = 0;
};

class ILineRenderer {
public:
    virtual ~ILineRenderer() = default;

    // One line between the two positions; the colour is 0xAARRGGBB.
    virtual void draw(const Pos3& from, const Pos3& to, unsigned int colour) = 0;
};

class IDebugRenderers {
public:
    // A circle drawer of that many segments that the caller deletes; it reports "Renderer not
    // initialized" and draws nothing while no renderer runs.
    virtual ICircleRenderer* createCircleRenderer(int segments, bool flag) = 0;
    // A line drawer for up to that many lines per frame that the caller deletes.
    virtual ILineRenderer* createLineRenderer(int maxLines, bool flag) = 0;

protected:
    ~IDebugRenderers() = default;
};

// Null in a program that draws nothing.
extern IDebugRenderers* debugRenderers;

}  // namespace quor::tal2::rend
