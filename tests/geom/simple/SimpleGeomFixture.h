/*
 * Gives each test a fresh template and takes geometries from it, so what an instance inherits or
 * leaves out of its script can be checked against known settings. The renderer slot is filled
 * before the constructor body runs, so the template is created and given its grid with the
 * recording renderer already in place.
 */
#pragma once
// Simple geometry tests: a template "ball" of a 4 by 3 grid, geometries made from it, the lines they write,
// and the recording renderer in its slot.
#include "core/SmartPtr.h"
#include "geom/simple/SimpleGeom.h"
#include "geom/simple/SimpleGeomTemplate.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/geom/GeomStreams.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvos::test {

class SimpleGeomFixture : public ::testing::Test {
protected:
    using SimpleGeom = quor::tal2::geom::SimpleGeom;
    using SimpleGeomTemplate = quor::tal2::geom::SimpleGeomTemplate;

    SimpleGeomFixture() {
        using namespace quor::tal2::geom;
        mTemplate.reset(static_cast<SimpleGeomTemplate*>(
            static_cast<ISimpleGeomTemplate*>(SimpleGeomTemplate::create(IID_ISimpleGeomTemplate, nullptr))));
        mTemplate->setName("ball");
        mTemplate->setTesselation(Tesselation(4, 3));
    }

    // Goes through mTemplate, so a test that resets the template has to make its geometries first.
    quor::tal2::SmartPtr<SimpleGeom> make() {
        return quor::tal2::SmartPtr<SimpleGeom>(static_cast<SimpleGeom*>(mTemplate->createGeometry()));
    }
    static std::string script(quor::tal2::world::IConsoleSaveable* saveable) {
        ByteStream text;
        EXPECT_TRUE(saveable->makeScript(text));
        return text.bytes();
    }

    quor::tal2::SmartPtr<FakeRenderer> mRenderer{new FakeRenderer()};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, mRenderer.get()};
    // Declared last and so destroyed first, while the slot and the renderer still exist.
    quor::tal2::SmartPtr<SimpleGeomTemplate> mTemplate;
};

}  // namespace tarvos::test
