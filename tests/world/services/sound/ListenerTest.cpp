// The game's sound listener against a recording device listener: the factors it sends (and does not),
// init and its failures, and the place, velocity and orientation it gives the listener from the local
// player's camera.
#include "tests/fakes/FakePhysics.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/fakes/FakeSound.h"
#include "tests/world/object/TestObjects.h"
#include "tests/world/object/WorldTest.h"
#include "world/services/sound/ListenerGW.h"

namespace tarvos::test {
namespace {

using quor::tarn::IListener3d;

// A camera that reports the transformation the test gives it.
template <class Base>
class PlacedCamera : public CameraStub<Base> {
public:
    using CameraStub<Base>::CameraStub;
    // Ignores the time argument and reports success, so the listener takes exactly the matrix the
    // test has set.
    bool getTransformation(float, Mat4& m) override {
        m = transformation;
        return true;
    }
    Mat4 transformation = Mat4::getIdentity();
};
using LooseCamera = PlacedCamera<RefCounted<ICameraObject>>;
using ObjectCamera = PlacedCamera<RefCountedExtends<PlayerObject, ICameraObject>>;

class ListenerTest : public WorldTest {
protected:
    // The factors and the speed are statics that outlive a test. Starting from 1 matters because a
    // setter given the value already stored sends nothing: a factor left at 2 by another test
    // would change which lines appear.
    ListenerTest() {
        ListenerGW::m_fDopplerFactor = ListenerGW::m_fRollOffFactor = ListenerGW::m_fDistanceFactor = 1.0f;
        ListenerGW::m_speed = Vec3(0, 0, 0);
        players.localHuman = &player;
    }
    ~ListenerTest() override { ListenerGW::release(); }

    // The device log from now on.
    std::vector<std::string> sent() { return std::exchange(log, {}); }
    // A failed ASSERT leaves only this helper, not the test that called it. Clearing the log drops
    // the lines of creation and initialisation, so a test sees just what follows.
    void startListener() {
        ASSERT_TRUE(ListenerGW::init());
        log.clear();
    }
    // Gives the local player the camera, updates once and returns everything logged since the log
    // was last emptied. The camera stays set on the player afterwards.
    std::vector<std::string> placed(ICameraObject* camera) {
        player.camera = camera;
        ListenerGW::updatePosition();
        return sent();
    }

    // Must stay ahead of the driver, which is constructed with a reference to it.
    std::vector<std::string> log;
    FakeSoundDriver driver{log};
    FakePlayerManager players;
    FakePlayer player{"local"};
    ScopedSlot<quor::tarn::IDriver*> driverSlot{quor::tarn::IDriver::m_driver, &driver};
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
};

TEST_F(ListenerTest, FactorsGoToTheDeviceOnlyWhenTheyChange) {
    ListenerGW::setDopplerFactor(2.0f);  // before init: stored only
    ListenerGW::setRolloffFactor(1.0f);  // unchanged
    EXPECT_TRUE(sent().empty());
    // Init sends all three stored factors, including those still at 1, so the Doppler factor of 2
    // set before there was a listener reaches the device here.
    EXPECT_TRUE(ListenerGW::init());
    EXPECT_EQ(sent(),
        (std::vector<std::string>{"driver.createListener3d", "listener.initialize", "listener.setDistanceFactor 1",
            "listener.setRollOffFactor 1", "listener.setDopplerFactor 2"}));

    ListenerGW::setDopplerFactor(2.0f);
    ListenerGW::setDistanceFactor(1.0f);
    EXPECT_TRUE(sent().empty());
    ListenerGW::setRolloffFactor(0.5f);
    ListenerGW::setDistanceFactor(3.0f);
    ListenerGW::setDopplerFactor(0.0f);
    EXPECT_EQ(sent(), (std::vector<std::string>{"listener.setRollOffFactor 0.5", "listener.setDistanceFactor 3",
                          "listener.setDopplerFactor 0"}));
    // The setter updates the stored value as well as the device; the stored one is what the next
    // call is compared with.
    EXPECT_EQ(ListenerGW::m_fRollOffFactor, 0.5f);

    ListenerGW::updateBuffers();
    EXPECT_EQ(sent(), std::vector<std::string>{"listener.update"});
    ListenerGW::release();
    EXPECT_EQ(IListener3d::m_listener, nullptr);
    // After the release neither the update nor a changed factor may touch a listener, so the only
    // line logged is the delete from the release itself.
    ListenerGW::updateBuffers();
    ListenerGW::setDopplerFactor(5.0f);
    EXPECT_EQ(sent(), std::vector<std::string>{"listener.delete"});
}

TEST_F(ListenerTest, InitFailsWithoutADeviceListenerAndReleasesOneThatDoesNotInitialise) {
    // Here the driver does hand out a listener, but its initialisation fails. Init then has to
    // delete it and leave the static pointer null, or later calls would use a listener that never
    // started.
    driver.listenerInitializes = false;
    EXPECT_FALSE(ListenerGW::init());
    EXPECT_EQ(sent(), (std::vector<std::string>{"driver.createListener3d", "listener.initialize", "listener.delete"}));
    EXPECT_EQ(IListener3d::m_listener, nullptr);

    // Two earlier failures: a driver that has no listener to give, then no driver at all. Both
    // must return false.
    driver.hasListener = false;
    EXPECT_FALSE(ListenerGW::init());
    ScopedSlot<quor::tarn::IDriver*> noDriver{quor::tarn::IDriver::m_driver, nullptr};
    EXPECT_FALSE(ListenerGW::init());
}

TEST_F(ListenerTest, TheListenerTakesTheCameraPlaceOrientationAndTheSpeedOfItsRoot) {
    startListener();
    PlayerObject* jeep = makeObject();
    auto* camera = new ObjectCamera(nullptr);
    // The camera has no speed of its own. As a child of the jeep it leads to the jeep as its root,
    // and the jeep's physics node supplies the velocity.
    jeep->addChild(camera);
    FakePhysicsNode node;
    node.positionalSpeed = Vec3(4, 0, -2);
    jeep->mPhysicsNode = addRefed<IPhysicsNode>(&node);
    // The rows are given as side, up, front and position. The position goes out as 7/8/9, and the
    // orientation as front 0/0/2, then up 0/0.5/0: neither is scaled to length 1.
    camera->transformation.set(Vec3(1, 0, 0), Vec3(0, 0.5f, 0), Vec3(0, 0, 2), Vec3(7, 8, 9));
    EXPECT_EQ(placed(camera), (std::vector<std::string>{"listener.setPosition 7/8/9", "listener.setVelocity 4/0/-2",
                                  "listener.setOrientation 0/0/2 0/0.5/0"}));

    // A null front row goes out as (0.1, 0, 0); a fly-by camera stands still.
    camera->transformation.set(Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 0), Vec3(0, 0, 0));
    // The jeep's node still reports 4/0/-2, so the zero velocity below comes from the camera mode
    // alone.
    camera->mode = CVMFlyBy;
    EXPECT_EQ(placed(camera), (std::vector<std::string>{"listener.setPosition 0/0/0", "listener.setVelocity 0/0/0",
                                  "listener.setOrientation 0.1/0/0 0/1/0"}));

    // A root without physics node: no speed.
    camera->mode = CVMInside;
    // With the mode back to inside, only the missing node can explain a zero speed. The reset also
    // drops the jeep's pointer to a node that is local to this test.
    jeep->mPhysicsNode.reset();
    // Index 1 is the velocity, sent between the position and the orientation.
    EXPECT_EQ(placed(camera)[1], "listener.setVelocity 0/0/0");
}

TEST_F(ListenerTest, ACameraWithoutObjectKeepsTheLastVelocityAndNoCameraOrPlayerLeavesTheListener) {
    startListener();
    // A loose camera belongs to no object, so the update has no root to ask and sends this stored
    // speed unchanged.
    ListenerGW::m_speed = Vec3(1, 2, 3);
    SmartPtr<LooseCamera> loose(new LooseCamera());
    EXPECT_EQ(placed(loose.get())[1], "listener.setVelocity 1/2/3");

    // Three cases that end before anything is sent, position included: a player without a camera,
    // a manager without a local player, and no manager. In the last two the camera is set on the
    // player, but the update does not get to it.
    EXPECT_TRUE(placed(nullptr).empty());
    players.localHuman = nullptr;
    EXPECT_TRUE(placed(loose.get()).empty());
    ScopedSlot<IPlayerManager*> noPlayers{playerManager, nullptr};
    EXPECT_TRUE(placed(loose.get()).empty());
}

TEST_F(ListenerTest, WithoutDeviceListenerNothingIsPlaced) {
    // The driver is installed but init is not called, so the update has to check for the listener
    // itself and not just for a player and a camera.
    SmartPtr<LooseCamera> loose(new LooseCamera());
    EXPECT_TRUE(placed(loose.get()).empty());
}

}  // namespace
}  // namespace tarvos::test
