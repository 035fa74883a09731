// The map's paint on the recording system: which icons reach the pipe, in which colours and layer order.
#include "menu/EffectPipe.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/game/menu/hud/MapNodeFixture.h"
#include "world/api/IPlayerControlObject.h"

#include <gtest/gtest.h>

namespace quor::vyne::test {
namespace {

// Paints the map node into a recording system and compares the pictures, their order and their
// colours. The world holds one jeep with a gunner's seat, made in the constructor with full hit
// points, and the tests vary who sits in it, which team has it and what kind of game runs. Checks
// on quadOf or system.painted see the latest paint only, so each change needs a new paint() or
// count() before it shows.
class MapPaintTest : public MapNodeTest {
protected:
    MapPaintTest() {
        // The gunner comes first because the jeep's template names it. The ids 0 and 1 match the
        // indices the tests use with getPcos(): 0 for the jeep itself, 1 for the gunner's seat.
        vehicleTemplate("jeep_gunner", {"setPcoId 1"});
        vehicleTemplate("jeep", {"setPcoId 0", "setMinimapIcon Minimap/jeep.tga", "addTemplate jeep_gunner"});
        jeep = world.object("jeep", "jeep1");
        armor->values["setMaxHitPoints"] = armor->values["setHitPoints"] = 100.0f;
        if (jeep)
            jeep->setComponent(tal2::world::IID_IArmor, armor.get());
        node->update(0.0f);
    }
    // The armor and effects are members of this class and are destroyed before the base fixture's
    // world, so the jeep must drop its armor here or be left with a dangling pointer.
    ~MapPaintTest() override {
        if (jeep)
            jeep->setComponent(tal2::world::IID_IArmor, nullptr);
    }
    // Needs a jeep that was created; there is no null check before the call.
    tal2::world::IPlayerControlObject* control() {
        return static_cast<tal2::world::IPlayerControlObject*>(
            jeep->queryInterface(tal2::world::IID_IPlayerControlObject));
    }
    // One paint over the node's own square; the names of the pictures painted, in order.
    std::vector<std::string> paint() {
        system.painted.clear();
        Rectangle rectangle;
        rectangle.position = {node->position().x, node->position().y};
        rectangle.size = {node->size().x, node->size().y};
        Mode mode{Mode::NORMAL, Mode::NORMAL, false};
        EffectPipe pipe;
        node->onPaint(system, mode, rectangle, nullptr, pipe);
        std::vector<std::string> names;
        for (const PaintedQuad& quad : system.painted)
            names.push_back(quad.picture && quad.handle ? system.pictureName(quad.handle) : "?");
        return names;
    }
    int count(const std::string& name) {
        const std::vector<std::string> names = paint();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    const PaintedQuad* quadOf(const std::string& name) {
        for (const PaintedQuad& quad : system.painted)
            if (quad.picture && quad.handle && name == system.pictureName(quad.handle))
                return &quad;
        return nullptr;
    }
    // The ASSERT leaves only this helper, so the calling test goes on after a missing quad. Only
    // the first vertex is compared.
    static void expectColour(const PaintedQuad* quad, Color c) {
        ASSERT_NE(quad, nullptr);
        EXPECT_NEAR(quad->data.vertices[0].color.red, c.red, 1e-6f);
        EXPECT_NEAR(quad->data.vertices[0].color.green, c.green, 1e-6f);
        EXPECT_NEAR(quad->data.vertices[0].color.blue, c.blue, 1e-6f);
        EXPECT_NEAR(quad->data.vertices[0].color.alpha, c.alpha, 1e-6f);
    }

    static constexpr const char* kSoldier = "Minimap/minimap_icon_soldier_16x16.tga";
    static constexpr const char* kJeep = "Minimap/jeep.tga";
    static constexpr const char* kRing = "Minimap/minimap_icon_ring_32x32.tga";
    static constexpr const char* kBar = "Minimap/Icon_mapbar_small.tga";
    tal2::world::DamageEffectMap effects;
    // Built from effects, so it must stay declared after it.
    tal2::SmartPtr<tarvos::test::FakeArmor> armor{new tarvos::test::FakeArmor(effects, log)};
    tal2::world::IObject* jeep = nullptr;
};

TEST_F(MapPaintTest, WithoutALocalPlayerNothingIsPainted) {
    root.localPlayer = nullptr;
    EXPECT_TRUE(paint().empty());
}

TEST_F(MapPaintTest, LayersGoVehiclesMatesLocalPlayerRingBeforeThemAndTheBarLast) {
    node->setPicture("level_map.tga");
    const std::vector<std::string> names = paint();
    // Nine quads of the level picture and five icons make 14. The size must be certain before the
    // indexing and begin() + 9 below.
    ASSERT_EQ(names.size(), 9u + 5u);
    for (int tile = 0; tile < 9; ++tile)
        EXPECT_EQ(names[static_cast<std::size_t>(tile)], "level_map.tga");
    EXPECT_EQ(std::vector<std::string>(names.begin() + 9, names.end()),
        (std::vector<std::string>{kRing, kJeep, kSoldier, kSoldier, kBar}))
        << "ring (1), the empty jeep (2), Kim (3), Pat (11), the frame; Lee is an enemy";
    expectColour(quadOf(kJeep), {0.574219f, 0.574219f, 0.574219f, 0.9f});
}

TEST_F(MapPaintTest, AMateInAVehicleShowsAsTheVehicleInHisColourOrTheBuddyColour) {
    // Kim takes the gunner's seat, not the jeep's own. The jeep's icon must take his colour all
    // the same, and his soldier icon must go, which leaves Pat's as the only one.
    control()->getPcos()[1]->enter(kim, false);
    ASSERT_NE(kim->getVehicle(), kim->getDefaultVehicle());
    std::vector<std::string> names = paint();
    EXPECT_EQ(std::count(names.begin(), names.end(), kSoldier), 1) << "only Pat on foot";
    expectColour(quadOf(kJeep), {0.996094f, 0.316406f, 0.316406f, 0.9f});
    ASSERT_TRUE(node->addPlayerToBuddyList(kim->getId()));
    // Joining the buddy list changes no quad already recorded, so the colour is read from a new
    // frame.
    paint();
    expectColour(quadOf(kJeep), {0.0f, 1.0f, 0.0f, 0.9f});
}

TEST_F(MapPaintTest, EnemyVehiclesAndOnesTheSpawnerGaveTheOtherTeamAreNotDrawn) {
    control()->getPcos()[0]->enter(lee, false);
    std::vector<std::string> names = paint();
    EXPECT_EQ(std::count(names.begin(), names.end(), kJeep), 0) << "an enemy rides it";
    // Lee gets out first, so that the second case rests on the vehicle's own team and not on an
    // enemy rider.
    control()->getPcos()[0]->exit(false);
    control()->setTeam(2);
    names = paint();
    EXPECT_EQ(std::count(names.begin(), names.end(), kJeep), 0) << "empty, but the other team's";
}

TEST_F(MapPaintTest, ASinglePlayerGameOrAHostShowsOnlyVehiclesWithinTheViewDistance) {
    jeep->setAbsolutePosition(tal2::Pos3(50, 0, 0));
    EXPECT_EQ(count(kJeep), 1) << "a client sees every vehicle";
    root.singleplayer = true;
    EXPECT_EQ(count(kJeep), 0) << "no render view: a view distance of 0";
    // Single player is switched off again so that hosting alone accounts for the last result. The
    // jeep stays 50 away throughout, beyond a view distance of 0.
    root.singleplayer = false;
    root.startingGame = 3;
    EXPECT_EQ(count(kJeep), 0) << "hosting";
}

TEST_F(MapPaintTest, TheFrameIsDrawnOnlyOnTheMinimap) {
    std::vector<std::string> names = paint();
    EXPECT_EQ(names.back(), kBar);
    node->setFullscreen(true);
    // A long step lets the change to full screen finish before the paint.
    node->update(100.0f);
    names = paint();
    EXPECT_EQ(std::count(names.begin(), names.end(), kBar), 0);
}

TEST_F(MapPaintTest, ATeamOutsideOneAndTwoKeepsTheGreyAndNeverTheTeamColours) {
    // Both get the same team, so Kim still counts as a mate and is drawn. He is also a buddy, yet
    // the grey wins over the buddy green.
    pat->setTeam(3);
    kim->setTeam(3);
    ASSERT_TRUE(node->addPlayerToBuddyList(kim->getId()));
    paint();
    // Walks all the quads because quadOf would return only the first soldier, and both Pat and Kim
    // must be grey.
    for (const PaintedQuad& quad : system.painted)
        if (quad.handle && std::string(system.pictureName(quad.handle)) == kSoldier)
            expectColour(&quad, {0.75f, 0.75f, 0.75f, 0.9f});
}

}  // namespace
}  // namespace quor::vyne::test
