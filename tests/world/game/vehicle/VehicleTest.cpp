/*
 * Sets up the world in which the vehicle tests run and builds their templates and objects. The
 * fixture registers the tests' own template classes and the game-object module with one class
 * manager, so templates of both kinds are made by class id and name each other as members. Parts
 * write to the fixture's log through a global pointer, which is set before the module starts and
 * cleared after it has closed.
 */
#include "tests/world/game/vehicle/VehicleTest.h"

#include "world/template/EntryPoint.h"

namespace tarvos::test {

namespace {

class TestKinds final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_FireArmsTemplate, "tests.ObjectTemplate.Gun", &GunTemplate::create);
        classes.emplace_back(CID_GWSoldierTemplate, "tests.ObjectTemplate.Soldier", &SoldierTemplate::create);
        classes.emplace_back(kGameSpawnPointClass, "tests.ObjectTemplate.SpawnPoint", &GameSpawnPointTemplate::create);
        classes.emplace_back(kMessagePartClass, "tests.ObjectTemplate.Part", &MessagePartTemplate::create);
        classes.emplace_back(CID_ObjectSpawnerTemplate, "tests.ObjectTemplate.Spawner", &HomeSpawnerTemplate::create);
        classes.emplace_back(CID_LodObjectTemplate, "tests.ObjectTemplate.Lod", &InteriorLodTemplate::create);
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
};

}  // namespace

VehicleTest::VehicleTest() : testKinds(new TestKinds()) {
    gPartLog = &log;
    // The test kinds come first: their soldier, which logs its seat postures, stands in for the module's.
    classManager->registerServer(testKinds);
    classManager->registerServer(gwModule);
    EXPECT_TRUE(gwModule->init());
}

VehicleTest::~VehicleTest() {
    EXPECT_TRUE(gwModule->close());
    // Cleared only after close(), so parts can still log while the module shuts down; whatever is
    // destroyed later logs nothing.
    gPartLog = nullptr;
}

// A pcoId of -1 leaves the position to be numbered when its vehicle is initialised.
PlayerControlObjectTemplate* VehicleTest::position(const std::string& name, int pcoId,
    std::initializer_list<const char*> members) {
    auto* t = make<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, name);
    t->mPcoId = pcoId;
    for (const char* member : members)
        t->addTemplate(member);
    return t;
}

PlayerControlObject* VehicleTest::buildTank() {
    make<CameraTemplate>(CID_CameraTemplate, "cam");
    make<CameraTemplate>(CID_CameraTemplate, "sight");
    make<EntryPointTemplate>(CID_EntryPointTemplate, "door");
    make<SeatObjectTemplate>(CID_SeatObjectTemplate, "seat");
    make<GunTemplate>(CID_FireArmsTemplate, "gun");
    make<GunTemplate>(CID_FireArmsTemplate, "cannon");
    make<GameSpawnPointTemplate>(kGameSpawnPointClass, "spawn");
    make<SonarObjectTemplate>(CID_SonarObjectTemplate, "sonar");
    position("gunner", -1, {"sight", "cannon", "sonar"});
    position("commander", 2, {});
    position("passenger", -1, {});
    // The order of the members matters: gunner stands before passenger, so of the free ids 1 and 3
    // it takes 1.
    return build(position("tank", 0, {"cam", "door", "seat", "gun", "gunner", "commander", "passenger", "spawn"}));
}

// Searches direct children only and stops at the first matching name; the result is null when none
// matches or the match is not a position.
PlayerControlObject* VehicleTest::child(PlayerControlObject* root, const std::string& templateName) {
    for (ICompositeObject* c = root->getChild(); c; c = c->getSibling())
        if (logName(c) == templateName)
            return dynamic_cast<PlayerControlObject*>(c);
    return nullptr;
}

}  // namespace tarvos::test
