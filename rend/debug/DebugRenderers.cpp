#include "rend/debug/DebugRenderers.h"

#include "core/ProfilerGraph.h"
#include "rend/api/IDebugRenderers.h"
#include "rend/api/IOverlayTexture.h"
#include "rend/api/IRenderer.h"
#include "rend/debug/CircleRenderer.h"
#include "rend/debug/LineRenderer.h"
#include "rend/debug/OverlayTexture.h"
#include "rend/graph/ProfilerGraphs.h"

#include <new>

namespace quor::tal2::rend {

namespace {

// None while no renderer runs: callers ask again each frame until they get one, and a drawer made without a
// renderer would report so every time.
class DebugRenderers final : public IDebugRenderers {
public:
    ICircleRenderer* createCircleRenderer(int points, bool depthTest) override {
        return renderer ? new (std::nothrow) CircleRenderer(points > 0 ? unsigned(points) : 0u, depthTest) : nullptr;
    }
    ILineRenderer* createLineRenderer(int vertices, bool depthTest) override {
        return renderer ? new (std::nothrow) LineRenderer(vertices, depthTest) : nullptr;
    }
};

DebugRenderers gDrawers;

std::unique_ptr<IOverlayTexture> makeOverlay(ITexture2D* texture, const Vec2& position, const Vec2& size,
    int blendingMode, float blendingAlpha) {
    return std::make_unique<OverlayTexture>(texture, position, size, OverlayTexture::BlendMode(blendingMode),
        blendingAlpha);
}

}  // namespace

void installDebugDrawers(bool on) {
    debugRenderers = on ? &gDrawers : nullptr;
    makeOverlayTexture = on ? &makeOverlay : nullptr;
    setProfilerGraphFactory(on ? &makeProfilerLineGraph : nullptr);
    setProfilerBlockGraphFactory(on ? &makeProfilerBlockGraph : nullptr);
}

}  // namespace quor::tal2::rend
