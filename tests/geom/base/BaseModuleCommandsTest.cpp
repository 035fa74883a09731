// The geometry base module's commands in the running engine: the simple geometry and mesh template
// properties with the names they share, the Object.geometry commands of the active object's geometry, the
// class-wide switches with their defaults and access, and simple geometry templates saved and read back.
#include "geom/api/ISimpleGeom.h"
#include "geom/mesh/AnimatedMesh.h"
#include "geom/mesh/StandardMeshTemplateBase.h"
#include "geom/particle/ParticleSystem.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/support/BuildVariant.h"
#include "tests/support/RunningEngine.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/ScriptReadBack.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

namespace quor::tal2::geom {
namespace {

using tarvos::test::RunningEngine;
using Steps = std::vector<RunningEngine::Step>;

// The engine is declared before the object, so the object is destroyed first, while the engine it
// came from still exists.
class BaseModuleCommandsTest : public ::testing::Test {
protected:
    // An object of a simple object template carrying a geometry of the named template, made active.
    void activateObjectWith(const std::string& geometryTemplate) {
        // A case may call this more than once; the object template is made by the first call and
        // found again by later ones. The geometry template, by contrast, must already exist, since
        // its lookup is used without a check.
        world::IObjectTemplate* crate = world::objectTemplateManager->getTemplate("crate");
        if (!crate)
            crate = world::objectTemplateManager->createTemplate("SimpleObject", "crate");
        mObject.reset(crate->createObject());
        SmartPtr<IGeometry> geometry(geometryTemplateManager->getTemplate(geometryTemplate)->createGeometry());
        // The geometry is attached before the object becomes active, so the Object.geometry
        // commands find it at once.
        mObject->setComponent(IID_IGeometry, geometry.get());
        world::objectManager->setActiveObject(mObject.get());
    }
    // The body runs before the members are destroyed, so the manager lets go of the object while
    // both it and the engine are still there.
    ~BaseModuleCommandsTest() override {
        if (world::objectManager)
            world::objectManager->setActiveObject(nullptr);
    }

    RunningEngine mEngine;
    SmartPtr<world::IObject> mObject;
};

TEST_F(BaseModuleCommandsTest, SimpleGeometryTemplatePropertiesSetAndReadBack) {
    // The steps run in order on one engine and build on each other; a setter that is accepted
    // answers with empty text. Type names are read without regard to case. An unknown one, Cube,
    // is no error but gives Sphere, which shows because the type before it was Plane. Two kinds of
    // bad tessellation differ: 1/8 can be read and is dropped silently, while 16 cannot be read as
    // a pair and gives a message. Both leave the old value.
    mEngine.expectSteps({
        {"GeometryTemplate.create SimpleGeom ball", "ball"},
        {"GeometryTemplate.type", "Sphere"},
        {"GeometryTemplate.type plane", ""},
        {"GeometryTemplate.type", "Plane"},
        {"GeometryTemplate.type Cube", ""},
        {"GeometryTemplate.type", "Sphere"},
        {"GeometryTemplate.type BOX", ""},
        {"GeometryTemplate.type", "Box"},
        {"GeometryTemplate.color", "1/1/1"},
        {"GeometryTemplate.color 1/0.5/0", ""},
        {"GeometryTemplate.color", "1/0.5/0"},
        {"GeometryTemplate.tesselation", "40/40"},
        {"GeometryTemplate.tesselation 16/8", ""},
        {"GeometryTemplate.tesselation", "16/8"},
        {"GeometryTemplate.tesselation 1/8", ""},  // refused: unchanged
        {"GeometryTemplate.tesselation", "16/8"},
        {"GeometryTemplate.tesselation 16", "Wrong argument 1: \"16\" does not read as BaseVector2<uint>!"},
        {"GeometryTemplate.scale 2/2/2", ""},
        {"GeometryTemplate.scale", "2/2/2"},
        {"GeometryTemplate.reloadShader", ""},
        {"GeometryTemplate.color 1/x/0", "Wrong argument 1: \"1/x/0\" does not read as Vec3!"},
        {"GeometryTemplate.color", "1/0.5/0"},
    });
    // A server build does not register the shader property at all, so the command is unknown there
    // rather than refused.
    if (!tarvos::test::kServerBuild)
        mEngine.expectSteps({{"GeometryTemplate.shader water", ""}, {"GeometryTemplate.shader", "water"}});
    else
        mEngine.expectSteps({{"GeometryTemplate.shader water", "Unknown object or method!"}});
}

// Commands of one name belong to several template kinds; only the active template's kind answers.
TEST_F(BaseModuleCommandsTest, SharedNamesAnswerForTheActiveTemplatesKind) {
    // Each create also makes the new template the active one, so the same command can change from
    // unknown to known and back. The color is refused for the mesh, works for the simple geometry
    // and is refused again for the particle system. Setting LOD ranges is accepted before a mesh
    // is loaded, but nothing is kept to read back: the distance of LOD 2 stays 0.
    mEngine.expectSteps({
        {"GeometryTemplate.create StandardMesh rock", "rock"},
        {"GeometryTemplate.color 1/0.5/0", "Unknown object or method!"},
        {"GeometryTemplate.type", "Unknown object or method!"},
        {"GeometryTemplate.file meshes/rock.sm", ""},
        {"GeometryTemplate.file", "meshes/rock.sm"},
        {"GeometryTemplate.file a b", "Properties only takes one argument!"},
        {"GeometryTemplate.lods", "0"},
        {"GeometryTemplate.lods 2", "Property is only readable!"},
        {"GeometryTemplate.setLodRange 0 50 1 150 2 400", ""},
        {"GeometryTemplate.getLodDistance 2", "0"},  // no LOD loaded
        {"GeometryTemplate.scale 3/3/3", ""},
        {"GeometryTemplate.scale", "3/3/3"},
        {"GeometryTemplate.setSkin soldier", "Unknown object or method!"},
        {"GeometryTemplate.create AnimatedMesh body", "body"},
        {"GeometryTemplate.setSkin soldier", ""},
        {"GeometryTemplate.file meshes/body.sm", ""},
        {"GeometryTemplate.file", "meshes/body.sm"},
        {"GeometryTemplate.create SimpleGeom ball", "ball"},
        {"GeometryTemplate.file", "Unknown object or method!"},
        {"GeometryTemplate.color 1/0.5/0", ""},
        {"GeometryTemplate.color", "1/0.5/0"},
        {"GeometryTemplate.create ParticleSystemTemplate smoke", "smoke"},
        {"GeometryTemplate.scale 2/2/2", "Unknown object or method!"},
        {"GeometryTemplate.color", "Unknown object or method!"},
    });
}

TEST_F(BaseModuleCommandsTest, ObjectGeometryCommandsActOnTheActiveObjectsGeometry) {
    // Both templates are made first because activateObjectWith() looks them up by name. Their
    // existence is not enough for the Object.geometry commands, which stay unknown until an object
    // is active.
    mEngine.expectSteps({{"GeometryTemplate.create SimpleGeom ball", "ball"},
        {"GeometryTemplate.create ParticleSystemTemplate smoke", "smoke"},
        {"Object.geometry.color", "Unknown object or method!"}});  // no active object
    activateObjectWith("ball");
    mEngine.expectSteps({
        {"Object.geometry.type", "Sphere"},
        {"Object.geometry.type box", ""},
        {"Object.geometry.type", "Box"},
        {"Object.geometry.color 0.5/0.5/0.5", ""},
        {"Object.geometry.color", "0.5/0.5/0.5"},
        {"Object.geometry.tesselation 8/4", ""},
        {"Object.geometry.tesselation", "8/4"},
        {"Object.geometry.scale 2/3/4", ""},
        {"Object.geometry.scale", "2/3/4"},
        {"Object.geometry.reload", "Unknown object or method!"},  // no mesh
    });
    // The object's own component is asked directly, which shows that the commands changed this
    // geometry and not just the text they print.
    auto* simple = static_cast<ISimpleGeom*>(mObject->queryComponent(IID_IGeometry, IID_ISimpleGeom));
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->getType(), SGBox);
    EXPECT_EQ(simple->getTesselation(), Tesselation(8, 4));
    EXPECT_EQ(geometryTemplateManager->getTemplate("ball")->queryInterface(IID_ISimpleGeomTemplate) != nullptr, true);
    // The particle template was created last and is still the active one, so ball must be made
    // active before its type can be read.
    EXPECT_EQ(mEngine.run("GeometryTemplate.active ball"), "");
    EXPECT_EQ(mEngine.run("GeometryTemplate.type"), "Sphere");  // the template keeps its own

    // A new object with another kind of geometry takes over as the active one. The commands of
    // simple geometry disappear with the old one, while the template name works for both kinds.
    activateObjectWith("smoke");
    mEngine.expectSteps({{"Object.geometry.scale", "Unknown object or method!"},
        {"Object.geometry.color", "Unknown object or method!"}, {"Object.geometry.template", "smoke"}});
}

TEST_F(BaseModuleCommandsTest, SwitchesPrintTheirDefaultsAndSetTheClassWideValues) {
    // These values belong to the classes and not to the engine, so they would carry over between
    // cases. The defaults printed below are the ones the slots put in here.
    tarvos::test::ScopedSlot<int> drawCollisionLod(StandardMeshTemplateBase::m_drawCollisionLod, -1);
    tarvos::test::ScopedSlot<int> simplify(StandardMeshTemplateBase::m_simplifyMeshes, 0);
    tarvos::test::ScopedSlot<bool> software(AnimatedMeshTemplateImpl::m_forceSwSkinning, false);
    tarvos::test::ScopedSlot<float> cullFactorScale(ParticleSystem::m_cullFactorScale, 1.0f);
    {
        // The game's engine has a mesh renderer of its own; the server's has none.
        tarvos::test::ScopedSlot<IStandardMeshRenderer*> none(standardMeshRenderer, nullptr);
        // The availability of the command follows the renderer pointer at the moment of the call,
        // not at start-up. The block ends this slot before the fake renderer is put in below.
        EXPECT_EQ(mEngine.run("StandardMesh.enable"), "Unknown object or method!");
    }
    // Declared before its slot, so at the end of the case the slot is undone while the fake still
    // exists.
    SmartPtr<tarvos::test::FakeStandardMeshRenderer> meshes(new tarvos::test::FakeStandardMeshRenderer());
    tarvos::test::ScopedSlot<IStandardMeshRenderer*> meshesSlot(standardMeshRenderer, meshes.get());
    // The object name is matched without regard to case, as standardMesh.enable shows. A switch
    // reads 0 or 1 but not the word true; that last line is refused and leaves the 1 set just
    // before it, which the check on the field below confirms.
    mEngine.expectSteps({
        {"ParticleSystem.cullFactorScale", "1"},
        {"StandardMesh.drawCollisionLods", "-1"},
        {"Renderer.simplifyMeshes", "0"},
        {"Renderer.forceSwSkinning", "0"},
        {"StandardMesh.enable", "1"},
        {"StandardMesh.enable 0", ""},
        {"standardMesh.enable", "0"},
        {"StandardMesh.reloadLightmaps", ""},
        {"StandardMesh.lightmapEnable", "Unknown object or method!"},  // no shader builder
        {"ParticleSystem.cullFactorScale 0.25", ""},
        {"StandardMesh.drawCollisionLods 0", ""},
        {"Renderer.simplifyMeshes 1", ""},
        {"Renderer.forceSwSkinning 1", ""},
        {"Renderer.forceSwSkinning true", "Wrong argument 1: \"true\" does not read as bool!"},
    });
    // The fields are read without the console, so a command that merely echoed its argument would
    // fail here. The enable switch is looked up in the fake renderer, where the command has to
    // arrive.
    EXPECT_EQ(ParticleSystem::m_cullFactorScale, 0.25f);
    EXPECT_EQ(StandardMeshTemplateBase::m_drawCollisionLod, 0);
    EXPECT_EQ(StandardMeshTemplateBase::m_simplifyMeshes, 1);
    EXPECT_TRUE(AnimatedMeshTemplateImpl::m_forceSwSkinning);
    EXPECT_FALSE(meshes->enable);

    // End users may switch the renderer's two, nothing else.
    const auto asEndUser = [&](const std::string& line) {
        // The same console is called with the access level of an end user. The two commands
        // refused below were carried out above through the engine's own helper, so it is the level
        // and not the command that makes the difference.
        std::string result;
        mEngine.console().handleCommand(line, result, io::EndUserAccess);
        return result;
    };
    EXPECT_EQ(asEndUser("Renderer.simplifyMeshes"), "1");
    EXPECT_EQ(asEndUser("Renderer.forceSwSkinning"), "1");
    EXPECT_EQ(asEndUser("StandardMesh.drawCollisionLods"), "Unauthorised method!");
    EXPECT_EQ(asEndUser("ParticleSystem.cullFactorScale"), "Unauthorised method!");
}

// One awkward value per setting, the tesselation too.
TEST_F(BaseModuleCommandsTest, SimpleGeometryTemplatesReloadToTheSameSettings) {
    tarvos::test::ScriptReadBack scripts(mEngine.disk());
    // The command that writes the file, the file it writes, and the command that deletes the
    // templates, so that values found afterwards can come from the file alone.
    const tarvos::test::ScriptStore store{"GeometryTemplate.saveAll geometry/saved.con", "geometry/saved.con",
        "GeometryTemplate.deleteAll"};
    // Each entry gives the line that sets a value, the line that reads it and the text expected.
    // The name has no setter because the create command gives it. The values strain the text form:
    // a blank that needs quotes, a number so small that it is written with an exponent, and
    // 1234.5678, which has more than the six significant digits printed and is expected as
    // 1234.57.
    std::vector<tarvos::test::ScriptSetting> settings{
        {"", "GeometryTemplate.name", "big ball"},
        {"GeometryTemplate.type Plane", "GeometryTemplate.type", "Plane"},
        {"GeometryTemplate.color 0.1/1234.5678/0", "GeometryTemplate.color", "0.1/1234.57/0"},
        {"GeometryTemplate.scale 1e-07/2/3", "GeometryTemplate.scale", "1e-07/2/3"},
        {"GeometryTemplate.tesselation 3/256", "GeometryTemplate.tesselation", "3/256"},
    };
    // The shader is added for builds that have the property; its blank tests the quoting of a
    // setting as the name tests that of the create line.
    if (!tarvos::test::kServerBuild)
        settings.push_back({"GeometryTemplate.shader \"sea water\"", "GeometryTemplate.shader", "sea water"});
    // The name is quoted here but expected without quotes above, so the quotes must be written to
    // the file and taken off again when it is read.
    scripts.expectSettingsReadBack("GeometryTemplate.create SimpleGeom \"big ball\"", settings, store);
}

}  // namespace
}  // namespace quor::tal2::geom
