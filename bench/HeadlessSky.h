#pragma once
// The sky box and two cloud layers drifting on the headless renderer, as the benchmarks of its frames draw them:
// textured squares (an orange box, blue half-translucent clouds) served through the mesh slots for as long as it
// lives. On a renderer that did not start nothing is made.
#include "core/SmartPtr.h"
#include "fx/sky/client/CloudLayer.h"
#include "fx/sky/client/Sky.h"
#include "rend/api/Color32.h"
#include "rend/api/ITexture2D.h"

// The tests' support names the holder as the test programs' common header does.
namespace tarvos::test {
using quor::tal2::SmartPtr;
}

#include "tests/fakes/FakeGeometry.h"
#include "tests/fx/sky/client/SkySquares.h"
#include "tests/rend/SolidTexture.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ScopedSlot.h"

namespace tarvos::bench {

class HeadlessSky {
public:
    explicit HeadlessSky(test::HeadlessRenderer& headless) : mMeshes(new test::SquareLibrary(headless)) {
        if (!headless.started())
            return;
        mBoxTexture = test::solidTexture(headless, quor::tal2::rend::Color32(255, 128, 0, 255));
        mCloudTexture = test::solidTexture(headless, quor::tal2::rend::Color32(0, 64, 255, 128));
        mMeshes->names = {"SkyBox", "Cloud"};
        mMeshes->boxTexture = mBoxTexture;
        mMeshes->cloudTexture = mCloudTexture;
        sky.initSky();
        sky.addCloud();
        sky.addCloud();
        sky.currentCloud()->setSpeed(0.01f, 0.02f);
    }
    HeadlessSky(const HeadlessSky&) = delete;
    HeadlessSky& operator=(const HeadlessSky&) = delete;

private:
    quor::tal2::SmartPtr<quor::tal2::rend::ITexture2D> mBoxTexture, mCloudTexture;
    quor::tal2::SmartPtr<test::SquareLibrary> mMeshes;
    quor::tal2::SmartPtr<test::FakeStandardMeshRenderer> mMeshRenderer{new test::FakeStandardMeshRenderer()};
    test::ScopedSlot<quor::tal2::geom::IGeometryTemplateManager*> mMeshSlot{quor::tal2::geom::geometryTemplateManager,
        mMeshes};
    test::ScopedSlot<quor::tal2::geom::IStandardMeshRenderer*> mMeshRendererSlot{quor::tal2::geom::standardMeshRenderer,
        mMeshRenderer};

public:
    quor::tal2::fx::Sky sky;
};

}  // namespace tarvos::bench
