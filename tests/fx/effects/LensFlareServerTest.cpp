// The server's lens flares: the template exists and makes plain simple objects, but it is not scripted,
// builds no entries and draws nothing.
#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareTemplate.h"
#include "tests/support/BuildVariant.h"
#include "tests/fx/EffectTemplateTest.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

using LensFlareServerTest = EffectTemplateTest;

TEST_F(LensFlareServerTest, AServersLensFlareTemplateHoldsNoEntries) {
    if (!kServerBuild)
        GTEST_SKIP() << "the game builds lens flare entries";
    run("ObjectTemplate.create LensFlare sun");
    EXPECT_NE(run("ObjectTemplate.setLensFlareCount 2"), "");
    EXPECT_NE(run("lensFlare.enable"), "");
    auto* sun = static_cast<LensFlareTemplate*>(templates().getTemplate("sun"));
    ASSERT_NE(sun, nullptr);
    sun->setLensFlareCount(2);
    sun->initLensFlares();
    EXPECT_EQ(sun->getNumEntries(), 0);
    IObject* object = sun->createObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(static_cast<LensFlare*>(object)->getGeometry(), nullptr);
    EXPECT_TRUE(gLensFlareDB.lensFlares().empty());
    object->release();
}

}  // namespace
}  // namespace tarvos::test
