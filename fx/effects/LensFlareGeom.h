#pragma once
// LensFlareGeom: the geometry of a lens flare object: four vertices per sprite, drawn additively through the
// flare vertex shader, which turns each corner's offset by the vertex's rotation pair in screen space. Only
// the sun's lens flare draws. The occlusion quad is kept and reported, not tested.
#include "core/RefCounted.h"
#include "core/Matrix4.h"
#include "core/SmartPtr.h"
#include "geom/api/IGeometry.h"

#include <cstdint>
#include <vector>

namespace quor::tal2::rend {
class IVertexShader;
}

namespace quor::tal2::world {

class LensFlare;

struct LensFlareVertex {
    // Position, diffuse, then texture sets of two floats: the corner offset, the rotation pair, the
    // texture coordinates.
    static constexpr unsigned int m_format = 0x12441;

    float position[3] = {0.0f, 0.0f, 0.0f};
    std::uint32_t colour;  // the bytes red, green, blue, alpha; not set until the vertices are filled
    float offset[2] = {0.0f, 0.0f};
    float rotation[2] = {0.0f, 0.0f};
    float uv[2] = {0.0f, 0.0f};
};

static_assert(sizeof(LensFlareVertex) == 40);

class LensFlareGeom final : public RefCounted<geom::IGeometry> {
public:
    static constexpr const char* kShaderName = "Shaders/FlareShader";

    explicit LensFlareGeom(LensFlare& lensFlare);

    // Also answers the renderable's id, with itself.
    IBase* queryInterface(unsigned int iid) override;
    // The sun's sprites, one draw per sprite with its entry's texture; nothing while lens flares are off.
    void draw(rend::IRenderView* view, rend::IRenderContext* context) override;
    int getSortMode() override { return 1; }
    // Drawn only outside special passes (no context).
    bool isSupported(rend::IRenderContext* context) const { return context == nullptr; }
    geom::IGeometryTemplate* getTemplate() override { return nullptr; }
    const LocalBoundingBox& getBoundingBox() override;
    float getRadius() override;
    void setTransformation(const Mat4&) override {}
    void overideTransformation(bool) override {}
    void setIntensity(float, float) override {}

    bool initOcclusionQuad() { return true; }
    void setOcclusionQuadVisible(bool visible) { mOcclusionQuadVisible = visible; }
    bool getOcclusionQuadVisible() const { return mOcclusionQuadVisible; }
    void setOcclusionQuadWidthHeight(float width, float height) {
        mOcclusionQuadWidth = width;
        mOcclusionQuadHeight = height;
    }
    float getOcclusionQuadWidth() const { return mOcclusionQuadWidth; }
    float getOcclusionQuadHeight() const { return mOcclusionQuadHeight; }

    // The game's only: fills the four vertices of every sprite for a frame seen through the view and
    // projection matrices: false, and nothing to draw, while the owner stands behind the eye or off the
    // screen. The flares lie on the line from the owner's place on the screen through its centre, the coronas
    // on the owner; each sprite is as large as its size would look at the template's scale distance, and
    // turns its size and colour from the first to the second values, and fades by its fade-angle factor, as
    // the owner moves from the centre to the corner of the screen.
    bool placeSprites(const Mat4& view, const Mat4& projection);
    const std::vector<LensFlareVertex>& getVertices() const { return mVertices; }
    rend::IVertexShader* getVertexShader() const { return mVertexShader.get(); }

private:
    ~LensFlareGeom() override;

    // The game asks the renderer for the flare shader; the server loads none.
    void loadShader();

    struct QuadCorner {
        float values[5] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    };
    QuadCorner mOcclusionQuad[4];
    bool mOcclusionQuadVisible = false;
    float mOcclusionQuadWidth = 30.0f;
    float mOcclusionQuadHeight = 30.0f;
    LocalBoundingBox mBoundingBox;
    bool mBoundingBoxValid = true;
    float mRadius = 0.0f;
    LensFlare& mLensFlare;
    std::vector<LensFlareVertex> mVertices;
    SmartPtr<rend::IVertexShader> mVertexShader;
};

}  // namespace quor::tal2::world
