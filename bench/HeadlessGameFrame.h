#pragma once
// A game's frame on the Direct3D 8 renderer headless (640 x 480, software OpenGL rasterising on the calling thread;
// LP_NUM_THREADS=n in the environment gives it n threads of its own), drawn in the render setup's order by
// tests/support/SceneFrame.h: a flat terrain of 64 x 64, ten 2 x 4 x 2 boxes standing on it, their shadows from a
// slanted sun, and the sky box with two cloud layers. The camera is a player's eye 2 units above the ground, 20 units
// before the boxes, looking level along it (the sky fills the upper half, the clouds lie above the view), or overhead,
// 15 units up looking down at 45 degrees (the ground and the shadows fill the view). A benchmark switches off the part
// it measures; each frame is begun with a clear, ended, and its centre pixel read back, so the software renderer has
// finished it. Nearly all of such a frame's time is the software renderer filling pixels: the parts cost in proportion
// to what they cover.
#include "bench/BenchWorld.h"
// First of the tests' support headers: it names their holder as the test programs' common header does.
#include "bench/HeadlessSky.h"

#include "core/SmartPtr.h"
#include "fx/shadow/client/ShadowManager.h"
#include "geom/api/IGeometry.h"
#include "rend/view/RenderView.h"
#include "world/object/Object.h"

#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/fx/shadow/client/FlatGroundFrame.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/SceneFrame.h"
#include "tests/support/ScopedSlot.h"

#include <functional>
#include <vector>

namespace tarvos::bench {

// A white box drawn as a mesh draws in the frame: its own colour states over the stack's, which it applies first
// (the stack restores lazily); in a shadow's generation it draws with the states the generation set.
class StandingBox : public test::FakeBoxGeometry {
public:
    using FakeBoxGeometry::FakeBoxGeometry;
    void draw(quor::tal2::rend::IRenderView* view, quor::tal2::rend::IRenderContext* context) override {
        if (context)
            return FakeBoxGeometry::draw(view, context);
        quor::tal2::rend::IRenderStates& states = *quor::tal2::rend::renderStates;
        states.push();
        states.setTexture(0, nullptr);
        states.setTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
        states.setTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
        states.setTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
        states.applyStack();
        FakeBoxGeometry::draw(view, context);
        states.pop();
    }
};

class HeadlessGameFrame {
public:
    static constexpr int kCasters = 10;
    enum class Eye { Player, Overhead };

    explicit HeadlessGameFrame(Eye at = Eye::Player) : mEye(at) {
        startWorldWithViews();
        camera->setFieldOfView(1.0f);
        camera->setAspect(float(test::HeadlessRenderer::kHeight) / float(test::HeadlessRenderer::kWidth));
        camera->setNearPlane(1.0f);
        camera->setViewDistance(100.0f);
        using quor::tal2::Vec3;
        const float c = 0.70710678f;
        quor::tal2::Mat4 eye;  // right, up, forward, position
        if (at == Eye::Player)
            eye.set(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(0, 2, -20));
        else
            eye.set(Vec3(1, 0, 0), Vec3(0, c, c), Vec3(0, -c, c), Vec3(0, 15, -15));
        camera->setTransformation(eye);
        if (!headless.started())
            return;
        shadows.init(kCasters);
        shadows.setShadowColor(quor::tal2::Vec4(1, 1, 1, 1));
        for (int i = 0; i < kCasters; ++i) {
            mBoxes.emplace_back(new StandingBox(quor::tal2::Vec3(1, 4, 1)));
            auto* object = new quor::tal2::world::CompositeObject(nullptr);
            object->setComponent(quor::tal2::geom::IID_IGeometry, mBoxes.back()->asBase());
            object->mFlags |= quor::tal2::world::OFIsVisible | quor::tal2::world::OFHasDynamicShadow;
            object->setAbsolutePosition(quor::tal2::Pos3(float(i % 5) * 3 - 6, 0, float(i / 5) * 3));
            mGrid->near.push_back(object);
        }
    }
    ~HeadlessGameFrame() {
        for (quor::tal2::world::IObject* object : mGrid->near)
            object->immediateDestroy();
    }
    HeadlessGameFrame(const HeadlessGameFrame&) = delete;
    HeadlessGameFrame& operator=(const HeadlessGameFrame&) = delete;

    bool started() const { return headless.started(); }

    // One frame with the sky and the shadows as asked, and what the overlay draws over the scene (a tool's); gives
    // the centre pixel's red.
    int frame(bool withSky, bool withShadows, const std::function<void()>& overlay = {}) {
        headless.beginFrame(quor::tal2::rend::Color32(10, 20, 30, 255).deviceValue());
        test::SceneFrame scene;
        scene.camera = camera.get();
        for (quor::tal2::world::IObject* object : mGrid->near)
            scene.objects.push_back(object);
        scene.terrainPass = test::flatTerrainPass(*mTerrain);
        scene.terrain = mTerrain.get();
        scene.sunDirection = quor::tal2::Vec3(0.3f, 0.954f, 0);
        if (withShadows)
            scene.shadows = &shadows;
        if (withSky) {
            mSky.sky.update(0.016f);
            scene.sky = &mSky.sky;
        }
        scene.draw();
        if (overlay)
            overlay();
        headless.endFrame();
        shadows.getApplyCount();
        return headless.pixel(test::HeadlessRenderer::kWidth / 2, test::HeadlessRenderer::kHeight / 2)[0];
    }
    // Whether the last frame shows its parts where the camera sees them: the box ahead in the centre and, from a
    // player's eye, the ground below and the sky (or the clear colour without it) above.
    bool showsItsParts(bool withSky) {
        using test::Pixel;
        const auto at = [this](int x, int y) {
            const Pixel p = headless.pixel(x, y);
            return Pixel{p[0], p[1], p[2], 255};
        };
        const int w = int(test::HeadlessRenderer::kWidth), h = int(test::HeadlessRenderer::kHeight);
        const bool box = test::nearPixel(at(w / 2, h / 2), Pixel{255, 255, 255, 255});
        if (mEye == Eye::Overhead)
            return box;
        const Pixel above = withSky ? Pixel{255, 128, 0, 255} : Pixel{10, 20, 30, 255};
        return box && test::nearPixel(at(w / 2, h / 8), above) &&
               test::nearPixel(at(w / 2, h * 7 / 8), Pixel{200, 100, 50, 255});
    }
    // Moves each box back or forth by more than its shadow's texture allows, so every shadow is made again.
    void nudge(int frame) {
        const float step = frame % 2 ? 0.05f : -0.05f;
        for (quor::tal2::world::IObject* object : mGrid->near) {
            quor::tal2::Pos3 at = object->getAbsolutePosition();
            at.x += step;
            object->setAbsolutePosition(at);
        }
    }

private:
    Eye mEye;

public:
    test::HeadlessRenderer headless;

private:
    HeadlessSky mSky{headless};
    quor::tal2::SmartPtr<test::FakeNearObjectManager> mGrid{new test::FakeNearObjectManager()};
    test::ScopedSlot<quor::tal2::world::IObjectManager*> mGridSlot{quor::tal2::world::objectManager, mGrid.get()};
    quor::tal2::SmartPtr<test::FakeFlatTerrain> mTerrain{new test::FakeFlatTerrain()};
    std::vector<quor::tal2::SmartPtr<StandingBox>> mBoxes;

public:
    quor::tal2::SmartPtr<quor::tal2::rend::RenderView> camera{new quor::tal2::rend::RenderView()};
    quor::tal2::fx::ShadowManager shadows;
};

}  // namespace tarvos::bench
