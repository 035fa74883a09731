/*
 * Fills one dynamic vertex block with a ring of points and draws it as a line strip. The
 * constructor makes the block once; draw derives two unit vectors at right angles to the axis,
 * writes the points along them, then draws between a push and a pop of the render states.
 */
#include "rend/debug/CircleRenderer.h"

#include "core/Debug.h"
#include "rend/debug/DebugDraw.h"
#include "rend/states/States.h"

#include <cmath>

namespace quor::tal2::rend {

namespace {

// Slightly less than a full turn: the last point falls a hair short of the first.
constexpr float kTurn = 6.283184f;

}  // namespace

CircleRenderer::CircleRenderer(unsigned int pointCount, bool depthTest)
    : mPointCount(pointCount), mDepthTest(depthTest) {
    if (!renderer) {
        debugError() << "Renderer not initialized";
        return;
    }
    if (pointCount >= 2)
        mBlock = makeDynamicBlock("", kColourVertexFormat, pointCount);
}

CircleRenderer::~CircleRenderer() = default;

void CircleRenderer::draw(const Vec3& axis, const Vec3& centre, float radius, unsigned int colour) {
    if (!mBlock || mBlock->getNumVertices() < mPointCount)
        return;
    Vec3 a = axis;
    a.normalize();
    Vec3 u;
    // Crossing the axis with its own negated, rotated components gives a vector normal to it: (0,
    // 0, 1) is crossed with (0, -1, 0) and gives (1, 0, 0).
    u.cross(a, Vec3(-a.y, -a.z, -a.x));
    u.normalize();
    Vec3 v;
    v.cross(a, u);
    v.normalize();
    if (auto* out = lockVertices<ColourVertex>(mBlock.get())) {
        const Color32 c = Color32::fromArgb(colour);
        for (unsigned int i = 0; i < mPointCount; ++i) {
            // Dividing by the count less one puts the last point at kTurn: five points lie a
            // quarter turn apart. A block exists only from two points up, so the divisor is never
            // 0 here.
            const float theta = kTurn * float(i) / float(mPointCount - 1);
            const Vec3 p = centre + u * (radius * std::cos(theta)) + v * (radius * std::sin(theta));
            out[i] = {p.x, p.y, p.z, c};
        }
        mBlock->unlock(true);
    }
    States::push();
    setColourOnlyStates(mDepthTest);
    States::setDepthFunc(DSFAlways);
    renderer->setVertexBlock(mBlock.get(), 0);
    renderer->drawBlock(BP_LINESTRIP, 0, mPointCount - 1);
    States::pop();
}

}  // namespace quor::tal2::rend
