// The soldier's own movement sound: made with the soldier and fed the refill trigger and its updates.
#include "tests/fakes/FakeSound.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "world/game/soldier/GWSoldier.h"

namespace tarvos::test {
namespace {

using SoldierMovementSoundTest = SoldierTest;

// Replaces the soldier's sound object with a logging fake and checks that the refill sound stays
// silent at first and plays after an update of 3.5 seconds.
TEST_F(SoldierMovementSoundTest, TheRefillSoundsOnlyOnceThreeSecondsHavePassed) {
    GWSoldier* soldier = makeSoldier(makeSoldierTemplate("medic"));
    ASSERT_NE(soldier, nullptr);
    ASSERT_NE(soldier->voice().getSoldierSound(), nullptr);
    FakePerformanceTemplate parsed;
    parsed.script = "refill";
    parsed.patches.assign(1, {});
    FakePerformance refill(log);
    refill.load(&parsed);
    // The pointer is overwritten below, so the old object has to go first.
    delete soldier->mSoundObject;
    auto* sound = new FakeSoundObject(log);
    sound->performances.assign(26, nullptr);
    // The refill trigger plays entry 25, which is why the list needs 26.
    sound->performances[25] = &refill;
    soldier->mSoundObject = sound;
    log.clear();

    soldier->voice().triggerRefillAmmoSound();
    EXPECT_TRUE(log.empty());
    soldier->voice().updateSound(3.5f);
    log.clear();
    soldier->voice().triggerRefillAmmoSound();
    EXPECT_EQ(log, CallLog{"refill play"});
    // Detached before it is deleted, so the soldier keeps no pointer to a dead object.
    soldier->mSoundObject = nullptr;
    delete sound;
}

}  // namespace
}  // namespace tarvos::test
