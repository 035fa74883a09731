// What the client makes of blasts and what it draws of its prediction: soldiers near an explosion shake and
// are pushed away and up (one on the blast straight up), and the "-=P=-" marks over predicted objects within
// 600 units in view, coloured by what their prediction showed.
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/game/net/client/PredictionFixture.h"

namespace tarvos::test::client_effects {
namespace {

// held belongs to the base class, and a class's own members are destroyed before its base. Without
// the clear in the destructor, the objects would outlive soldierKind and the armours they point
// to.
class ClientEffects : public PredictionFixture {
protected:
    // The objects go while their template and armours live.
    ~ClientEffects() override { held.clear(); }
    FakeSoldier* blastSoldier(const Pos3& at) {
        auto* made = new Unpooled<FakeSoldier>(soldierKind.get());
        made->setAbsolutePosition(at);
        held.emplace_back(made);
        armoured(made);
        return made;
    }
    // armours keeps a reference, so the returned raw pointer stays valid for the whole test.
    // Registering under IID_IArmor is what makes an object count as armoured; the blast passes
    // over a soldier that lacks it.
    FakeArmor* armoured(IObject* object) {
        SmartPtr<FakeArmor>& made = armours.emplace_back(new FakeArmor(damageEffects, log));
        object->setComponent(IID_IArmor, static_cast<IArmor*>(made.get()));
        return made.get();
    }

    SmartPtr<SimpleObjectTemplate> soldierKind{new ClassedKind(CID_GWSoldierTemplate)};
    DamageEffectMap damageEffects;
    std::deque<SmartPtr<FakeArmor>> armours;
};

TEST_F(ClientEffects, ABlastShakesAndPushesTheSoldiersWithinItsRadius) {
    FakeSoldier* onTheBlast = blastSoldier({0, 0, 0});
    FakeSoldier* aside = blastSoldier({3, 0, 4});
    FakeSoldier* exploding = blastSoldier({1, 0, 0});
    FakeSoldier* outside = blastSoldier({0, 0, 10});
    PredictedObject* jeep = make(CID_PlayerControlObjectTemplate, {2, 0, 0});
    armoured(jeep);
    FakeSoldier* unarmoured = new Unpooled<FakeSoldier>(soldierKind.get());
    held.emplace_back(unarmoured);
    std::vector<IObject*> all = {onTheBlast, aside, exploding, outside, jeep, unarmoured};
    objects.listed = all;
    // The nodes are made in the order of the list, so index k means the same object in both.
    std::vector<FakePhysicsNode*> nodes;
    for (IObject* object : all)
        nodes.push_back(withPhysics(object));
    // The explosion names its source by armour and not by object, so this soldier is recognised
    // through the component fetched here.
    IArmor* exploder = static_cast<IArmor*>(exploding->queryComponent(IID_IArmor, IID_IArmor));

    client->handleExplosion({0, 0, 0}, 10.0f, 0, 2.5f, 0, exploder, 0, 0, 0.0f, nullptr, 0.0f, false, false);

    EXPECT_EQ(nodes[0]->positionalSpeed, Vec3(0, 7, 0)) << "straight up";
    EXPECT_EQ(onTheBlast->calls, std::vector<std::string>{"trigger 0 0 2"});
    // This soldier stands at (3, 0, 4), 5 units away, which makes the level direction (0.6, 0.8).
    // A level speed of 11 along it gives 6.6 and 8.8; the upward 7 is the same as for the soldier
    // on the blast. The middle number of the trigger is the distance, 5.
    EXPECT_FLOAT_EQ(nodes[1]->positionalSpeed.x, 6.6f);
    EXPECT_FLOAT_EQ(nodes[1]->positionalSpeed.y, 7.0f);
    EXPECT_FLOAT_EQ(nodes[1]->positionalSpeed.z, 8.8f);
    EXPECT_EQ(aside->calls, std::vector<std::string>{"trigger 0 5 2"});
    // Index 2 onwards holds the exploding soldier, the one at exactly 10 units, the jeep and the
    // unarmoured soldier. None of them is pushed.
    for (std::size_t k = 2; k < all.size(); ++k)
        EXPECT_EQ(nodes[k]->positionalSpeed, Vec3(0, 0, 0)) << "object " << k;
    EXPECT_TRUE(exploding->calls.empty());
    EXPECT_TRUE(outside->calls.empty()) << "the radius itself is outside";
}

TEST_F(ClientEffects, AContactAsksTheMaterialsForAnEffectOfTheImpact) {
    FakeMaterialManager materials{log};
    ScopedSlot<IMaterialManager*> materialsSlot{materialManager, &materials};
    // A template that yields no object, so the test covers the question put to the materials and
    // the client has to cope with an effect that comes back null.
    struct NoEffect : SimpleObjectTemplate {
        IObject* createObject() override { return nullptr; }
    } effect;
    materials.effect = &effect;
    PredictedObject* hit = make(CID_PlayerControlObjectTemplate, {1, 2, 3});
    struct Case {
        Vec3 velocity, normal;
        const char* asked;
    } cases[] = {
        {{0, 0, -20}, {0, 0, 2}, "materials.effect 3 5 1"},
        {{3, 0, -4}, {0, 0, 1}, "materials.effect 3 5 0.8"},
        {{0, 0, 0}, {0, 1, 0}, "materials.effect 3 5 0"},
    };
    for (const Case& c : cases) {
        log.clear();
        client->handleCollision(nullptr, hit, c.velocity, c.normal, {0, 1, 0}, 3, 5);
        EXPECT_EQ(linesStarting("materials"), std::vector<std::string>{c.asked});
    }
    log.clear();
    client->handleCollisionForProjectile(nullptr, nullptr, {0, 0, -20}, {0, 0, 1}, {0, 0, 0}, 3, 5);
    EXPECT_TRUE(log.empty()) << "no object, no effect";
}

TEST_F(ClientEffects, PredictionMarksShowObjectsInViewWithin600Units) {
    FakeRenderer renderer;
    renderer.videoMode.width = 640;
    renderer.videoMode.height = 480;
    ScopedSlot<rend::IRenderer*> rendererSlot{rend::renderer, &renderer};
    FakeRenderView view;
    view.look({0, 0, 0}, {0, 0, 1});
    ScopedSlot<rend::IRenderView*> viewSlot{rend::renderView, &view};
    FakeFont font;
    struct Mark {
        Pos3 at;
        int state;
    } marks[] = {{{0, 0, 600}, 1}, {{0, 0, 601}, 2}, {{0, 0, 300}, 2}, {{0, 300, 10}, 0}, {{0, 0, 50}, -1}};
    unsigned short id = 600;
    for (const Mark& mark : marks)
        replicate(make(CID_PlayerControlObjectTemplate, mark.at), id++, "object").mPredictionState = mark.state;
    replicate(soldier, id++, "own");
    Mat4 camera = view.getTransformation();

    client->renderPredictionStatus(&font, camera, 0.5f);
    EXPECT_EQ(font.lines, (std::vector<std::string>{"320,240 -=P=-", "320,240 -=P=-", "320,240 -=P=-"}))
        << "not 601 units away, not far off the view axis, not the player's own soldier";
    EXPECT_EQ(font.lineColours, (std::vector<rend::Color32>{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 0, 0}}));

    // A point that cannot be projected ends the drawing.
    font.lines.clear();
    // Id 590 is below those given from 600 on, so this object comes first and the drawing ends
    // before the marks that are still in view.
    replicate(make(CID_PlayerControlObjectTemplate, {0, 0, -20}), 590, "behind");
    client->renderPredictionStatus(&font, camera, -1.0f);
    EXPECT_TRUE(font.lines.empty());
}

}  // namespace
}  // namespace tarvos::test::client_effects
