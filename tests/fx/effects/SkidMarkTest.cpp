// The skid-mark store in both programs: skidMark.enable apart from being active, the class-wide mark count,
// the per-material trigger levels (an index past the table refused and reported), and the drawing settings,
// which reach an attached drawer and without one change and read nothing.
#include "fx/effects/WheelTrackDB.h"
#include "tests/fakes/FakeEffects.h"
#include "tests/fx/EffectTemplateTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/support/RefCount.h"

#include <gtest/gtest.h>

namespace tarvos::test {
namespace {

// Exercises the global skid-mark store through its console commands, first with no drawer and then
// with fake ones attached. The store outlives each test, so the destructor puts back what the
// cases change. Being active depends on both the enable value and an attached drawer, and the
// cases check the two apart.
class SkidMarkTest : public EffectTemplateTest {
protected:
    ~SkidMarkTest() override {
        // Closing comes first, so a drawer attached by a test that stopped early is let go too.
        gWheelTrackDB.close();
        gWheelTrackDB.setEnable(1);
        WheelTrackDB::mNumSkidMarks = 20;
        const Vec4& d = WheelTrackDB::kDefaultTrigLevels;
        for (unsigned int i = 0; i < WheelTrackDB::kMaterials; ++i)
            gWheelTrackDB.setMaterialTrigLevels(i, d.x, d.y, d.z, d.w);
    }
};

TEST_F(SkidMarkTest, EnableReadsItsOwnValueWhileTheStoreStaysInactive) {
    EXPECT_EQ(run("skidMark.enable"), "1");
    run("skidMark.enable 0");
    EXPECT_EQ(run("skidMark.enable"), "0");
    run("SKIDMARK.enable 1");
    EXPECT_EQ(run("skidMark.enable"), "1");
    // Enable reads 1, but no drawer is attached, so the store is not active.
    EXPECT_FALSE(gWheelTrackDB.isActive());

    EXPECT_EQ(run("skidMark.numSkidMarks"), "20");
    // This is above 2147483647, the largest signed 32-bit value, so it comes back intact only if
    // the count is unsigned throughout.
    run("skidMark.numSkidMarks 4000000000");
    EXPECT_EQ(run("skidMark.numSkidMarks"), "4000000000");
    EXPECT_EQ(WheelTrackDB::getNumSkidMarks(), 4000000000u);
}

TEST_F(SkidMarkTest, TriggerLevelsOfOneMaterialChangeAndAnIndexPastTheTableIsRefused) {
    run("skidMark.setMaterialTrigLevels 3 1 2 3 4");
    DebugCapture capture;
    // The table has 32 materials, so 31 is the last valid index and 32 is the first one refused.
    run("skidMark.setMaterialTrigLevels 32 9 9 9 9");
    EXPECT_EQ(capture.errors(),
        (std::vector<std::string>{"skidMark.setMaterialTrigLevels: material 32 is out of range (0 to 31)"}));
    // Checks the whole table, so a refused write that landed on another material would show up as
    // well as a wrong value for material 3.
    for (unsigned int i = 0; i < WheelTrackDB::kMaterials; ++i) {
        const Vec4 expected = i == 3 ? Vec4(1.0f, 2.0f, 3.0f, 4.0f) : WheelTrackDB::kDefaultTrigLevels;
        const Vec4& levels = gWheelTrackDB.getMaterialTrigLevels(i);
        EXPECT_TRUE(
            levels.x == expected.x && levels.y == expected.y && levels.z == expected.z && levels.w == expected.w)
            << i;
    }
}

TEST_F(SkidMarkTest, DrawingSettingsReachOnlyAnAttachedDrawer) {
    const char* lines[] = {"skidMark.setTexture tyre", "skidMark.setBumpTexture bump", "skidMark.patchSize 5",
        "skidMark.numPatches 9", "skidMark.showBump 0", "skidMark.setMaterialSkidMarkExtraWidth 4 0.5"};
    for (const char* line : lines)
        EXPECT_EQ(run(line), "") << line;
    // The lines above returned no message, but their values were dropped: 5 and 9 were set and
    // both read 0.
    EXPECT_EQ(run("skidMark.patchSize"), "0");
    EXPECT_EQ(run("skidMark.numPatches"), "0");
    EXPECT_EQ(run("skidMark.showBump"), "0");

    SmartPtr<FakeSkidMarkDrawer> drawer(new FakeSkidMarkDrawer());
    // Two separate fakes are attached, and the checks below show that the settings arrive at the
    // one passed second.
    SmartPtr<FakeSkidMarkDrawer> component(new FakeSkidMarkDrawer());
    gWheelTrackDB.attach(component.get(), drawer.get());
    EXPECT_TRUE(gWheelTrackDB.isActive());
    // This 2 comes from the drawer itself; the 5 sent before it was attached was not kept for it.
    EXPECT_EQ(run("skidMark.patchSize"), "2");
    for (const char* line : lines)
        run(line);
    EXPECT_EQ(drawer->texture, "tyre");
    EXPECT_EQ(drawer->bumpTexture, "bump");
    EXPECT_EQ(run("skidMark.patchSize"), "5");
    EXPECT_EQ(run("skidMark.numPatches"), "9");
    EXPECT_EQ(run("skidMark.showBump"), "0");
    // The fake records the material index and the width together as floats, so material 4 appears
    // as 4.0.
    EXPECT_EQ(drawer->extraWidth, (std::vector<float>{4.0f, 0.5f}));
    // Switching enable off makes the store inactive even though the drawer is still attached.
    run("skidMark.enable 0");
    EXPECT_FALSE(gWheelTrackDB.isActive());
    gWheelTrackDB.close();
    // A count of 1 means that close gave up the store's reference and only the test's own pointer
    // is left.
    EXPECT_EQ(refCount(drawer.get()), 1);
    EXPECT_EQ(run("skidMark.patchSize"), "0");
}

}  // namespace
}  // namespace tarvos::test
