// The ambient sound: loading it from the console's working path (and refusing paths outside the game's
// folders), and playing it on foot or in a vehicle whose first seat is outside, stopping it in a closed one.
#include "tests/fakes/FakePlayers.h"
#include "tests/support/DebugCapture.h"
#include "tests/world/object/TestObjects.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/ISeatObject.h"
#include "world/services/sound/EnvironmentSound.h"

namespace tarvos::test {
namespace {

using quor::gw::EnvironmentSound;

// A seat whose flags the test sets directly. Entering and leaving do nothing, because the tests
// assign the vehicle's occupant themselves.
class TestSeat : public RefCountedExtends<SimpleObject, ISeatObject> {
public:
    using RefCountedExtends::RefCountedExtends;
    void enter(IPlayer*) override {}
    void exit() override {}
    int getSeatFlags() override { return flags; }
    int flags = 0;
};

class EnvironmentSoundTest : public BaseTemplateTest {
protected:
    EnvironmentSoundTest() { players.localHuman = &player; }
    // The loaded sound is held in a static, so without the release it would carry over into the
    // next test.
    ~EnvironmentSoundTest() override { EnvironmentSound::release(); }

    // Returns what a single update logged. Clearing first drops lines left by an earlier load, and
    // the exchange leaves the log empty for the next check.
    CallLog heard() {
        log.clear();
        EnvironmentSound::update();
        return std::exchange(log, {});
    }
    // Makes an object from the template and hangs it under the parent, if there is one. The order
    // of calls matters: the first seat added is the one the sound goes by.
    template <class T>
    T* part(IObjectTemplate* objectTemplate, ICompositeObject* parent) {
        auto* made = makeSimpleObject<T>(objectTemplate);
        if (parent)
            parent->addChild(made);
        return made;
    }

    FakePlayerManager players;
    FakePlayer player{"local"};
    // Declared after the fakes it points to, so it is destroyed before them.
    ScopedSlot<IPlayerManager*> playerSlot{playerManager, &players};
    ScopedSlot<io::Console*> consoleSlot{io::mainConsole, mConsole.get()};
    SmartPtr<SimpleObjectTemplate> vehicleTemplate{new TemplateOf<Vehicle, CID_SimpleObjectTemplate>("jeep")};
    SmartPtr<SimpleObjectTemplate> seatTemplate{new TemplateOf<TestSeat, CID_SeatObjectTemplate>("seat")};
};

TEST_F(EnvironmentSoundTest, LoadJoinsTheWorkingPathAndRefusesPathsOutsideTheGame) {
    EnvironmentSound::load("");
    EXPECT_EQ(EnvironmentSound::m_sound, nullptr);
    EXPECT_TRUE(log.empty());

    mConsole->setWorkingPath("levels/gulf/");
    EnvironmentSound::load("ambient.ssc");
    EXPECT_EQ(log, (CallLog{"sound.add levels/gulf/ambient.ssc", "sound.attachToListener"}));
    EXPECT_NE(EnvironmentSound::m_sound, nullptr);
    log.clear();

    DebugCapture capture;
    // The working path is two folders deep and the name climbs four, so the joined path ends up
    // outside the game's folders.
    EnvironmentSound::load("../../../../etc/passwd");
    EXPECT_EQ(log, CallLog{"sound.delete"});  // the old one goes either way
    EXPECT_EQ(EnvironmentSound::m_sound, nullptr);
    EXPECT_FALSE(capture.errors().empty());
    EXPECT_TRUE(heard().empty());  // nothing loaded: nothing to play
}

TEST_F(EnvironmentSoundTest, ItPlaysOnFootAndOutsideAndStopsInAClosedVehicle) {
    EnvironmentSound::load("ambient.ssc");
    EXPECT_TRUE(heard().empty()) << "no vehicle";

    auto* soldier = part<Vehicle>(vehicleTemplate.get(), nullptr);  // nobody occupies a soldier
    player.vehicle = soldier;
    EXPECT_EQ(heard(), CallLog{"sound.play"});

    auto* jeep = part<Vehicle>(vehicleTemplate.get(), nullptr);
    auto* inner = part<TestSeat>(seatTemplate.get(), jeep);
    auto* outer = part<TestSeat>(seatTemplate.get(), jeep);
    // Only the second seat gets flag 8, and the update below must still stop the sound: one
    // outside seat further back is not enough.
    outer->flags = 8;
    // An occupant is what sets the jeep apart from the soldier above, which is also a Vehicle but
    // has none.
    jeep->occupant = soldier;
    player.vehicle = jeep;
    EXPECT_EQ(heard(), CallLog{"sound.stop"}) << "the first seat is inside";
    // The extra bit beside 8 must not keep the seat from counting as outside.
    inner->flags = 8 | 1;
    EXPECT_EQ(heard(), CallLog{"sound.play"});

    // No player control object above: silence.
    player.vehicle = makeSimpleObject(makeSimpleTemplate("rock"));
    EXPECT_EQ(heard(), CallLog{"sound.stop"});
    // Without a local player the update sends nothing at all, not even another stop.
    players.localHuman = nullptr;
    EXPECT_TRUE(heard().empty());
}

}  // namespace
}  // namespace tarvos::test
