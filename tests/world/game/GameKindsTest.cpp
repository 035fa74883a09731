/*
 * Starts the game-object module around each test and closes it again, with the test kinds
 * registered beside the module's own. The shared log pointer is set before the classes are
 * registered and cleared only after the module has closed. The helpers swap an object's physics
 * node for a fake one, run a manager tick and filter the log.
 */
#include "tests/world/game/GameKindsTest.h"

namespace tarvos::test {

namespace {

class GameTestKinds final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_GWSoldierTemplate, "tests.ObjectTemplate.HitSoldier", &HitSoldierTemplate::create);
        classes.emplace_back(kEngineTemplateClass, "tests.ObjectTemplate.Engine", &TestEngineTemplate::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

GameKindsTest::GameKindsTest() : testKinds(new GameTestKinds()) {
    gKindsLog = &log;
    classManager->registerServer(testKinds);
    classManager->registerServer(gwModule);
    EXPECT_TRUE(gwModule->init());
    templates().registerTemplateClass(kEngineTemplateClass, "Engine");
    WorldPref::mWorldTime = 0.0;
}

GameKindsTest::~GameKindsTest() {
    EXPECT_TRUE(gwModule->close());
    gKindsLog = nullptr;
    WorldPref::mWorldTime = mWorldTime;
}

SimpleObjectTemplate* GameKindsTest::armouredTemplate(const std::string& name) {
    SimpleObjectTemplate* t = makeSimpleTemplate(name);
    t->settings().hasArmor = true;
    return t;
}

void GameKindsTest::dropNode(IObject* object) {
    // Both casts are unchecked: the object must come from a SimpleObjectTemplate and be a
    // composite object.
    static_cast<const SimpleObjectTemplate*>(object->getTemplate())
        ->removePhysicsNodeComponent(static_cast<ICompositeObject*>(object));
}

FakePhysicsNode* GameKindsTest::giveNode(IObject* object, float mass) {
    // The old node has to go first, so that the fake one takes an empty place.
    dropNode(object);
    // The object's template lets go of the reference it starts with, as of the nodes it makes.
    auto* node = new FakePhysicsNode();
    node->mass = mass;
    object->setComponent(IID_IPhysicsNode, node->asBase());
    return node;
}

void GameKindsTest::tick(float timeStep) { manager().updateObjects(timeStep, UpdateFreqencyType{0}, 0); }

CallLog GameKindsTest::linesOf(const std::string& prefix) const {
    CallLog lines;
    for (const std::string& line : log)
        if (line.compare(0, prefix.size(), prefix) == 0)
            lines.push_back(line);
    return lines;
}

}  // namespace tarvos::test
