#pragma once
// Soldiers with their networkable between a server and a client: a soldier template naming the "linear" info
// with turn limits 90/45 and aim limits 60/80 (ranges 90 and 80), the soldier tests' animation states (six,
// so a state takes 3 bits), and soldiers with a recording physics node, a recording armour of 100 hit points
// and, on request, an active kit part.
#include "tests/fakes/FakeGameRules.h"
#include "tests/world/game/soldier/SoldierTest.h"
#include "tests/support/DebugCapture.h"
#include "tests/world/replication/WithObjectReplication.h"
#include "world/game/kit/ActiveKitPart.h"
#include "world/game/kit/ActiveKitPartTemplate.h"
#include "world/replication/GWSoldierNetworkable.h"

#include <memory>
#include <vector>

namespace tarvos::test {

using GWSN = GWSoldierNetworkable;

class SoldierReplication : protected WithObjectReplication, public SoldierTest {
protected:
    SoldierReplication();
    ~SoldierReplication() override;

    // A soldier with a fake physics node and a fake armour (100 of 100 hit points), its first state
    // standing, its second aiming.
    GWSoldier* soldier();
    // One as the game client makes it from the server's creation event: it applies the extras it receives.
    GWSoldier* clientSoldier();
    // Gives the soldier an active kit part; the part.
    ActiveKitPart* giveKitPart(GWSoldier* s);
    FakePhysicsNode& nodeOf(GWSoldier* s) { return *static_cast<FakePhysicsNode*>(s->getPhysicsNode()); }
    FakeArmor& armourOf(GWSoldier* s) { return *mArmours.at(indexOf(s)); }
    static GWSN& of(IObject* object) { return networkableOf<GWSN>(object); }
    static const GWSoldierUpdate& newestOf(IObject* object) { return of(object).snapshot(of(object).getNewestIndex()); }
    // The server soldier at the position and turn angle, its update of the groups read by the client at the
    // time (milliseconds).
    void send(GWSoldier* server, GWSoldier* client, float x, float turn, float time,
        unsigned int mask = GWSN::Position | GWSN::Turn, bool reset = false);

    GWSoldierTemplate* soldierTemplate = nullptr;
    CallLog log;
    DebugCapture capture;

private:
    std::size_t indexOf(GWSoldier* s) const;

    quor::tal2::world::DamageEffectMap mEffects;
    std::vector<GWSoldier*> mSoldiers;
    std::vector<std::unique_ptr<BorrowedPhysics>> mPhysics;
    std::vector<SmartPtr<FakeArmor>> mArmours;
    SmartPtr<ActiveKitPartTemplate> mPartTemplate{new ActiveKitPartTemplate()};
    std::vector<SmartPtr<IObject>> mParts;
};

}  // namespace tarvos::test
