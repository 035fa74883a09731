// The game's debug drawing of a server's ghosts: each scoped, non-static ghost's priority as text at its
// root object on the screen, for objects within 400 units in front of the camera.
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/game/net/ghosts/GhostLink.h"

#include "rend/api/IRenderView.h"
#include "rend/api/IRenderer.h"

#include <gtest/gtest.h>


namespace tarvos::test {
namespace {

using namespace quor::tal2;

class GhostPriorities : public GhostLink {
protected:
    GhostPriorities() {
        renderer->viewport[2] = 800;
        renderer->viewport[3] = 600;
    }

    SmartPtr<FakeRenderView> view{new FakeRenderView()};
    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    SmartPtr<FakeFont> font{new FakeFont()};
    ScopedSlot<rend::IRenderView*> viewSlot{rend::renderView, view.get()};
    ScopedSlot<rend::IRenderer*> rendererSlot{rend::renderer, renderer.get()};
};

TEST_F(GhostPriorities, OnlyScopedGhostsInFrontAndNearAreDrawnAtTheirObjects) {
    addObjectUnit(513, {0, 10, 100});   // straight ahead
    addObjectUnit(514, {0, 10, -50});   // behind
    addObjectUnit(515, {0, 10, 450});   // too far
    addObjectUnit(516, {0, 10, 200});   // static
    addObjectUnit(517, {0, 10, 300});   // out of scope
    ghost(513);
    ghost(514);
    ghost(515);
    ghost(516, -1.0f);
    server().ghosts().setInScope(*ghost(517), false);
    server().update(1);
    Mat4 camera = view->getTransformation();
    server().renderPriorities(font.get(), camera, 0.5f);
    EXPECT_EQ(font->lines,
        std::vector<std::string>{"400,300 ghost 513 Prio: 10000.000000 PrioBoost: 10000.000000 sent:0"});
}

TEST_F(GhostPriorities, NothingWithoutAFontOrAView) {
    addObjectUnit(513, {0, 10, 100});
    ghost(513);
    Mat4 camera = view->getTransformation();
    server().renderPriorities(nullptr, camera, 0.5f);
    rend::renderView = nullptr;
    server().renderPriorities(font.get(), camera, 0.5f);
    EXPECT_TRUE(font->lines.empty());
}

}  // namespace
}  // namespace tarvos::test
