#pragma once
// The renderer's debug drawers, as far as the world's and the game's debug drawings use them: circle and
// line drawers made once by their users and kept.
#include "core/Vector.h"

#include <vector>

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
    // A connected polyline through the points in order, as many as the drawer holds.
    virtual void draw(const std::vector<Vec3>& points, unsigned int colour) = 0;
};

class IDebugRenderers {
public:
    // A circle drawer of that many points that the caller deletes; null while no renderer runs. flag: depth
    // tested.
    virtual ICircleRenderer* createCircleRenderer(int segments, bool flag) = 0;
    // A line drawer of a block of that many vertices that the caller deletes; null while no renderer runs.
    virtual ILineRenderer* createLineRenderer(int maxLines, bool flag) = 0;

protected:
    ~IDebugRenderers() = default;
};

// Null in a program that draws nothing.
extern IDebugRenderers* debugRenderers;

}  // namespace quor::tal2::rend
