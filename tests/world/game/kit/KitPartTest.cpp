// Kit parts: the active-part flag, the geometry per team with team 0's as the fall-back, and the class
// answers of both part templates.
#include "tests/fakes/FakeGeometry.h"
#include "tests/world/template/BaseTemplateTest.h"
#include "world/api/WorldModules.h"
#include "world/game/kit/ActiveKitPart.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvos::test {
namespace {

// Keeps the names of the geometry templates asked for.
class AskedLibrary final : public FakeGeometryLibrary {
public:
    // The name is recorded before the base class looks it up, so a name it does not know is still
    // seen as asked for.
    IGeometryTemplate* getTemplate(const std::string& wanted) override {
        asked.push_back(wanted);
        return FakeGeometryLibrary::getTemplate(wanted);
    }
    std::vector<std::string> asked;
};

class KitPartTest : public BaseTemplateTest {
protected:
    // The module has to be registered and initialised before any template is made, since the kit
    // part classes are made by their ids.
    KitPartTest() {
        classManager->registerServer(gwModule);
        EXPECT_TRUE(gwModule->init());
    }
    ~KitPartTest() override {
        manager().deleteAllRegisteredObjects();
        EXPECT_TRUE(gwModule->close());
    }

    // The last geometry asked for since the last call; empty when none was.
    std::string askedGeometry() {
        // The string is copied out before the clear, which destroys the stored names. Earlier
        // names are dropped with it, so each call covers just the time since the one before.
        std::string last = library.asked.empty() ? std::string() : library.asked.back();
        library.asked.clear();
        return last;
    }

    SmartPtr<IModule> gwModule{newObjTemplGWModule()};
    AskedLibrary library;
    // Declared after the library, so the slot is destroyed first and does not outlast the object
    // it points at.
    ScopedSlot<quor::tal2::geom::IGeometryTemplateManager*> librarySlot{quor::tal2::geom::geometryTemplateManager,
        &library};
};

TEST_F(KitPartTest, TemplatesAnswerTheirClassesAndMakeTheirObjects) {
    auto* plain = makeTemplateOf<KitPartTemplate>(CID_KitPartTemplate, "helmet");
    auto* active = makeTemplateOf<ActiveKitPartTemplate>(CID_ActiveKitPartTemplate, "pack");
    ASSERT_TRUE(plain && active);
    EXPECT_EQ(active->queryImplementation(CID_ActiveKitPartTemplate), active);
    EXPECT_EQ(active->queryImplementation(CID_KitPartTemplate), static_cast<IObjectTemplate*>(active));
    EXPECT_EQ(active->queryImplementation(CID_BundleTemplate), static_cast<IObjectTemplate*>(active));
    // The answer goes one way: the active template also stands for the plain part class, the plain
    // one returns null for the active class.
    EXPECT_EQ(plain->queryImplementation(CID_ActiveKitPartTemplate), nullptr);
    EXPECT_EQ(plain->getBoneNameIndex(), -1);
    EXPECT_EQ(plain->getBoneName(), "");
    EXPECT_EQ(plain->getCopyLinksCount(), 0);
    auto* helmet = makeSimpleObject<KitPart>(plain);
    auto* pack = makeSimpleObject<KitPart>(active);
    ASSERT_TRUE(helmet && pack);
    EXPECT_FALSE(helmet->isActiveKitPart());
    EXPECT_TRUE(pack->isActiveKitPart());
    EXPECT_TRUE(dynamic_cast<ActiveKitPart*>(pack));
}

TEST_F(KitPartTest, ThePartShowsItsTeamsGeometryElseTeamZerosElseKeepsItsOwn) {
    auto* plain = makeTemplateOf<KitPartTemplate>(CID_KitPartTemplate, "helmet");
    auto* part = makeSimpleObject<KitPart>(plain);
    library.names = {"helmet_grey", "helmet_red", "helmet_blue"};
    part->setTeam(2);  // no entries: nothing asked
    EXPECT_EQ(part->getTeam(), 2);
    EXPECT_EQ(askedGeometry(), "");
    struct Case {
        const char* name;
        std::map<int, std::string> geometries;
        int team;
        const char* shown;  // the geometry template asked for; null: none
    };
    const Case cases[] = {
        {"own team", {{0, "helmet_grey"}, {2, "helmet_red"}}, 2, "helmet_red"},
        {"team 0's for a team without one", {{0, "helmet_grey"}, {1, "helmet_blue"}}, 2, "helmet_grey"},
        {"none for the team nor team 0", {{1, "helmet_blue"}}, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the name, so that the entries of the case before do not carry over into this one.
        templates().deleteTemplate("helmet");
        plain = makeTemplateOf<KitPartTemplate>(CID_KitPartTemplate, "helmet");
        for (const auto& [team, geometry] : c.geometries) {
            plain->setTeamGeometry(team, geometry);
            // If a later entry replaced the first, "second" would be asked for below and the case
            // would fail.
            plain->setTeamGeometry(team, "second");  // the first per team stays
        }
        part = makeSimpleObject<KitPart>(plain);
        // Drops whatever was asked for while the part was made, so the next reading holds the
        // effect of setTeam alone.
        askedGeometry();
        // Counted after the part exists, for the same reason: one more means that setTeam made a
        // geometry, no more that the part kept its own.
        const std::size_t made = library.made.size();
        part->setTeam(c.team);
        EXPECT_EQ(part->getTeam(), c.team);
        // A null name is mapped to the empty string by hand, as a std::string must not be built
        // from a null pointer.
        EXPECT_EQ(askedGeometry(), c.shown ? std::string(c.shown) : std::string());
        EXPECT_EQ(library.made.size(), made + (c.shown ? 1 : 0));
    }
}

}  // namespace
}  // namespace tarvos::test
