// The name tags: fading teammates out to the name-tag distance, enemies spotted by aiming, flag carriers and
// calls pulsing, buddies, the health a medic or an engineer sees, the show-all mode and the update's timing.
#include "game/api/IArmor.h"
#include "game/menu/Nametags.h"
#include "io/file/System.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/game/view/ObjectWorld.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IPlayerControlObject.h"
#include "world/object/ObjectPredicator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarvos::test {
namespace {

using quor::tal2::Vec3;
using quor::tal2::rend::Color32;
using quor::tal2::world::CompositeObject;
using quor::tal2::world::IObject;

// Runs the name tags against fakes: a scene of three players, a fake font that records each line
// with its colour, and a clock the tests set. A test places bodies in front of the camera at
// 0/10/0, calls draw, then reads the text and colour of the single tag. For enemies, Update comes
// in between: it sends a line into the scene, the fake manager answers with the object the test
// chose, and the aim time gathered on that player decides whether the next draw shows him. Draw
// and Update depend on each other, since an Update with no draw since the last one just adds up
// its time.
inline constexpr unsigned int kRockClass = 38952;
using Body = VehicleOf<CompositeObject>;

// The line hit is the test's; the player-control objects are the test's map.
class AimedObjectManager : public FakeObjectManager {
public:
    using FakeObjectManager::FakeObjectManager;
    // Records the line and the flags before it looks at hit, so a miss can be inspected as well.
    // On a miss the out parameters stay as the caller left them; on a hit the object and the point
    // are filled in, and the two unnamed ones are not.
    bool intersectLine(IObject*& hitObject, Vec3& hitPoint, Vec3&, int&, const quor::tal2::Pos3& start, const Vec3& ray,
        quor::tal2::world::ObjectPredicator* predicator) override {
        lineStart = start;
        lineRay = ray;
        askedFlags = predicator ? predicator->getFlags() : 0;
        if (!hit)
            return false;
        hitObject = hit;
        hitPoint = hitAt;
        return true;
    }
    quor::tal2::world::ObjectMap& getPcoMap() override { return pcos; }

    IObject* hit = nullptr;
    Vec3 hitAt{0, 0, 0};
    Vec3 lineStart{0, 0, 0}, lineRay{0, 0, 0};
    unsigned int askedFlags = 0;
    quor::tal2::world::ObjectMap pcos;
};

// Pat, on team 1, is the local player whose view is drawn; Kim is his teammate and Max, on team 2,
// the enemy. Kim and Max are unknown to the player manager until place adds them.
class NametagsTest : public ::testing::Test {
protected:
    NametagsTest() {
        renderer->videoMode.width = 800;
        renderer->videoMode.height = 600;
        players.add(pat);
        players.localHuman = &pat;
        pat.renderView = view.get();
        pat.defaultVehicle = patSoldier;
        pat.vehicle = patSoldier;
    }
    // Runs before the members are destroyed, so the world's objects go while the players, the
    // fakes and the slots still exist.
    ~NametagsTest() override { world.destroy(); }

    // A soldier (or vehicle) of the player's at the distance straight ahead of the camera (at 0/10/0).
    Body* place(TeamPlayer& player, float distance, unsigned int classId = quor::tal2::world::CID_GWSoldierTemplate,
        const std::string& name = "soldier") {
        // Each call makes a new body and moves the player into it. The body from an earlier call
        // stays in the world but is no longer the player's vehicle, which lets a loop place Kim
        // again and again and still get one tag.
        Body* body = world.make<Body>(classId, name);
        body->setAbsoluteTransformation(at(Vec3(0, 10, distance)));
        body->player = &player;
        player.vehicle = body;
        // A soldier is also the player's default vehicle. Any other class leaves the default as it
        // was, so a player put in a jeep keeps the soldier placed before.
        if (classId == quor::tal2::world::CID_GWSoldierTemplate)
            player.defaultVehicle = body;
        // Guards against adding the player twice when a test places him more than once.
        if (!players.getPlayerFromId(player.getId()))
            players.add(player);
        return body;
    }
    static quor::tal2::Mat4 at(const Vec3& place) {
        quor::tal2::Mat4 m = quor::tal2::Mat4::getIdentity();
        m.at(3) = place;
        return m;
    }
    FakeArmor* armour(IObject* object, float hitPoints, float maximum, float critical = 0.0f) {
        auto* made = new FakeArmor(effects, log);
        made->setMaxHitPoints(maximum);
        made->setHitPoints(hitPoints);
        made->setCriticalDamage(critical);
        object->setComponent(quor::tal2::world::IID_IArmor, static_cast<quor::tal2::world::IArmor*>(made));
        // Gives up the reference from new, so the pointer returned does not own the armour.
        made->release();
        return made;
    }
    void draw() {
        // Emptied first, so that tag and tagColour speak of this draw alone.
        font->lines.clear();
        font->lineColours.clear();
        tags.draw(&pat, font.get(), view.get());
    }
    // The text of the one tag drawn (the position left out), and its colour.
    std::optional<std::string> tag() const {
        // No value means no tag or more than one, so a match on the text also proves that nothing
        // else was drawn.
        if (font->lines.size() != 1)
            return std::nullopt;
        // Cuts at the first space, the one after the position: "380,217 [Kim] (75%)" gives "[Kim]
        // (75%)".
        return font->lines[0].substr(font->lines[0].find(' ') + 1);
    }
    Color32 tagColour() const { return font->lineColours.at(0); }

    static double clock() { return sClock; }
    // Static because the clock slot takes a plain function pointer, which cannot reach into a
    // fixture. Its value therefore carries over from one test to the next.
    static inline double sClock = 7.25;

    // Members are built in this order and destroyed in reverse: the log comes before the fakes
    // that take it, the world before patSoldier, and the slots last, so they go before the objects
    // they point to.
    CallLog log;
    quor::tal2::world::DamageEffectMap effects;
    ObjectWorld world;
    FakePlayerManager players;
    TeamPlayer pat{"Pat", 1, 1};
    TeamPlayer kim{"Kim", 2, 1};
    TeamPlayer max{"Max", 3, 2};
    Body* patSoldier = world.make<Body>(quor::tal2::world::CID_GWSoldierTemplate, "soldier");
    quor::tal2::SmartPtr<FakeRenderView> view{new FakeRenderView()};
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    quor::tal2::SmartPtr<FakeFont> font{new FakeFont()};
    quor::tal2::SmartPtr<AimedObjectManager> manager{new AimedObjectManager(log)};
    FakeHud hud{log};
    FakeRootMenu menu{log};
    // Teammates' tags reach 75 units; the aiming line and the enemies' tags reach 300.
    quor::gw::Nametags tags{75.0f, 300.0f};
    ScopedSlot<quor::tal2::world::IPlayerManager*> mPlayersSlot{quor::tal2::world::playerManager, &players};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::world::IObjectManager*> mManagerSlot{quor::tal2::world::objectManager, manager.get()};
    ScopedSlot<quor::gw::IHudManager*> mHudSlot{quor::gw::hudManager, &hud};
    ScopedSlot<quor::gw::GwMenu*> mMenuSlot{quor::gw::gwMenu, &menu};
    ScopedSlot<double (*)()> mClockSlot{quor::tal2::io::exactTime, &clock};
};

TEST_F(NametagsTest, TeammatesFadeOutToTheNameTagDistance) {
    struct Case {
        float distance;
        std::optional<int> alpha;
    } cases[] = {{1.0f, 254}, {37.5f, 180}, {75.0f, 0}, {76.0f, std::nullopt}};
    // The alphas fit 255 times the cosine of a quarter turn spread over 75 units, cut to a whole
    // number: at 37.5 that is 255 * 0.7071 = 180.3, so 180, and at 1 it is 254.9, so 254. At 75
    // the tag is still drawn, with alpha 0; beyond that there is none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        place(kim, c.distance);
        draw();
        ASSERT_EQ(tag().has_value(), c.alpha.has_value());
        if (!c.alpha)
            continue;
        EXPECT_EQ(*tag(), "[Kim]");
        EXPECT_EQ(tagColour(), Color32(255, 40, 40, static_cast<std::uint8_t>(*c.alpha)));
    }
    // Centred over the soldier, 1.5 above him.
    place(kim, 10.0f);
    draw();
    EXPECT_EQ(font->lines, std::vector<std::string>{"380,217 [Kim]"});
    EXPECT_EQ(font->colour, Color32(10, 20, 30, 40)) << "the font's own colour back";
}

TEST_F(NametagsTest, AnEnemyIsTaggedOnlyAfterBeingAimedAt) {
    Body* enemy = place(max, 10.0f);
    draw();
    EXPECT_FALSE(tag()) << "near, but not aimed at";

    manager->hit = enemy;
    manager->hitAt = Vec3(0, 10, 10);
    tags.Update(0.05f);
    EXPECT_FLOAT_EQ(max.nameTagAimTime, 0.05f);
    EXPECT_EQ(manager->askedFlags, quor::tal2::world::OFHasCollision);
    EXPECT_FLOAT_EQ(manager->lineStart.z, 1.0f) << "one unit ahead of the camera";
    EXPECT_FLOAT_EQ(manager->lineRay.z, 300.0f) << "the length of the scope";
    draw();
    ASSERT_EQ(tag(), "[Max]");
    // An enemy fades over the scope's 300 units instead of 75: at 10 the cosine gives 254.6, so
    // 254, where a teammate would have 249.
    EXPECT_EQ(tagColour(), Color32(16, 48, 255, 254));
    EXPECT_FLOAT_EQ(max.nameTagVisibility, 1.0f);
    EXPECT_NEAR(max.nameTagAimTime, 0.1f * 10.0f / 300.0f, 1e-6f) << "held to the threshold";

    // Aimed away: the tag fades over half a second.
    manager->hit = nullptr;
    // A quarter of a second takes visibility from 1 to 0.5, and 254.6 * 0.5 is cut to 127; the
    // second quarter brings it to 0.
    tags.Update(0.25f);
    draw();
    EXPECT_EQ(tagColour().alpha, 127);
    tags.Update(0.25f);
    draw();
    EXPECT_FALSE(tag());
}

TEST_F(NametagsTest, AnUpdateWithoutADrawSinceOnlyGathersTime) {
    Body* enemy = place(max, 10.0f);
    manager->hit = enemy;
    // The first Update tests the aim although nothing has been drawn yet. The two after it just
    // gather 0.05 each.
    tags.Update(0.05f);
    EXPECT_FALSE(tags.getDrawnSinceUpdate());
    tags.Update(0.05f);
    tags.Update(0.05f);
    EXPECT_FLOAT_EQ(tags.getTimeSinceUpdate(), 0.1f);
    EXPECT_FLOAT_EQ(max.nameTagAimTime, 0.05f) << "no aiming test without a draw";
    draw();
    tags.Update(0.05f);
    // The 0.1 gathered plus this call's 0.05; the 0.05 Max had before the draw is not added on
    // top.
    EXPECT_FLOAT_EQ(max.nameTagAimTime, 0.15f) << "the time gathered, at once";
    // A vehicle aimed at gives time to every occupant.
    TeamPlayer driver{"Ed", 4, 2};
    Body* jeep = world.make<Body>(quor::tal2::world::CID_PlayerControlObjectTemplate, "jeep");
    Body* seat = world.make<Body>(kRockClass, "seat");
    world.attach(jeep, seat);
    seat->occupied = true;
    seat->player = &driver;
    jeep->pcos[0] = seat;
    manager->hit = seat;
    // Lets the next Update do its aiming test. The time gathered before was used up by the last
    // one, so Ed gets exactly 0.25.
    draw();
    tags.Update(0.25f);
    EXPECT_FLOAT_EQ(driver.nameTagAimTime, 0.25f);
}

TEST_F(NametagsTest, FlagCarriersShowAtAnyDistanceAndCallsPulse) {
    sClock = 100.0;  // the pulse halfway
    // Beyond both the 75 and the 300 units, and never aimed at: the flag alone brings the tag, at
    // full alpha.
    place(max, 1000.0f);
    max.carriesFlag = true;
    draw();
    ASSERT_EQ(tag(), "[Max]");
    // Midway between the enemy's 16/48/255 and light yellow: red is (16 + 255) / 2 = 135.5, cut to
    // 135.
    EXPECT_EQ(tagColour(), Color32(135, 151, 191, 255)) << "halfway to light yellow";

    max.carriesFlag = false;
    kim.callsForMedic = true;
    place(kim, 10.0f);
    draw();
    EXPECT_EQ(tagColour().red, 255);
    EXPECT_EQ(tagColour().green, 147) << "halfway to white";

    // A buddy on the team is green.
    FakeMapNode map;
    // Kim's id. The buddy's green replaces the team colour, but the fade over distance still
    // applies: 249 at 10 units.
    map.buddies = {2};
    menu.mapNode = &map;
    kim.callsForMedic = false;
    draw();
    EXPECT_EQ(tagColour(), Color32(0, 255, 0, 249));
    sClock = 7.25;
}

TEST_F(NametagsTest, AMedicSeesHisTeammatesHealthAndAnEngineerTheirVehicles) {
    Body* soldier = place(kim, 10.0f);
    armour(soldier, 75.0f, 100.0f);
    hud.selectedKit = 3;
    draw();
    EXPECT_EQ(tag(), "[Kim] (75%)");
    hud.selectedKit = 4;
    draw();
    EXPECT_EQ(tag(), "[Kim]") << "an engineer sees no soldier's health";
    place(max, 10.0f);
    armour(max.vehicle, 10.0f, 100.0f);
    hud.selectedKit = 3;
    // Without a vehicle Kim has no tag, so one drawn here could only be Max's.
    kim.vehicle = nullptr;
    draw();
    EXPECT_EQ(tag(), std::nullopt) << "no health of the enemy, and no tag without aiming";
    players.players.remove(&max);

    struct Case {
        const char* what;
        float hitPoints, maximum, critical;
        bool onRoot;
        // Health counts from the critical damage up: (60 - 20) / (100 - 20) is 50%, and (40 - 20)
        // / 80 is 25%. With the maximum equal to the critical damage the divisor would be 0, so
        // the name stands alone.
        const char* text;
    } cases[] = {{"above the critical damage", 60.0f, 100.0f, 20.0f, false, "[Kim] (50%)"},
        {"maximum at the critical damage", 60.0f, 20.0f, 20.0f, false, "[Kim]"},
        {"the root's armour", 40.0f, 100.0f, 20.0f, true, "[Kim] (25%)"}};
    hud.selectedKit = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Body* jeep = place(kim, 10.0f, quor::tal2::world::CID_PlayerControlObjectTemplate, "jeep");
        if (c.onRoot) {
            // Kim sits in a child of the jeep that has no armour of its own, so the percentage has
            // to come from the root.
            Body* seat = world.make<Body>(kRockClass, "seat");
            world.attach(jeep, seat);
            seat->setRelativeTransformation(at(Vec3(0, 0, 0)));
            kim.vehicle = seat;
        }
        armour(jeep, c.hitPoints, c.maximum, c.critical);
        draw();
        EXPECT_EQ(tag(), c.text);
    }
    // No armour at all, and a medic's soldier without hit points to divide by: the name alone.
    place(kim, 10.0f, quor::tal2::world::CID_PlayerControlObjectTemplate, "jeep");
    draw();
    EXPECT_EQ(tag(), "[Kim]");
    hud.selectedKit = 3;
    armour(place(kim, 10.0f), 0.0f, 0.0f);
    draw();
    EXPECT_EQ(tag(), "[Kim]");
}

TEST_F(NametagsTest, TheShowAllModeTagsEveryVehicleByItsTemplate) {
    Body* jeep = world.make<Body>(quor::tal2::world::CID_PlayerControlObjectTemplate, "jeep");
    // Far past both distances and with no player in it: this mode takes its vehicles from the
    // manager's map and does not fade them.
    jeep->setAbsoluteTransformation(at(Vec3(0, 10, 5000)));
    jeep->team = 2;
    jeep->nameTagOffset = Vec3(0, 2, 0);
    Body* boat = world.make<Body>(quor::tal2::world::CID_PlayerControlObjectTemplate, "boat");
    boat->setAbsoluteTransformation(at(Vec3(0, 10, -20)));  // behind the camera
    manager->pcos = {{1, jeep}, {2, boat}};
    tags.setShowAllVehicleNameTags(true);
    draw();
    ASSERT_EQ(tag(), "[jeep]");
    EXPECT_EQ(tagColour(), Color32(16, 48, 255, 255));
    EXPECT_TRUE(tags.getDrawnSinceUpdate());
    // Nobody's vehicle (team -1) takes the first colour.
    jeep->team = -1;
    draw();
    EXPECT_EQ(tagColour(), Color32(0, 0, 0, 255));
}

TEST_F(NametagsTest, TheDeadTheDisabledAndTheUnseatedHaveNoTag) {
    // The flag sits on this body alone; the next place gives Kim a fresh one, so each case has a
    // single cause for the tag to be absent.
    place(kim, 10.0f)->mFlags |= quor::tal2::world::OFIsDisabled;
    draw();
    EXPECT_FALSE(tag());
    place(kim, 10.0f);
    kim.alive = false;
    draw();
    EXPECT_FALSE(tag());
    kim.alive = true;
    kim.vehicle = nullptr;
    draw();
    EXPECT_FALSE(tag());
    // Without a player manager nothing is drawn, yet the draw counts.
    ScopedSlot<quor::tal2::world::IPlayerManager*> none{quor::tal2::world::playerManager, nullptr};
    tags.Update(0.1f);
    EXPECT_FLOAT_EQ(tags.getTimeSinceUpdate(), 0.0f) << "no update without a player manager";
}

}  // namespace
}  // namespace tarvos::test
