// ObjectTemplate.saveAll and loadAll over a mixed set of templates: a bundle with its members, templates in
// files of their own (one of them a member), and templates of every category (objects, physics parts,
// weapons) come back with the same lines.
#include "tests/tools/admin/AdministrationScriptsTest.h"

#include "tests/support/BuildVariant.h"
#include "tests/support/ScriptReadBack.h"

#include <map>
#include <sstream>

namespace tarvos::test {
namespace {

class TemplateSaveAllReadBackTest : public AdministrationScriptsTest {
protected:
    // Every template the manager lists, with its script lines.
    std::map<std::string, std::string> scripts() {
        std::map<std::string, std::string> all;
        std::istringstream names(run("ObjectTemplate.list"));
        for (std::string name; std::getline(names, name);)
            all[name] = ScriptReadBack::scriptOf(&templateNamed<quor::tal2::world::IObjectTemplate>(name));
        return all;
    }
};

TEST_F(TemplateSaveAllReadBackTest, AMixedSetReadsBackTemplateForTemplate) {
    if (kServerBuild)
        GTEST_SKIP() << "the server writes no template";
    runLines({
        "ObjectTemplate.create SimpleObject wheel",
        "ObjectTemplate.mass 12.345678",
        "ObjectTemplate.create SimpleObject \"spare wheel\"",
        "ObjectTemplate.saveInSeparateFile 1",
        "ObjectTemplate.cullRadiusScale 0.1",
        "ObjectTemplate.create Projectile shell",
        "ObjectTemplate.create FireArms gun",
        "ObjectTemplate.projectileTemplate shell",
        "ObjectTemplate.create Engine motor",
        "ObjectTemplate.create Spring spring",
        "ObjectTemplate.create Bundle turret",
        "ObjectTemplate.addTemplate gun",
        "ObjectTemplate.create Bundle \"my car\"",
        "ObjectTemplate.addTemplate wheel",
        "ObjectTemplate.addTemplate \"spare wheel\"",
        "ObjectTemplate.addTemplate turret",
        "ObjectTemplate.addTemplate motor",
        "ObjectTemplate.addTemplate spring",
        "ObjectTemplate.create Bundle trailer",
        "ObjectTemplate.saveInSeparateFile 1",
        "ObjectTemplate.addTemplate wheel",
        "ObjectTemplate.addTemplate \"spare wheel\"",
    });
    const std::map<std::string, std::string> before = scripts();
    ASSERT_EQ(before.size(), 10u);  // with the administration's camera
    EXPECT_EQ(run("ObjectTemplate.saveAll"), "1");
    EXPECT_EQ(run("ObjectTemplate.loadAll"), "1");
    EXPECT_EQ(scripts(), before);
}

}  // namespace
}  // namespace tarvos::test
