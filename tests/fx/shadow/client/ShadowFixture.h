#pragma once
// The shadow manager's world: objects of the world's tests that the near-object manager's grid query finds, the flat
// terrain double, the recording renderer and render-state stack over the recording device, the real render view
// class for the slots' views, and a camera view.
#include "core/IModule.h"
#include "fx/shadow/client/ShadowManager.h"
#include "geom/api/IStandardMeshTemplate.h"
#include "rend/view/RenderView.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeTerrain.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/support/ExpectNear.h"
#include "tests/support/ScopedSlot.h"
#include "tests/world/object/WorldTest.h"

#include <memory>
#include <vector>

namespace tarvos::test {

// The renderer's own view class, so the slots' views project as in the game.
class ShadowViewClasses final : public RefCounted<IClassServer> {
public:
    void getClassList(std::vector<ClassRegInfo>& classes) override {
        classes.emplace_back(rend::CID_RenderView, "quor.tal2.rend.RenderView.Standard",
            [](unsigned int iid, IBase* outer) {
                return refuse ? nullptr : standardFactory<rend::RenderView>(iid, outer);
            });
    }
    void getSingletonList(std::vector<SingletonRegInfo>&) override {}
    // While set, no view is made.
    static inline bool refuse = false;
};

// Everything but the renderer: the world, the grid query, the flat terrain, the slots' view class.
class ShadowWorld : public WorldTest {
protected:
    ShadowWorld() { classManager->registerServer(mViewClasses); }
    ~ShadowWorld() override {
        ShadowViewClasses::refuse = false;
        shadows.reset();
        for (CompositeObject* object : mRoots)
            object->immediateDestroy();
    }

    // The manager with its slots, started as the render setup starts it.
    fx::ShadowManager& start(int slots = 10) {
        shadows = std::make_unique<fx::ShadowManager>();
        shadows->init(slots);
        shadows->setLightDirection(Vec3(0, 1, 0));
        return *shadows;
    }
    // A visible root object with a dynamic shadow and a geometry of the radius, at the position, found by the
    // grid query after those before it.
    CompositeObject* caster(const Vec3& at, float radius = 1.0f) { return caster(at, geometry(radius)); }
    // The same with the geometry given (the fixture keeps it).
    CompositeObject* caster(const Vec3& at, FakeGeometry* shape) {
        CompositeObject* object = bare(at);
        object->setComponent(geom::IID_IGeometry, keep(shape)->asBase());
        return near(object);
    }
    // The root found by the grid query after those before it (the fixture destroys it).
    CompositeObject* near(CompositeObject* root) {
        mRoots.push_back(root);
        grid->near.push_back(root);
        return root;
    }
    // An object with the caster flags and no geometry, not in the grid.
    CompositeObject* bare(const Vec3& at) {
        CompositeObject* object = makeComposite();
        object->mFlags |= OFIsVisible | OFHasDynamicShadow;
        object->setAbsolutePosition(Pos3(at));
        return object;
    }
    FakeGeometry* geometry(float radius = 1.0f) { return keep(new FakeGeometry(radius)); }
    FakeGeometry* keep(FakeGeometry* made) {
        if (mGeometries.empty() || mGeometries.back().get() != made)
            mGeometries.emplace_back(made);
        return made;
    }
    // Makes the geometry a skinned mesh.
    void skin(FakeGeometry* g) { g->extraInterfaces[geom::IID_IAnimatedMesh] = g->asBase(); }
    FakeGeometry* geometryOf(IObject* object) { return static_cast<FakeGeometry*>(object->getGeometry()); }
    const fx::Shadow& slotOf(IObject* object) const {
        for (const fx::Shadow& shadow : shadows->getShadows())
            if (shadow.mObjectId == object->mId)
                return shadow;
        static const fx::Shadow none;
        return none;
    }
    bool holds(IObject* object) const { return slotOf(object).mObjectId != 0; }

    SmartPtr<FakeNearObjectManager> grid{new FakeNearObjectManager()};
    ScopedSlot<IObjectManager*> gridSlot{objectManager, grid.get()};
    SmartPtr<FakeFlatTerrain> terrain{new FakeFlatTerrain()};
    std::unique_ptr<fx::ShadowManager> shadows;

private:
    SmartPtr<ShadowViewClasses> mViewClasses{new ShadowViewClasses()};
    std::vector<SmartPtr<FakeGeometry>> mGeometries;
    std::vector<CompositeObject*> mRoots;
};

// The world with the recording renderer and render-state stack over the recording device, and a camera looking
// down at the origin from the side.
class ShadowFixture : public ShadowWorld {
protected:
    ShadowFixture() {
        camera->look(Vec3(0, 10, -10), Vec3(0, -1, 1));
        renderer->defaultDepth.reset(new FakeTexture("depth"));
    }
    // The slots' textures go while the renderer that made them is there.
    ~ShadowFixture() override { shadows.reset(); }
    void frame() { shadows->drawVisible(terrain.get(), camera.get()); }

    RecordingDevice device;
    SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    ScopedSlot<rend::IRenderer*> rendererSlot{rend::renderer, renderer.get()};
    SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    ScopedSlot<rend::IRenderStates*> statesSlot{rend::renderStates, states.get()};
    SmartPtr<FakeRenderView> camera{new FakeRenderView()};
};

}  // namespace tarvos::test
