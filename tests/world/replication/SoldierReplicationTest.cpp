/*
 * Builds the soldiers that the replication tests exchange and carries one update between two of
 * them. A soldier gets its physics node, armour and pose first and a snapshot last, so that the
 * next mask names only what the test itself changes. Server and client live in the same process,
 * and an update passes between them as a BitStream.
 */
#include "tests/support/SoldierSetup.h"
#include "tests/world/replication/SoldierReplicationTest.h"

#include <algorithm>

namespace tarvos::test {

SoldierReplication::SoldierReplication() {
    registerKinds();
    soldierTemplate = makeSoldierTemplate("rifleman");
    soldierTemplate->setNetworkableInfo("linear");
    soldierTemplate->soldierSettings().turnLeftRightAngle = {90.0f, 45.0f};
    soldierTemplate->soldierSettings().pointUpDownAngle = {60.0f, -80.0f};
}

SoldierReplication::~SoldierReplication() {
    // The armours and kit parts are owned by members of this fixture, so they are detached here,
    // while they still exist.
    for (GWSoldier* s : mSoldiers) {
        s->setComponent(quor::tal2::world::IID_IArmor, nullptr);
        s->inventory().kit().clearActiveKitParts();
    }
    mPhysics.clear();
}

GWSoldier* SoldierReplication::soldier() {
    GWSoldier* made = makeSoldier(soldierTemplate);
    EXPECT_NE(made->mNetworkable, nullptr);
    // Grows in step with mArmours, because armourOf finds a soldier's armour by his index here.
    mSoldiers.push_back(made);
    mPhysics.push_back(std::make_unique<BorrowedPhysics>(made));
    SmartPtr<FakeArmor>& armour = mArmours.emplace_back(new FakeArmor(mEffects, log));
    armour->setMaxHitPoints(100.0f);
    armour->values["setHitPoints"] = 100.0f;
    made->setComponent(quor::tal2::world::IID_IArmor, static_cast<quor::tal2::world::IArmor*>(armour.get()));
    stand(made, "Lb_Stand");
    snapshotMask(of(made));
    return made;
}

GWSoldier* SoldierReplication::clientSoldier() {
    GWSoldier* made = soldier();
    made->mNetworkable->mKeepLocalExtras = false;
    return made;
}

ActiveKitPart* SoldierReplication::giveKitPart(GWSoldier* s) {
    auto* part = makeSimpleObject<ActiveKitPart>(mPartTemplate.get());
    mParts.emplace_back(part);
    s->inventory().kit().addActiveKitPart(part);
    return part;
}

std::size_t SoldierReplication::indexOf(GWSoldier* s) const {
    // An unknown soldier gives the vector's size, which at() in armourOf answers with an
    // exception.
    return static_cast<std::size_t>(std::find(mSoldiers.begin(), mSoldiers.end(), s) - mSoldiers.begin());
}

void SoldierReplication::send(GWSoldier* server, GWSoldier* client, float x, float turn, float time,
    unsigned int mask, bool reset) {
    server->setAbsolutePosition(Pos3(x, 0, 0));
    SoldierSetup(server).aimYaw(turn);
    snapshotMask(of(server));
    BitStream stream = written(of(server), mask);
    // A failed assertion leaves only send; the calling test goes on.
    ASSERT_TRUE(read(of(client), stream, time, reset));
}

}  // namespace tarvos::test
