// Sonars: found in a vessel's tree, listening for the manned sonars of enemy vessels (the nearest sets the
// ping interval and the sound's modifier), sensing what lies below (or above, as a radar), and running
// their timers only while the local player sits in a submarine or sonar station.
#include "tests/fakes/FakeSound.h"
#include "tests/world/game/vehicle/VehicleTest.h"
#include "world/game/sonar/SonarObject.h"

#include <sstream>

namespace tarvos::test {
namespace {

class SonarTest : public VehicleTest {
protected:
    SonarTest() {
        sound.scripts = {"ping.ssc"};
        listener = make<SonarObjectTemplate>(CID_SonarObjectTemplate, "listener");
        listener->sonarSettings().scanForEnemySonars = true;
        listener->getSoundTemplate().loadSoundScript("ping.ssc");
        make<SonarObjectTemplate>(CID_SonarObjectTemplate, "active");
        make<SimpleObjectTemplate>(CID_SimpleObjectTemplate, "hull");
        ship = vessel(0, 0, 1, "listener");
    }

    // A vessel (armoured unless told otherwise) on the team at x/z with a sonar of the template in its
    // hull; manned: the sonar is in the update set.
    PlayerControlObject* vessel(float x, float z, int team, const char* sonar, bool manned = true,
        bool armoured = true) {
        auto* hull = make<BundleTemplate>(CID_BundleTemplate, "hull" + std::to_string(++mCount));
        hull->addTemplate(sonar);
        PlayerControlObjectTemplate* t = position("vessel" + std::to_string(mCount), 0, {hull->getName().c_str()});
        t->settings().hasArmor = armoured;
        PlayerControlObject* root = build(t);
        root->setAbsolutePosition(Pos3(x, 0, z));
        root->setTeam(team);
        if (manned)
            findSonarObject(root)->updateFlags(OFHasUpdate, 0);
        return root;
    }
    SonarObject* sonarOf(IObject* vessel) { return dynamic_cast<SonarObject*>(findSonarObject(vessel)); }
    // What the ship's sonar does on hearing the vessels: its ping timer, and its sound's calls.
    std::string hear(std::vector<IObject*> vessels) {
        log.clear();
        sonarOf(ship)->listenTo(vessels);
        std::ostringstream out;
        out << sonarOf(ship)->getPingTimer();
        for (const std::string& call : log)
            out << " | " << call;
        return out.str();
    }
    std::string pinged(const char* timer, const char* modifier) {
        if (kServerBuild)
            return timer;
        return std::string(timer) + " | sound.setModifier 0 " + modifier + " | sound.play";
    }

    SonarObjectTemplate* listener;
    PlayerControlObject* ship;
    int mCount = 0;
};

TEST_F(SonarTest, ASonarIsFoundDepthFirstAndStartsOutOfTheUpdateSet) {
    IObject* found = findSonarObject(ship);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->getTemplate()->getName(), "listener");
    EXPECT_EQ(findSonarObject(found), nullptr);
    SonarObject* fresh = sonarOf(vessel(0, 0, 1, "active", false));
    EXPECT_FALSE(fresh->getFlags() & OFHasUpdate);
    EXPECT_EQ(fresh->getPingTimer(), 0.0f);
}

TEST_F(SonarTest, TheNearestMannedEnemySonarSetsThePingInterval) {
    // Radius 50: 25 units give 1 s and modifier 0.5; 5 units 0.4 s (not 0.2) and 0.1.
    EXPECT_EQ(hear({vessel(25, 0, 2, "active")}), pinged("1", "0.5"));
    ship = vessel(0, 0, 1, "listener");
    EXPECT_EQ(hear({vessel(3, 4, 2, "active")}), pinged("0.4", "0.1"));

    // 40 then 10 units: the nearer one shortens the ping at once; the farther never lengthens it.
    ship = vessel(0, 0, 1, "listener");
    PlayerControlObject* far = vessel(0, 40, 2, "active");
    PlayerControlObject* near = vessel(0, 10, 2, "active");
    EXPECT_EQ(hear({far}), pinged("1.6", "0.8"));
    EXPECT_EQ(hear({near, far}), pinged("0.4", "0.2"));
    EXPECT_EQ(hear({far}), "0.4");
    // Beyond the radius in the horizontal plane: not heard.
    ship = vessel(0, 0, 1, "listener");
    EXPECT_EQ(hear({vessel(40, 40, 2, "active")}), "0");
}

TEST_F(SonarTest, FriendlyListeningUnmannedAndUnarmouredVesselsAreSilent) {
    const std::vector<IObject*> silent{
        vessel(10, 0, 1, "active"),               // friendly
        vessel(10, 0, 2, "listener"),             // listens itself
        vessel(10, 0, 2, "active", false),        // nobody aboard
        vessel(10, 0, 2, "active", true, false),  // no armour
        nullptr,
        ship,
    };
    EXPECT_EQ(hear(silent), "0");
    PlayerControlObject* disabled = vessel(10, 0, 2, "active");
    findSonarObject(disabled)->updateFlags(OFIsDisabled, 0);
    EXPECT_EQ(hear({disabled}), "0");
}

TEST_F(SonarTest, ObjectsAreSensedBelowOrAsARadarAbove) {
    struct Case {
        float y;
        bool radar;
        float strength;  // -1: not sensed
    };
    const Case cases[] = {
        {-10, false, 0.8f},
        {-10, true, -1},
        {10, false, -1},
        {10, true, 1.2f},
        {-60, false, -1},
        {60, true, -1},
        {0, false, 1.0f},
    };
    for (const Case& c : cases) {
        listener->sonarSettings().enableRadarMode = c.radar;
        PlayerControlObject* object = vessel(0, 0, 2, "active");
        object->setAbsolutePosition(Pos3(0, c.y, 0));
        std::vector<std::pair<IObject*, float>> sensed{{nullptr, 0.0f}};
        sonarOf(ship)->sense({object, nullptr}, sensed);
        if (c.strength < 0) {
            EXPECT_TRUE(sensed.empty()) << c.y << " " << c.radar;
        } else {
            ASSERT_EQ(sensed.size(), 1u) << c.y << " " << c.radar;
            EXPECT_EQ(sensed[0].first, object);
            EXPECT_FLOAT_EQ(sensed[0].second, c.strength) << c.y << " " << c.radar;
        }
    }
    // Out of horizontal reach, or without armour: not sensed.
    listener->sonarSettings().enableRadarMode = false;
    PlayerControlObject* aside = vessel(40, 40, 2, "active");
    aside->setAbsolutePosition(Pos3(40, -1, 40));
    PlayerControlObject* bare = vessel(0, 0, 2, "active", true, false);
    bare->setAbsolutePosition(Pos3(0, -1, 0));
    std::vector<std::pair<IObject*, float>> sensed;
    sonarOf(ship)->sense({aside, bare}, sensed);
    EXPECT_TRUE(sensed.empty());
}

TEST_F(SonarTest, TimersRunOnlyForALocalPlayerInAStationAndNotUnderStopFlags) {
    FakePlayerManager players;
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
    manager().initGrid(Vec2(-1000, -1000), Vec2(1000, 1000), 0, Vec3());
    TeamPlayer me("me", 1, 1);
    players.addPlayer(&me);
    players.setLocalHumanPlayer(&me);
    PlayerControlObjectTemplate* stationTemplate = position("station", 0, {});
    me.vehicle = build(stationTemplate);

    SonarObject* sonar = sonarOf(ship);
    hear({vessel(25, 0, 2, "active")});
    ASSERT_EQ(sonar->getPingTimer(), 1.0f);
    sonar->handleUpdate(0.25f, 0);  // the vehicle is no station
    EXPECT_EQ(sonar->getPingTimer(), 1.0f);
    stationTemplate->mSonarPos = true;
    sonar->handleUpdate(0.25f, 0x4 | 0x1);
    EXPECT_EQ(sonar->getPingTimer(), 1.0f);
    EXPECT_EQ(sonar->getScanTimer(), 0.0f);

    sonar->handleUpdate(0.25f, 1);
    EXPECT_EQ(sonar->getPingTimer(), 0.75f);
    EXPECT_FLOAT_EQ(sonar->getScanTimer(), 0.1f);  // scanned (nothing in the grid) and rearmed
    log.clear();
    sonar->handleUpdate(0.75f, 1);
    EXPECT_EQ(sonar->getPingTimer(), 0.0f);
    EXPECT_EQ(log, kServerBuild ? CallLog() : CallLog{"sound.play"});
    log.clear();
    sonar->handleUpdate(0.05f, 1);  // no ping pending: silent
    EXPECT_EQ(log, CallLog());
    EXPECT_FLOAT_EQ(sonar->getScanTimer(), 0.05f);
}

}  // namespace
}  // namespace tarvos::test
