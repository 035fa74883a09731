#pragma once
// The projectile tracker among bots of two teams: the shooter's player (id 20, team 1) whose vehicle is the
// firing object, bots that stand at their equipment and note the fire records handed to them, and a
// projectile of the game's class whose owner the test names.
#include "game/ai/bot/AICollisionHandler.h"
#include "game/ai/world/AIObjectUnit.h"
#include "game/ai/world/FireObject.h"
#include "game/ai/world/IPIUnit.h"
#include "tests/fakes/FakeAIViews.h"
#include "tests/fakes/FakeBotSenses.h"
#include "tests/fakes/FakePlayers.h"
#include "tests/game/ai/bot/BotWorld.h"
#include "world/api/GameObjectKinds.h"
#include "world/api/IProjectileObject.h"
#include "world/template/SimpleObject.h"
#include "world/template/TemplateKind.h"

#include <memory>
#include <vector>

namespace tarvos::test::tracker {

using namespace quor::gw::ai;
using quor::tal2::Mat4;
using quor::tal2::Vec3;

// A projectile flying where the test puts it.
struct Shot : FakeBotGamePlayer::Body {
    explicit Shot(unsigned int id) { mId = id; }
    void moveTo(const Vec3& at) {
        Mat4 placed = Mat4::getIdentity();
        placed.at(3) = at;
        setAbsoluteTransformation(placed);
    }
};

// A bot of a team standing at its equipment record: the fire records it was handed (kept until it goes),
// its firing target and its memory of spotted objects.
struct WarnedBot : FakeSensingBot {
    WarnedBot(int team, int playerId) : gamePlayer("bot", playerId, team), id(playerId) { player = &ai; }
    ~WarnedBot() override {
        for (auto& [fire, attacker] : fires)
            delete fire;
    }
    int getPlayerId() override { return id; }
    bool isDeactivated() override { return deactivated; }
    unsigned int getFiringTarget() override { return target; }
    void event_projectile(FireObject* fire, unsigned int attacker) override { fires.emplace_back(fire, attacker); }
    FakeBotGamePlayer gamePlayer;
    AIPlayer ai{&gamePlayer};
    int id;
    bool deactivated = false;
    unsigned int target = 0xFFFFFFFFu;
    std::vector<std::pair<FireObject*, unsigned int>> fires;
};

// A projectile of the game's class whose owner is the test's.
struct StandInProjectile : quor::tal2::world::SimpleObject, quor::tal2::world::IProjectileObject {
    explicit StandInProjectile(const quor::tal2::world::SimpleObjectTemplate* t) : SimpleObject(t) {}
    int getOwningPlayerId() override { return owner; }
    int owner = -1;
};
struct StandInProjectileTemplate : quor::tal2::world::TemplateKind<StandInProjectileTemplate, StandInProjectile,
                                       quor::tal2::world::CID_ProjectileTemplate> {};

class AICollisionHandlerTest : public BotWorld {
protected:
    AICollisionHandlerTest() {
        firingHandle = place(Pos3(0.0f, 0.0f, 0.0f), -1.0f, 1);
        record(firingHandle).addPlugIn(new IPIUnit(&record(firingHandle), unitPart.get()));
        firing->handle = firingHandle;
        firing->side = 1;
        shooter.setVehicle(firing.get());
    }
    ~AICollisionHandlerTest() override { shooter.setVehicle(nullptr); }

    // A bot of the team whose equipment stands at the place.
    WarnedBot& botAt(const Pos3& at, int team = 2) {
        bots.emplace_back(new WarnedBot(team, 100 + int(bots.size())));
        WarnedBot& made = *bots.back();
        made.side = team;
        made.equipment = place(at, -1.0f, team);
        manager.bots.push_back(&made);
        return made;
    }
    static bool warned(const WarnedBot& bot) { return !bot.fires.empty(); }

    FakeBotWeaponTemplate weaponTemplate;
    FakeUnitTemplate unitTemplate;
    std::unique_ptr<AIObjectUnit> unitPart{new AIObjectUnit(nullptr, &unitTemplate)};
    quor::tal2::SmartPtr<FakeSightObject> firing{new FakeSightObject()};
    unsigned int firingHandle = 0;
    FakeBotGamePlayer shooter{"shooter", 20, 1};
    FakeSensesBotManager manager;
    std::vector<std::unique_ptr<WarnedBot>> bots;
    AICollisionHandler handler{4};

private:
    ScopedSlot<IBotManager*> mManager{botManager, &manager};
};

}  // namespace tarvos::test::tracker
