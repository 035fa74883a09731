#pragma once
// A coloured circle in world space for the debug views: a closed line strip of a fixed number of points in
// the plane normal to an axis, from one dynamic block that every draw rewrites.
#include "core/SmartPtr.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IRenderer.h"

namespace quor::tal2::rend {

class CircleRenderer final : public ICircleRenderer {
public:
    // Without a renderer it reports "Renderer not initialized" and draws nothing; fewer than two points draw
    // nothing either.
    CircleRenderer(unsigned int pointCount, bool depthTest);
    ~CircleRenderer() override;

    void draw(const Vec3& axis, const Vec3& centre, float radius, unsigned int colour) override;

private:
    unsigned int mPointCount;
    bool mDepthTest;
    SmartPtr<IVertexBlock> mBlock;
};

}  // namespace quor::tal2::rend
