#pragma once
// The game application's own render setup among fakes: the application object of SetupFixture without a
// render setup part, so that it makes its own, in a class registry that holds the classes the render setup
// makes (window, texture and shader handlers, decal manager, object drawer, fonts, and the geometry's own
// sub-shader builders) as the test lists them; the recording renderer with the recording device under the render
// states, the render view, shader and texture managers, a sky, shadows, the standard mesh renderer, the ray tracer, the
// AI's settings, a game, the HUD and the menus in their slots. Everything the render setup does to them goes to the one
// call log.
#include "core/LoadStat.h"
#include "game/ai/api/IAISettingsModifier.h"
#include "game/view/LoadScreen.h"
#include "game/view/GameView.h"
#include "game/view/RenderSetup.h"
#include "geom/meshdraw/StandardMeshShaderBuilder.h"
#include "geom/terrain/patchdraw/PatchShaderBuilder.h"
#include "tests/fakes/FakeAI.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/fakes/FakeEditors.h"
#include "tests/fakes/FakeEffects.h"
#include "tests/fakes/FakeGameRules.h"
#include "tests/fakes/FakeGeometry.h"
#include "tests/fakes/FakeHud.h"
#include "tests/fakes/FakeMenus.h"
#include "tests/fakes/FakeObjectManager.h"
#include "tests/fakes/FakeRenderStates.h"
#include "tests/fakes/FakeRenderView.h"
#include "tests/fakes/FakeRenderWindow.h"
#include "tests/fakes/FakeRenderer.h"
#include "tests/fakes/FakeSkyWeather.h"
#include "tests/fakes/RecordingDevice.h"
#include "tests/game/app/SetupFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvos::test {

class RenderFixture : public SetupFixture {
protected:
    using ClassRegInfo = quor::tal2::ClassRegInfo;
    using IBase = quor::tal2::IBase;

    RenderFixture() { quor::gw::LoadScreen::resetTiming(); }
    ~RenderFixture() override { quor::tal2::LoadStat::setSleepFunction(nullptr); }

    // The application object with its own render setup, in a registry of the listed classes (made on first
    // use).
    quor::gw::RenderSetup& renderSetup() {
        if (!mRenderSetup) {
            quor::gw::SetupParts with = parts();
            with.renderSetup = nullptr;
            mRenderSetup = dynamic_cast<quor::gw::RenderSetup*>(setup(with).parts().renderSetup());
            mClasses.reset(new FakeClasses(classes));
        }
        return *mRenderSetup;
    }
    // The render setup started as engine initialisation starts it; false at the first step that fails.
    bool startRendering() {
        quor::gw::RenderSetup& render = renderSetup();
        return render.initTextureManager() && render.initShaderManager() && render.initRenderer() &&
               render.initShadowManager() && render.initDecalManager() && render.initTerrain() &&
               render.initObjectDrawer();
    }
    FakeWindow* window() { return static_cast<FakeWindow*>(renderSetup().getWindow()); }
    FakeFont* mainFont() { return static_cast<FakeFont*>(renderSetup().getMainFont()); }
    // Without the class of that id.
    void withoutClass(unsigned int classId) {
        std::erase_if(classes, [classId](const ClassRegInfo& row) { return row.classId == classId; });
    }
    // The extension each texture handler given to the texture manager carries: its class id.
    std::vector<std::string> textureHandlerClasses() const {
        std::vector<std::string> ids;
        for (const auto& handler : textures->handlers)
            ids.push_back(static_cast<FakeTextureHandler*>(handler.get())->extensions);
        return ids;
    }

    // A texture handler that names its class in its extensions.
    template <unsigned int Cid>
    static IBase* textureHandler(unsigned int iid, IBase* outer) {
        if (outer)
            return nullptr;
        auto* handler = new FakeTextureHandler();
        handler->extensions = std::to_string(Cid);
        IBase* result = handler->queryInterface(iid);
        if (!result)
            handler->release();
        return result;
    }
    // Fonts: fontsLeft more can be made, and they refuse their file when fontFilesFail.
    static IBase* font(unsigned int iid, IBase* outer) {
        if (fontsLeft-- <= 0)
            return nullptr;
        IBase* made = quor::tal2::standardFactory<FakeFont>(iid, outer);
        if (made)
            static_cast<FakeFont*>(static_cast<quor::tal2::fx::IFont*>(made))->refuseLoad = fontFilesFail;
        return made;
    }
    static std::unique_ptr<quor::tal2::fx::IShadowManager> makeShadows() {
        return std::make_unique<FakeShadowManager>(*sLog);
    }
    static void noSleep(unsigned int) {}

    static inline int fontsLeft = 2;
    static inline bool fontFilesFail = false;
    static inline CallLog* sLog = nullptr;
    std::vector<ClassRegInfo> classes{
        {quor::tal2::rend::CID_Win32Window, "quor.tal2.rend.Window.Win32", &quor::tal2::standardFactory<FakeWindow>},
        {quor::tal2::rend::CID_BinkTextureHandler, "quor.tal2.rend.TextureHandler.Bink",
            &textureHandler<quor::tal2::rend::CID_BinkTextureHandler>},
        {quor::tal2::rend::CID_CubeTextureHandler, "quor.tal2.rend.TextureHandler.Cube",
            &textureHandler<quor::tal2::rend::CID_CubeTextureHandler>},
        {quor::tal2::rend::CID_TargaTextureHandler, "quor.tal2.rend.TextureHandler.Targa",
            &textureHandler<quor::tal2::rend::CID_TargaTextureHandler>},
        {quor::tal2::rend::CID_DDSTextureHandler, "quor.tal2.rend.TextureHandler.DDS",
            &textureHandler<quor::tal2::rend::CID_DDSTextureHandler>},
        {quor::tal2::rend::CID_StandardShaderHandler, "quor.tal2.rend.ShaderHandler.Standard",
            &quor::tal2::standardFactory<FakeShaderHandler>},
        {quor::tal2::world::CID_DecalManager, "quor.tal2.fx.DecalManager",
            &quor::tal2::standardFactory<FakeDecalManager>},
        {quor::tal2::world::CID_ObjectDrawer, "quor.tal2.world.ObjectDrawer",
            &quor::tal2::standardFactory<FakeObjectDrawer>},
        {quor::tal2::fx::CID_NewRendFont, "quor.tal2.fx.Font.NewRend", &font},
        {quor::tal2::geom::CID_StandardMeshShaderBuilder, "quor.tal2.rend.SubShaderBuilder.StandardMesh",
            &quor::tal2::geom::StandardMeshShaderBuilder::create},
        {quor::tal2::geom::CID_PatchShaderBuilder, "quor.tal2.rend.SubShaderBuilder.Patch",
            &quor::tal2::geom::PatchShaderBuilder::create},
    };

    RecordingDevice device;
    quor::tal2::SmartPtr<FakeRenderer> renderer{new FakeRenderer()};
    quor::tal2::SmartPtr<FakeRenderStates> states{new FakeRenderStates(device)};
    quor::tal2::SmartPtr<FakeRenderView> view{new FakeRenderView()};
    quor::tal2::SmartPtr<FakeShaderManager> shaders{new FakeShaderManager()};
    quor::tal2::SmartPtr<FakeTextureManager> textures{new FakeTextureManager()};
    quor::tal2::SmartPtr<FakeLightmapRenderer> meshes{new FakeLightmapRenderer(log)};
    FakeSky sky{log};
    FakeRayTracer rayTracer;
    FakeAISettings aiSettings;
    FakeGame game{log};
    FakeHud hud{log};
    FakeMenuManager menus;
    ScopedSlot<quor::tal2::rend::IRenderer*> mRendererSlot{quor::tal2::rend::renderer, renderer.get()};
    ScopedSlot<quor::tal2::rend::IRenderStates*> mStatesSlot{quor::tal2::rend::renderStates, states.get()};
    ScopedSlot<quor::tal2::rend::IRenderView*> mViewSlot{quor::tal2::rend::renderView, view.get()};
    ScopedSlot<quor::tal2::rend::IShaderManager*> mShadersSlot{quor::tal2::rend::shaderManager, shaders.get()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> mTexturesSlot{quor::tal2::rend::textureManager, textures.get()};
    ScopedSlot<quor::tal2::geom::IStandardMeshRenderer*> mMeshesSlot{quor::tal2::geom::standardMeshRenderer,
        meshes.get()};
    ScopedSlot<quor::tal2::fx::ISky*> mSkySlot{quor::tal2::fx::mySky, &sky};
    ScopedSlot<quor::tal2::tool::IRayTracer*> mRayTracerSlot{quor::tal2::tool::rayTracer, &rayTracer};
    ScopedSlot<quor::gw::ai::IAISettingsModifier*> mAiSlot{quor::gw::ai::aiSettingsModifier, &aiSettings};
    ScopedSlot<quor::gw::IGame*> mGameSlot{quor::gw::game, nullptr};
    // The game program's view, which makes the application object's render setup.
    quor::gw::GameView mGameView;
    ScopedSlot<quor::gw::IGameView*> mGameViewSlot{quor::gw::gameView, &mGameView};
    ScopedSlot<quor::gw::IHudManager*> mHudSlot{quor::gw::hudManager, &hud};
    ScopedSlot<quor::tal2::menu::IMenuManager*> mMenusSlot{quor::tal2::menu::menuManager, &menus};
    ScopedSlot<std::unique_ptr<quor::tal2::fx::IShadowManager> (*)()>
        mShadowFactorySlot{quor::tal2::fx::makeShadowManager, &makeShadows};
    ScopedSlot<decltype(quor::tal2::rend::makeOverlayTexture)> mOverlaySlot{quor::tal2::rend::makeOverlayTexture,
        &FakeOverlayTexture::make};
    ScopedSlot<CallLog*> mLogSlot{sLog, &log};
    ScopedSlot<CallLog*> mWindowLogSlot{FakeWindow::log, &log};
    ScopedSlot<bool> mRefuseWindowSlot{FakeWindow::refuseOpen, false};
    ScopedSlot<int> mFontsSlot{fontsLeft, 2};
    ScopedSlot<bool> mFontFilesSlot{fontFilesFail, false};
    ScopedSlot<quor::tal2::Vec4> mPausedColourSlot{quor::gw::g_pausedShadowColor, quor::tal2::Vec4(0, 0, 0, 0)};
    ScopedSlot<quor::tal2::LoadStat::LoadCallback> mLoadCallbackSlot{quor::tal2::loadStat->mLoadCallback, nullptr};

private:
    quor::gw::RenderSetup* mRenderSetup = nullptr;
    quor::tal2::SmartPtr<FakeClasses> mClasses;
};

}  // namespace tarvos::test
