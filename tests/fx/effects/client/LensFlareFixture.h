#pragma once
// Lens flares in the game: the effect templates' world with a recording renderer, texture manager and
// render-state stack over a recording device, and a template "glare" made through the console (the active
// template). Objects made are deleted after each case, and lens flare drawing is switched on again.
#include "fx/effects/LensFlare.h"
#include "fx/effects/LensFlareGeom.h"
#include "fx/effects/LensFlareTemplate.h"
#include "tests/fx/effects/client/DrawNotingRenderer.h"
#include "tests/fx/EffectTemplateTest.h"
#include "tests/support/ScopedSlot.h"

#include <string>
#include <vector>

namespace tarvos::test {

class LensFlareFixture : public EffectTemplateTest {
protected:
    LensFlareFixture() {
        run("ObjectTemplate.create LensFlare glare");
        mTemplate = static_cast<LensFlareTemplate*>(templates().getTemplate("glare"));
    }
    ~LensFlareFixture() override {
        manager().deleteAllRegisteredObjects();
        gLensFlareDB.mEnabled = true;
    }

    // Counts on the active template, then its entries built.
    void build(int flares, int coronas) {
        run("ObjectTemplate.setLensFlareCount " + std::to_string(flares));
        run("ObjectTemplate.setCoronaCount " + std::to_string(coronas));
        run("ObjectTemplate.initLensFlares");
    }
    LensFlare* makeLensFlare(const std::string& name = std::string(), LensFlareTemplate* from = nullptr) {
        IObject* object = (from ? from : mTemplate)->createObject();
        if (!object)
            return nullptr;
        object->init();
        if (!name.empty())
            object->setName(name);
        return static_cast<LensFlare*>(object);
    }

    RecordingDevice mDevice;
    quor::tal2::SmartPtr<FakeRenderStates> mStates{new FakeRenderStates(mDevice)};
    ScopedSlot<quor::tal2::rend::IRenderStates*> mStatesSlot{quor::tal2::rend::renderStates, mStates.get()};
    quor::tal2::SmartPtr<DrawNotingRenderer> mRenderer{new DrawNotingRenderer(*mStates)};
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, mRenderer.get()};
    quor::tal2::SmartPtr<FakeTextureManager> mTextures{new FakeTextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> mTexturesSlot{quor::tal2::rend::textureManager, mTextures.get()};
    LensFlareTemplate* mTemplate = nullptr;
};

}  // namespace tarvos::test
