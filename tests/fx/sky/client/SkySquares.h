#pragma once
// Sky meshes for the emulated device: horizontal squares that show one texture each, as meshes of one material
// would. "SkyBox" is a square 100 above the camera that places itself by its transformation; "Cloud" a square
// of 200 at the layer's height, drawn with the world matrix its layer set (which spreads it 20 times).
#include "tests/rend/SolidTexture.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/HeadlessRenderer.h"

#include "rend/api/ITexture2D.h"
#include "rend/api/VertexFormat.h"
#include "rend/states/States.h"

#include <cstring>
#include <string>

namespace tarvos::test {

using quor::tal2::rend::Color32;

struct WorldVertex {
    float x, y, z;
    Color32 diffuse;
    float u, v;
};
static_assert(sizeof(WorldVertex) == 24);

// A horizontal square at height y showing its texture.
class TexturedSquare : public FakeGeometry {
public:
    TexturedSquare(HeadlessRenderer& headless, quor::tal2::rend::ITexture* texture, float y, float half,
        bool placesItself)
        : mHeadless(headless), mTexture(texture), mY(y), mHalf(half), mPlacesItself(placesItself) {}
    void draw(quor::tal2::rend::IRenderView* view, quor::tal2::rend::IRenderContext* context) override {
        FakeGeometry::draw(view, context);
        quor::tal2::rend::IRenderStates& states = *quor::tal2::rend::renderStates;
        states.push();
        if (mPlacesItself)
            quor::tal2::rend::States::setWorldMatrix(transformation);
        states.setRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
        states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        states.setTextureStageState(0, D3DTSS_MINFILTER, D3DTEXF_POINT);
        states.setTextureStageState(0, D3DTSS_MAGFILTER, D3DTEXF_POINT);
        states.setTextureStageState(0, D3DTSS_MIPFILTER, D3DTEXF_NONE);
        states.setTexture(0, mTexture);
        const Color32 white(255, 255, 255, 255);
        const WorldVertex fan[4] = {{-mHalf, mY, -mHalf, white, 0, 0}, {mHalf, mY, -mHalf, white, 1, 0},
            {mHalf, mY, mHalf, white, 1, 1}, {-mHalf, mY, mHalf, white, 0, 1}};
        mHeadless.renderer().draw(quor::tal2::rend::BP_TRIANGLEFAN, 2,
            quor::tal2::rend::VF_POSITION | quor::tal2::rend::VF_DIFFUSE | quor::tal2::rend::VF_TEX0_2D, fan);
        states.pop();
    }

private:
    HeadlessRenderer& mHeadless;
    quor::tal2::rend::ITexture* mTexture;
    float mY, mHalf;
    bool mPlacesItself;
};

class SquareLibrary : public FakeGeometryLibrary {
public:
    explicit SquareLibrary(HeadlessRenderer& headless) : mHeadless(headless) {}
    IGeometryTemplate* getTemplate(const std::string& name) override {
        mAsked = name;
        return FakeGeometryLibrary::getTemplate(name);
    }
    quor::tal2::geom::IGeometry* createGeometry() override {
        const bool box = mAsked == "SkyBox";
        auto* made = new TexturedSquare(mHeadless, box ? boxTexture : cloudTexture, box ? 100.0f : 0.0f,
            box ? 1000.0f : 100.0f, box);
        return quor::tal2::addRefed(this->made.emplace_back(made).get()).detach();
    }
    quor::tal2::rend::ITexture* boxTexture = nullptr;
    quor::tal2::rend::ITexture* cloudTexture = nullptr;

private:
    HeadlessRenderer& mHeadless;
    std::string mAsked;
};

// A camera at the origin looking straight up: right x, up -z, forward y.
inline quor::tal2::Mat4 lookingStraightUp() {
    quor::tal2::Mat4 camera;
    camera.set(quor::tal2::Vec3(1, 0, 0), quor::tal2::Vec3(0, 0, -1), quor::tal2::Vec3(0, 1, 0),
        quor::tal2::Vec3(0, 0, 0));
    return camera;
}

}  // namespace tarvos::test
