#include "tests/world/game/vehicle/VehicleTest.h"

namespace tarvos::test {

namespace {

class TestKinds final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(CID_FireArmsTemplate, "tests.ObjectTemplate.Gun", &GunTemplate::create);
        classes.emplace_back(CID_GWSoldierTemplate, "tests.ObjectTemplate.Soldier", &SoldierTemplate::create);
        classes.emplace_back(kGameSpawnPointClass, "tests.ObjectTemplate.SpawnPoint", &GameSpawnPointTemplate::create);
        classes.emplace_back(kMessagePartClass, "tests.ObjectTemplate.Part", &MessagePartTemplate::create);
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
    gPartLog = nullptr;
}

PlayerControlObjectTemplate* VehicleTest::position(const std::string& name, int pcoId,
    std::initializer_list<const char*> members) {
    auto* t = make<PlayerControlObjectTemplate>(CID_PlayerControlObjectTemplate, name);
    t->mPcoId = pcoId;
    for (const char* member : members)
        t->addTemplate(member);
    return t;
}

}  // namespace tarvos::test
