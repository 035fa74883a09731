#pragma once
// A soldier bot in a small world: a soldier of side 1 with an awake physics node and a mobile, a physical and a
// control-info part (the templates' settings are the test's), standing where the test puts it; its bot with
// an input record that maps every input, a player whose camera the test turns, and a mouse look that notes
// the directions it was asked to turn to; ground of the test's slope under it.
#include "game/ai/entry/InfanteryControl.h"
#include "game/ai/plan/BAPAMoveTo.h"
#include "game/ai/plan/BAPCondition.h"
#include "game/ai/templates/AITemplateControlInfo.h"
#include "game/ai/world/AIObjectControlInfo.h"
#include "game/ai/world/AIObjectMobile.h"
#include "game/ai/world/AIObjectPhysical.h"
#include "game/ai/world/Information.h"
#include "tests/fakes/FakeAISoldier.h"
#include "tests/fakes/FakeBotMoves.h"
#include "tests/fakes/FakeBotPlayers.h"
#include "tests/fakes/FakePhysics.h"
#include "tests/game/ai/world/AIWorldTest.h"
#include "world/api/GameObjectKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace tarvos::test::soldier_entries {

// Holds while the flag it reads is set; never without one.
struct FlagCondition : quor::gw::ai::BAPCondition {
    explicit FlagCondition(const bool* flag = nullptr) : flag(flag) {}
    bool evaluate(quor::gw::ai::Bot*) override { return flag && *flag; }
    int getConditionType() const override { return 97; }
    const bool* flag;
};

// A statement that only an entry carries out, of the type given.
template <quor::gw::ai::BAPStatementType Type>
struct EntryOnlyStatement : quor::gw::ai::BAPAction {
    bool execute(quor::gw::ai::Bot*, bool& ok, bool& finished) override {
        ok = false;
        finished = true;
        return false;
    }
    quor::gw::ai::BAPStatementType getId() override { return Type; }
    bool hasDefault() override { return false; }
};

// A ground move whose next point, its validity and the distance that counts as arrived are the test's; it
// counts its updates.
template <class Move>
struct ScriptedMove : Move {
    template <class... A>
    explicit ScriptedMove(A&&... arguments) : Move(std::forward<A>(arguments)...) {}
    quor::tal2::Pos2* getFirstPoint() override { return &point; }
    quor::tal2::Pos2* getFirstPointAndBox(quor::tal2::Pos2&, quor::tal2::Pos2&, quor::gw::ai::Bot*) override {
        return &point;
    }
    quor::tal2::Pos2* getSecondPoint(bool& exists) override {
        exists = valid;
        return &point;
    }
    float getMaxPointRemovalDistance() const override { return removal; }
    bool update(quor::gw::ai::Bot*, int) override { return ++updates, true; }
    bool usesPathfinding() override { return false; }

    quor::tal2::Pos2 point{0.0f, 10.0f};
    bool valid = true;
    float removal = 1.0f;
    int updates = 0;
};
using PointMove = ScriptedMove<quor::gw::ai::BAPAMoveTo>;
using ObjectMove = ScriptedMove<quor::gw::ai::BAPAMoveToObject>;

class SoldierWorld : public AIWorldTest {
protected:
    using Mat4 = quor::tal2::Mat4;
    using Pos2 = quor::tal2::Pos2;
    using Pos3 = quor::tal2::Pos3;
    using Vec2 = quor::tal2::Vec2;
    using Vec3 = quor::tal2::Vec3;
    using PlayerInput = quor::tal2::io::PlayerInput;

    SoldierWorld() {
        for (int id = 0; id < PlayerInput::kCount; ++id)
            input.setInputIsMapped(id, true);
        controls->setThrottleSensitivity(2.0f);
        mobile.maxSpeed = 4.0f;
        node.setSleepiness(100);
        soldier = new FakeAISoldier(makeTemplate("soldier", quor::tal2::world::CID_GWSoldierTemplate));
        soldier->pose = 0;
        soldier->setComponent(quor::tal2::world::IID_IPhysicsNode, node.asBase());
        ai = aiObject(make<FakeAITemplate>(), soldier, 1);
        ai->addPlugIn(new quor::gw::ai::AIObjectMobile(ai, &mobile));
        ai->addPlugIn(new quor::gw::ai::AIObjectPhysical(ai, &make<FakePhysicalTemplate>()));
        ai->addPlugIn(new quor::gw::ai::AIObjectControlInfo(ai, controls.get()));
        ai->init();
        place(Pos3(0.0f, 0.0f, 0.0f));
        bot.equipment = ai->getInformation(1);
        bot.input = &input;
        bot.player = &player.ai;
        look(Vec3(0.0f, 0.0f, 1.0f));
        looks().clear();
    }
    ~SoldierWorld() override {
        destroy(ai);
        soldier->setComponent(quor::tal2::world::IID_IPhysicsNode, nullptr);
    }

    // Upright, looking along the unit forward.
    static Mat4 frame(const Vec3& forward, const Vec3& at) {
        Mat4 m;
        m.set(Vec3(forward.z, 0.0f, -forward.x), Vec3(0.0f, 1.0f, 0.0f), forward, at);
        return m;
    }
    // Stands the soldier upright at the place, facing along forward (its x and z).
    void place(const Pos3& at, const Vec3& forward = Vec3(0.0f, 0.0f, 1.0f)) {
        Vec3 ahead(forward.x, 0.0f, forward.z);
        ahead.normalize();
        soldier->setAbsoluteTransformation(frame(ahead, Vec3(at)));
    }
    // Turns the bot's camera to look along forward, from where the soldier stands.
    void look(const Vec3& forward) {
        Vec3 ahead = forward;
        ahead.normalize();
        player.setCameraTransformation(frame(ahead, Vec3(soldier->getAbsolutePosition())));
    }
    Mat4 placed() const { return soldier->getAbsoluteTransformation(); }
    // A move to a point whose break condition reads the flag.
    std::unique_ptr<PointMove> pointMove(const bool* stop = nullptr) {
        return std::make_unique<PointMove>(Pos3(0.0f, 0.0f, 0.0f), 1.0f, 1.0f, new FlagCondition(stop), 0u, 0);
    }
    std::unique_ptr<ObjectMove> objectMove(unsigned int target, const bool* stop = nullptr) {
        return std::make_unique<ObjectMove>(target, 0.0f, 1.0f, 1.0f, new FlagCondition(stop), 0u, 0);
    }
    quor::gw::ai::Information& record() { return *records().lookUp(bot.equipment); }

    // The directions the mouse look was asked to turn to.
    static std::vector<Vec3>& looks() {
        static std::vector<Vec3> asked;
        return asked;
    }
    static void noteLook(const Vec3& direction, const Mat4&, float& vertical, float& horizontal, float,
        quor::gw::ai::IPIControlInfo*, PlayerInput*, bool*) {
        looks().push_back(direction);
        vertical = horizontal = 0.0f;
    }

    FakeSoldierGround ground;
    ScopedSlot<quor::gw::ai::IAIEnvironment*> groundSlot{quor::gw::ai::aiEnvironment, &ground};
    ScopedSlot<quor::gw::ai::LookControl> lookSlot{quor::gw::ai::soldierLookControl, &noteLook};
    FakeMobileTemplate& mobile = make<FakeMobileTemplate>();
    quor::tal2::SmartPtr<quor::gw::ai::AITemplateControlInfo> controls{new quor::gw::ai::AITemplateControlInfo()};
    FakePhysicsNode node;
    FakeAISoldier* soldier = nullptr;
    quor::gw::ai::AIObject* ai = nullptr;
    PlayerInput input;
    FakeBotGamePlayer player;
    FakeSoldierBot bot;
};

}  // namespace tarvos::test::soldier_entries
