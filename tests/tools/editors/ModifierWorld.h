#pragma once
// The world the modifier tests share: the running engine with fake mesh geometries ("thing", colliding, of the
// radius the test gives; "box", colliding and scaleable; "tank", a bundle of two things at (8, 0, 0) and
// (0, 0, 4)), the recording renderer and render states over the recording device, and a view from
// (100, 5, 100) along +z. Events go to a modifier through the helpers with the view or, given null, without one.
#include "core/ConsoleBinding.h"
#include "platform/mac/D3D8Types.h"
#include "rend/api/IRenderStates.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/ScopedBindings.h"
#include "tests/support/RunningEngine.h"
#include "tools/editors/EditorUtils.h"
#include "tools/editors/StateModifier.h"
#include "world/api/IBundleTemplate.h"
#include "world/api/ICompositeObject.h"
#include "world/api/IObjectManager.h"
#include "world/api/IObjectTemplate.h"
#include "world/api/IObjectTemplateManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace quor::tal2::tool {

// The pointer position over the world point in the view.
inline Vec2 pointerOver(rend::IRenderView& view, const Vec3& point) {
    Vec3 inView;
    view.getViewMatrix().transformVec(point, inView);
    const float t = std::tan(view.getFieldOfView() / 2);
    return Vec2(inView.x / inView.z * view.getAspect() / t, inView.y / inView.z / t);
}

class ModifierWorld : public ::testing::Test {
protected:
    ModifierWorld() {
        classManager->registerServer(SmartPtr<IClassServer>(new tarvos::test::FakeGeometryClasses()));
        for (const char* line : {"Object.initGrid 0/0 2048/2048 16 0/0/1000", "GeometryTemplate.create FakeMesh mesh",
                 "GeometryTemplate.create FakeMesh scaled", "ObjectTemplate.create SimpleObject thing",
                 "ObjectTemplate.geometry mesh", "ObjectTemplate.hasCollisionPhysics 1",
                 "ObjectTemplate.create SimpleObject box", "ObjectTemplate.geometry scaled",
                 "ObjectTemplate.hasCollisionPhysics 1", "ObjectTemplate.create Bundle tank",
                 "ObjectTemplate.hasCollisionPhysics 1", "ObjectTemplate.addTemplate thing",
                 "ObjectTemplate.setPosition 8/0/0 0", "ObjectTemplate.addTemplate thing",
                 "ObjectTemplate.setPosition 0/0/4 1"})
            engine.run(line);
        meshes = meshTemplate("mesh");
        meshTemplate("scaled")->scale = Vec3(1, 1, 1);
        view->look(kEye, Vec3(0, 0, 1));
    }

    static tarvos::test::FakeMeshTemplate* meshTemplate(const std::string& name) {
        return static_cast<tarvos::test::FakeMeshTemplate*>(
            static_cast<geom::IGeometryTemplate*>(geom::geometryTemplateManager->getTemplate(name)));
    }
    // A new object of the template at the point, in the grid; no object is active afterwards.
    world::IObject* make(const std::string& templateName, const Vec3& at, float radius = 1.0f) {
        meshes->radius = radius;
        meshTemplate("scaled")->radius = radius;
        engine.run("Object.create " + templateName);
        world::IObject* object = world::objectManager->getActiveObject();
        EXPECT_NE(object, nullptr) << templateName;
        if (!object)
            return nullptr;
        object->setAbsolutePosition(at);
        world::objectManager->updateObjectsInGrid();
        world::objectManager->setActiveObject(nullptr);
        return object;
    }
    Vec2 pointerAt(const Vec3& point) { return pointerOver(*view, point); }

    void move(StateModifier& modifier, const Vec2& at, unsigned int keys = 0, bool withView = true) {
        modifier.onMousePos({at.x, at.y, keys}, selection, withView ? view.get() : nullptr);
    }
    void left(StateModifier& modifier, bool pressed, unsigned int keys = 0, bool withView = true) {
        modifier.onMouseLeft({pressed, keys}, parameters, selection, withView ? view.get() : nullptr);
    }
    void right(StateModifier& modifier, bool pressed) {
        modifier.onMouseRight({pressed, 0}, parameters, selection, view.get());
    }
    void key(StateModifier& modifier, unsigned int code, bool withView = true) {
        modifier.onKeyUp(code, selection, withView ? view.get() : nullptr);
    }
    // A press and release at the point.
    void click(StateModifier& modifier, const Vec2& at, unsigned int keys = 0) {
        move(modifier, at, keys);
        left(modifier, true, keys);
        left(modifier, false, keys);
    }
    // A right-button drag from x0 to x1 at height y.
    void rightDrag(StateModifier& modifier, float x0, float x1, float y = 0.0f, bool withView = true) {
        move(modifier, Vec2(x0, y), 0, withView);
        right(modifier, true);
        move(modifier, Vec2(x1, y), 0, withView);
        right(modifier, false);
    }
    // The draws of the next render, as "primitive block" with the world transform each was drawn with.
    struct Draw {
        int primitive;
        rend::IVertexBlock* block;
        Mat4 world;
    };
    std::vector<Draw> drawsOf(StateModifier& modifier, bool withView = true) {
        std::vector<Draw> draws;
        renderer->onDrawBlock = [&] {
            Mat4 world;
            const D3DMATRIX matrix = device.transform(D3DTS_WORLD);
            std::memcpy(&world, &matrix, 64);
            const std::string& call = renderer->calls.back();
            draws.push_back({std::stoi(call.substr(std::string("drawBlock ").size())), renderer->boundBlock, world});
        };
        modifier.render(selection, font.get(), withView ? view.get() : nullptr);
        renderer->onDrawBlock = nullptr;
        return draws;
    }

    const Vec3 kEye{100, 5, 100};
    tarvos::test::RunningEngine engine;
    SmartPtr<tarvos::test::FakeRenderer> renderer{new tarvos::test::FakeRenderer()};
    tarvos::test::ScopedSlot<rend::IRenderer*> rendererSlot{rend::renderer, renderer.get()};
    tarvos::test::RecordingDevice device;
    SmartPtr<tarvos::test::FakeRenderStates> states{new tarvos::test::FakeRenderStates(device)};
    tarvos::test::ScopedSlot<rend::IRenderStates*> statesSlot{rend::renderStates, states.get()};
    SmartPtr<tarvos::test::FakeRenderView> view{new tarvos::test::FakeRenderView(1.0f, 500.0f, 0.75f)};
    SmartPtr<tarvos::test::FakeFont> font{new tarvos::test::FakeFont()};
    tarvos::test::FakeMeshTemplate* meshes = nullptr;
    SelectionList selection;
    RandParameters parameters;
};

// The assembler's notice of a changed template, which comes with the assembler: the names it was given.
inline std::vector<std::string>& modifiedTemplates() {
    static std::vector<std::string> names;
    return names;
}
inline const ConsoleTable& assemblerRecorder() {
    using namespace console;
    static const ConsoleTable table{
        SetConsoleClassDefaults("objectAssembler", 2),
        method("addModifiedTemplate", [](const std::string& name) { modifiedTemplates().push_back(name); }),
    };
    return table;
}

// A tank in view at (100, 5, 130), its parts selected by the test; the assembler's notices recorded.
class TemplatePartWorld : public ModifierWorld {
protected:
    TemplatePartWorld() {
        modifiedTemplates().clear();
        tank = make("tank", Vec3(100, 5, 130));
        for (world::ICompositeObject* part = tank ? tank->getChild() : nullptr; part; part = part->getSibling())
            (part->getRelativePosition().x == 8.0f ? side : front) = part;
        EXPECT_TRUE(side && front);
    }
    // The tank template's member as its lines left it.
    Mat4 member(int index) {
        auto* bundle = static_cast<world::IBundleTemplate*>(
            world::objectTemplateManager->getTemplate("tank")->queryInterface(world::IID_IBundleTemplate));
        return bundle ? bundle->getTransformation(index) : Mat4::getIdentity();
    }

    tarvos::test::ScopedBindings recorder{assemblerRecorder().objects()};
    world::IObject* tank = nullptr;
    // Member 0 at (8, 0, 0) and member 1 at (0, 0, 4).
    world::ICompositeObject* side = nullptr;
    world::ICompositeObject* front = nullptr;
};

}  // namespace quor::tal2::tool
