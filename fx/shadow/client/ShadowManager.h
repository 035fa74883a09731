#pragma once
// The projected shadows of the moving objects near the camera. A fixed pool of slots is shared from frame to
// frame: each renders its object's shapes in flat black into a small texture through an orthographic view from
// the light, only when the object is new to it, moved or is animated, and projects that texture onto the
// terrain cells under the object.
#include "core/SmartPtr.h"
#include "fx/api/IShadowManager.h"
#include "fx/api/Shadow.h"

#include <memory>
#include <vector>

namespace quor::tal2::rend {
class IRenderStates;
}
namespace quor::tal2::world {
class IObject;
}

namespace quor::tal2::fx {

class ShadowContext;

class ShadowManager final : public IShadowManager {
public:
    ShadowManager();
    ~ShadowManager() override;
    ShadowManager(const ShadowManager&) = delete;
    ShadowManager& operator=(const ShadowManager&) = delete;

    void init(int shadows) override;
    Vec4 getShadowColor() override { return mShadowColor; }
    void setShadowColor(const Vec4& colour) override { mShadowColor = colour; }
    void setLightDirection(const Vec3& direction) override;
    const Vec3& getLightDirection() const { return mLightDirection; }
    void drawVisible(geom::ITerrain* terrain, rend::IRenderView* view) override;
    unsigned int getGenerationCount() override { return static_cast<unsigned int>(mGenerationCount); }
    unsigned int getApplyCount() override;
    void setCullEpsilon(float epsilon) override { mCullEpsilon = epsilon; }
    float getCullEpsilon() override { return mCullEpsilon; }
    void setUseFFPShadowGen(bool) override {}
    bool getUseFFPShadowGen() override { return true; }

    // The slots, in slot order (for the statistics and tests).
    const std::vector<Shadow>& getShadows() const { return mShadows; }

private:
    Shadow* findObjectShadow(unsigned int id);
    Shadow* findFreeShadow();
    // Gives the object its slot (or a free one) and makes the slot active while the object is near the ground.
    void placeObject(world::IObject* object, geom::ITerrain& terrain, bool& freeSlotsLeft, int& dirty);
    void gatherGeometries(world::IObject* object, Shadow& shadow);
    void setupShadow(Shadow& shadow, geom::ITerrain& terrain, rend::IRenderView& view, const Vec3& position);
    void generate(geom::ITerrain& terrain, rend::IRenderView& view);
    // Renders the slot's casters into its texture; false when the slot has nothing to cast onto.
    bool generateShadow(Shadow& shadow, geom::ITerrain& terrain, rend::IRenderView& view);
    void apply(geom::ITerrain& terrain, rend::IRenderView& view);

    std::vector<Shadow> mShadows;
    Vec4 mShadowColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vec3 mLightDirection{0, 0, 0};
    int mFrameCount = 0;
    SmartPtr<ShadowContext> mShadowContext;
    int mGenerationCount = 0;
    int mApplyCount = 0;
    float mCullEpsilon = 0.0f;
};

// Fills the factory slot the render setup makes its shadow manager through.
void installShadowManager();

}  // namespace quor::tal2::fx
