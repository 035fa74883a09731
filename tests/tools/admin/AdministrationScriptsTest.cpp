/*
 * Prepares a running engine in which saved object scripts can be executed. The constructor
 * registers the fake classes with the class manager, then the template kinds under their script
 * names, and last sets up the grid and the camera through the engine. The helpers run console
 * lines on that state and list what the grids hold.
 */
#include "tests/tools/admin/AdministrationScriptsTest.h"

#include "core/ClassManager.h"
#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeGameObjects.h"
#include "tests/fakes/FakeGeometry.h"
#include "world/api/IObjectManager.h"
#include "world/object/WorldConsoleTypes.h"

#include <sstream>

namespace tarvos::test {

namespace {

// One row feeds both registrations, so the class id and the script's kind name cannot drift apart.
// Id 38017 is offered as the class "quor.tal2.world.ObjectTemplate.Spring" and registered with the
// template manager as "Spring".
struct KindClass {
    unsigned int id;
    const char* name;
    quor::tal2::IBase* (*factory)(unsigned int, quor::tal2::IBase*);
};

// A row's id need not be the number its template class is made with: 39901 is registered as a kind
// of its own, while its TemplateOfClass takes 38053, the id of the ControlPoint row.
const KindClass kKindClasses[] = {
    {38004, "EffectBundle", &quor::tal2::standardFactory<FakeEffectBundleTemplate>},
    {38037, "Projectile", &TemplateOfClass<38037>::create},
    {38041, "FireArmsBundle", &TemplateOfClass<38041>::create},
    {38006, "Engine", &TemplateOfClass<38006>::create},
    {38017, "Spring", &TemplateOfClass<38017>::create},
    {38053, "ControlPoint", &TemplateOfClass<38053>::create},
    {38049, "ObjectSpawner", &TemplateOfClass<38049>::create},
    // A control point whose objects are spawn points too, and a simple object that players control.
    {39901, "SpawningControlPoint", &TemplateOfClass<38053, SpawningObject>::create},
    {39902, "Vehicle", &TemplateOfClass<quor::tal2::world::CID_SimpleObjectTemplate, Vehicle>::create},
};

class KindClasses final : public quor::tal2::RefCounted<quor::tal2::IClassServer> {
public:
    void getClassList(std::vector<quor::tal2::ClassRegInfo>& classes) override {
        for (const KindClass& kind : kKindClasses)
            classes.emplace_back(kind.id, std::string("quor.tal2.world.ObjectTemplate.") + kind.name, kind.factory);
    }
    void getSingletonList(std::vector<quor::tal2::SingletonRegInfo>&) override {}
};

}  // namespace

AdministrationScriptsTest::AdministrationScriptsTest() {
    quor::tal2::classManager->registerServer(quor::tal2::SmartPtr<quor::tal2::IClassServer>(new FakeGeometryClasses()));
    quor::tal2::classManager->registerServer(quor::tal2::SmartPtr<quor::tal2::IClassServer>(new KindClasses()));
    // Comes after the class servers, so the class manager already has a factory for each id named
    // here.
    for (const KindClass& kind : kKindClasses)
        quor::tal2::world::objectTemplateManager->registerTemplateClass(kind.id, kind.name);
    runLines({"Object.initGrid 0/0 2048/2048 16 0/0/1000"});
    // The camera (object id1, template ObjectManagerCamera) is there from the start, as in the game.
    quor::tal2::world::objectManager->getCamera();
}

void AdministrationScriptsTest::runLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // The empty check has to come first, since back() needs a character. A refusal is reported
        // with its line, and the remaining lines still run.
        const std::string printed = run(line);
        EXPECT_TRUE(printed.empty() || printed.back() != '!') << line << ": " << printed;
    }
}

std::string AdministrationScriptsTest::objectNames() {
    quor::tal2::world::IObjectManager& objects = *quor::tal2::world::objectManager;
    objects.destroyObjects();
    // Objects are streamed as const IObject pointers, which print as names. With "a" in the
    // no-collision grid and "b" in the other, the result is "a b ", with the trailing blank.
    std::ostringstream names;
    for (auto* grid : {&objects.getAllNoCollisionObjectsFromGrid(), &objects.getAllObjectsFromGrid()})
        for (const auto& [id, object] : *grid)
            if (object != objects.getCamera())
                names << static_cast<const quor::tal2::world::IObject*>(object) << " ";
    return names.str();
}

}  // namespace tarvos::test
