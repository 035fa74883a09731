// The interfaces code below the game objects reaches a soldier by: those one of its parts answers are reached
// through the soldier's kind like those the soldier answers itself.
#include "tests/world/game/soldier/SoldierMessagesTest.h"
#include "world/api/ISoldierBlast.h"
#include "world/api/ISoldierBodyPoints.h"
#include "world/api/ISoldierHealth.h"
#include "world/api/ISoldierKit.h"
#include "world/api/ISoldierLatency.h"
#include "world/api/ISoldierProjectileHit.h"
#include "world/api/ISoldierReplay.h"
#include "world/api/ISoldierSeat.h"
#include "world/api/ISoldierSpeech.h"
#include "world/api/ISoldierView.h"
#include "world/api/ISoldierWeapons.h"
#include "world/api/WorldPref.h"

namespace tarvos::test {
namespace {

using SoldierInterfacesTest = SoldierMessagesTest;

TEST_F(SoldierInterfacesTest, ThePartsThatOwnTheMatterAnswer) {
    stand("Lb_Crouch");
    ISoldierBlast* blast = getSoldierBlast(soldier);
    ASSERT_NE(blast, nullptr);
    EXPECT_EQ(blast->getPose(), 1);
    EXPECT_EQ(blast->getDamageDampingFromActiveKitParts(), 1.0f);
    soldierTemplate->poseCameraPos[2] = Vec3(0.0f, 0.25f, 0.5f);
    EXPECT_EQ(blast->getPoseCameraPosition(2).z, 0.5f);
    blast->triggerFallingAnimation();
    EXPECT_EQ(soldier->locomotion().ground().getBlastTime(), WorldPref::mWorldTime);

    ISoldierReplay* replay = getSoldierReplay(soldier);
    ASSERT_NE(replay, nullptr);
    replay->setIsReplaying(true);
    EXPECT_TRUE(soldier->body().getIsReplaying());
    replay->setIsReplaying(false);

    ISoldierSpeech* speech = getSoldierSpeech(soldier);
    ASSERT_NE(speech, nullptr);
    quor::anim::AnimationStateMachine::getActiveAnimationStateMachine()->createState("HandSign_Freeze");
    speech->speak(0, "ab", "");
    EXPECT_TRUE(soldier->voice().isSpeaking());
}

// The soldier lists its own interfaces beside its parts': each is the soldier's own base, and one it lists
// not is still found (or not) as the object's base.
TEST_F(SoldierInterfacesTest, TheSoldiersOwnInterfacesAreItsBases) {
    EXPECT_EQ(getSoldierView(soldier), static_cast<ISoldierView*>(soldier));
    EXPECT_EQ(getSoldierLatency(soldier), static_cast<ISoldierLatency*>(soldier));
    EXPECT_EQ(getSoldierWeapons(soldier), static_cast<ISoldierWeapons*>(soldier));
    EXPECT_EQ(getSoldierKit(soldier), static_cast<ISoldierKit*>(soldier));
    EXPECT_EQ(objectOfKind<ISoldierHealth>(soldier, CID_GWSoldierTemplate), static_cast<ISoldierHealth*>(soldier));
    EXPECT_EQ(getSoldierProjectileHit(soldier), static_cast<ISoldierProjectileHit*>(soldier));
    EXPECT_EQ(objectOfKind<ISoldierSeat>(soldier, CID_GWSoldierTemplate), static_cast<ISoldierSeat*>(soldier));
    EXPECT_EQ(getSoldierBodyPoints(soldier), dynamic_cast<ISoldierBodyPoints*>(static_cast<IObject*>(soldier)));
}

TEST_F(SoldierInterfacesTest, AnotherKindsObjectAnswersNone) {
    IObject* crate = makeSimpleObject(makeSimpleTemplate("crate"));
    EXPECT_EQ(getSoldierBlast(crate), nullptr);
    EXPECT_EQ(getSoldierReplay(crate), nullptr);
    EXPECT_EQ(getSoldierSpeech(crate), nullptr);
    EXPECT_EQ(getSoldierBlast(nullptr), nullptr);
}

}  // namespace
}  // namespace tarvos::test
