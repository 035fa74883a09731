// The crosshair and the direction bar: their first values, the weapon template's look given to the picture
// names every time, the spread from the fire arm's deviation and the two scales, the remembered bar position,
// and the crosshair's publishing that stops at a picture name it cannot make.
#include "game/menu/hud/CrossHair.h"
#include "game/menu/widgets/MenuPublisher.h"
#include "menu/RefData.h"
#include "menu/ValueData.h"
#include "tests/game/menu/hud/HudFixture.h"
#include "tests/support/menu/FailingAllocation.h"

namespace quor::vyne::test {
namespace {

using gw::menu::CrossHair;
using gw::menu::DirectionBar;
using gw::menu::MenuPublisher;
using tal2::world::FireArms;

// Publishing makes the menu entries that value() and text() read. The tests then call the
// crosshair's or bar's setters and look at those entries, or write an entry directly to see
// whether a setter writes it again.
class CrossHairHud : public HudTest {
protected:
    // Makes the template and then an object of it, because the look is read from the template
    // while the spread is read from the object. The result can be null, so callers assert it
    // first.
    FireArms* rifle() {
        world.makeTemplate("FireArms", "rifle",
            {"setCrossHairType CrossHair", "crossHairIcon cross.tga", "scopeIcon scope.tga", "sightIcon sight.tga",
                "sniperSight 1"});
        return world.fireArms("rifle", "rifle_object");
    }

    // Which allocation of a StringData's size makes "ScopeIcon" in a publishing of the crosshair: the one
    // after the sniper sight's and the name links made for it.
    int nthScopeIcon() {
        RecordingSystem counting;
        // The limit of 1000 is far above what one entry needs, so nothing fails here and the
        // allocations are just counted. If the entry took 2, the function would return 3.
        FailingAllocation count(1000, sizeof(StringData));
        // This repeats what the crosshair publishes ahead of "ScopeIcon", on a system of its own
        // so that the tested one stays unpublished. If the crosshair's publishing order changes,
        // this line must follow, or the wrong allocation fails.
        MenuPublisher(counting).data<BoolRefData>("CrossHair", "SniperSight", &sniperSight);
        return count.counted() + 1;
    }

    CrossHair crossHair;
    DirectionBar bar;
    bool sniperSight = false;
};

TEST_F(CrossHairHud, ANewCrossHairIsShownWithItsCentrePointNoScopeAndScalesOfFive) {
    ASSERT_TRUE(publish(crossHair));
    EXPECT_EQ(value("CrossHair/ShowCrossHair"), 1);
    EXPECT_EQ(value("CrossHair/ShowCenterPoint"), 1);
    EXPECT_EQ(value("CrossHair/ScopeIndex"), 0);
    EXPECT_EQ(crossHair.getCrossHairRadius(), 5.0f);
    EXPECT_EQ(crossHair.getCrossHairSize(), 5.0f);
    // No second publish is needed: hide() and show() change the entry that already exists.
    crossHair.hide();
    EXPECT_EQ(value("CrossHair/ShowCrossHair"), 0);
    crossHair.show();
    EXPECT_EQ(value("CrossHair/ShowCrossHair"), 1);
}

TEST_F(CrossHairHud, TheWeaponsLookIsGivenToThePicturesEveryTimeAndTheIconUncompared) {
    ASSERT_TRUE(publish(crossHair));
    FireArms* weapon = rifle();
    ASSERT_NE(weapon, nullptr);
    crossHair.setCrossHairData(weapon->getFireArmsTemplate());
    EXPECT_EQ(value("CrossHair/CrossHairType"), 2);
    EXPECT_EQ(value("CrossHair/SniperSight"), 1);
    const std::pair<const char*, const char*> pictures[] = {{"CrossHair/CrossHairIcon", "cross.tga"},
        {"CrossHair/ScopeIcon", "scope.tga"}, {"CrossHair/SightIcon", "sight.tga"}};
    for (const auto& [path, picture] : pictures) {
        EXPECT_EQ(text(path), picture);
        // Changes the entry without the crosshair knowing. A setter that skipped values equal to
        // its own copy would leave "menu's own" standing after the second setCrossHairData.
        classCast<StringData>(entry(path))->set(system, "menu's own");
    }
    crossHair.setCrossHairData(weapon->getFireArmsTemplate());
    for (const auto& [path, picture] : pictures)
        EXPECT_EQ(text(path), picture) << "given again although the mirror holds it";

    crossHair.setCrossHairIcon("cross.tga");
    EXPECT_EQ(text("CrossHair/CrossHairIcon"), "cross.tga");
    classCast<StringData>(entry("CrossHair/CrossHairIcon"))->set(system, "menu's own");
    crossHair.setCrossHairIcon("cross.tga");
    EXPECT_EQ(text("CrossHair/CrossHairIcon"), "cross.tga");
}

TEST_F(CrossHairHud, TheSpreadIsTheDeviationTimesTheScalesAtTheOwnersNextUpdate) {
    ASSERT_TRUE(publish(crossHair));
    FireArms* weapon = rifle();
    ASSERT_NE(weapon, nullptr);
    weapon->mTotalDeviation = 0.8f;
    crossHair.setSpread(weapon);
    // 0.8 times the first scale of 5 gives 4. Both scales start at 5, so the two entries are equal
    // here.
    EXPECT_FLOAT_EQ(value("CrossHair/Radius"), 4.0f);
    EXPECT_FLOAT_EQ(value("CrossHair/Deviation"), 4.0f);

    // The scale setters only store their value; the entries move when setSpread runs again. Then
    // 0.8 * 2.5 = 2 for the radius and 0.8 * 0.75 = 0.6 for the deviation, which shows which scale
    // feeds which entry.
    crossHair.setCrossHairRadius(2.5f);
    crossHair.setCrossHairSize(0.75f);
    EXPECT_EQ(crossHair.getCrossHairRadius(), 2.5f);
    EXPECT_EQ(crossHair.getCrossHairSize(), 0.75f);
    EXPECT_FLOAT_EQ(value("CrossHair/Radius"), 4.0f) << "until the owner's next update";
    EXPECT_FLOAT_EQ(value("CrossHair/Deviation"), 4.0f);
    crossHair.setSpread(weapon);
    EXPECT_FLOAT_EQ(value("CrossHair/Radius"), 2.0f);
    EXPECT_FLOAT_EQ(value("CrossHair/Deviation"), 0.6f);
}

TEST_F(CrossHairHud, APictureNameThatCannotBeMadeEndsThePublishingSilently) {
    testing::internal::CaptureStderr();
    {
        // The count is taken before the failing allocation is set up, so the two don't disturb
        // each other. The inner block ends the failure before the template and weapon below are
        // made.
        FailingAllocation fail(nthScopeIcon(), sizeof(StringData));
        EXPECT_FALSE(publish(crossHair));
        EXPECT_TRUE(fail.failed());
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "no box";
    // Entries made before the failure stay in place, and none of those after it are made.
    EXPECT_NE(entry("CrossHair/SniperSight"), nullptr);
    for (const char* name : {"ScopeIcon", "SightIcon", "ScopeIndex", "Radius", "Deviation", "ShowCrossHair",
             "CrossHairType", "CrossHairIcon", "ShowCenterPoint"})
        EXPECT_EQ(entry(std::string("CrossHair/") + name), nullptr) << name;
    FireArms* weapon = rifle();
    ASSERT_NE(weapon, nullptr);
    // Most entries don't exist now, so this call must cope without them. The sniper sight still
    // shows because its entry was published before the failure.
    crossHair.setCrossHairData(weapon->getFireArmsTemplate());  // the mirrors alone
    EXPECT_EQ(value("CrossHair/SniperSight"), 1);
}

TEST_F(CrossHairHud, TheDirectionBarRemembersItsPositionButNotTheNormalElevation) {
    ASSERT_TRUE(publish(bar));
    EXPECT_EQ(value("DirectionBar/ShowDirectionBar"), 0);
    // The third number is the normal elevation. setOldDirectionBar copies the first two into the
    // old position, and the 30 is found only under its own name.
    bar.setDirectionBar(10, 20, 30);
    bar.setOldDirectionBar();
    EXPECT_EQ(value("DirectionBar/OldDirectionBarX"), 10);
    EXPECT_EQ(value("DirectionBar/OldDirectionBarY"), 20);
    EXPECT_EQ(value("DirectionBar/DirectionBarYNormal"), 30);
    bar.setDirectionBar(40, 50, 60);
    // A new position leaves the remembered one alone until setOldDirectionBar is called again.
    EXPECT_EQ(value("DirectionBar/OldDirectionBarX"), 10);
    bar.setArtAngle(0.5f, -1.25f);
    EXPECT_EQ(value("DirectionBar/ArtDofAngle"), 0.5f);
    EXPECT_EQ(value("DirectionBar/ArtPosAngle"), -1.25f);
    bar.show();
    EXPECT_EQ(value("DirectionBar/ShowDirectionBar"), 1);
}

}  // namespace
}  // namespace quor::vyne::test
