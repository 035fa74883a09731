#pragma once
// The menu System on the engine: menus in a fixed space of 800 x 600 units (origin in the screen's centre, y
// down) drawn with the menu quad drawer over the whole back buffer, menu fonts and pictures as handles, menu
// files through the engine's file manager, and the game's input records as buttons with key repeat. The
// game's root menu owns one and drives it once a frame: setGameInput, update, paint.
#include "core/SmartItf.h"
#include "menu/System.h"
#include "menu/api/ILocaleSource.h"
#include "menu/engine/GameInputButtons.h"
#include "menu/engine/MenuFonts.h"
#include "menu/engine/MenuPictures.h"
#include "menu/engine/MenuStreams.h"
#include "rend/api/IRenderView.h"

#include <string>

namespace quor::tal2::menu {

class Tal2System : public vyne::System {
    VYNE_CLASS(Tal2System)

public:
    Tal2System() : Tal2System(0.0f, 0.0f) {}
    Tal2System(float width, float height);
    ~Tal2System() override;

    bool init() override;
    bool exit() override;
    // The menu space stays 800 x 600; any other display size is drawn with bilinear filtering.
    void setSize(float width, float height) override;
    // A step longer than a second is a zero step.
    bool update(float seconds) override;
    vyne::OStream* infoOStream() override { return &mInfo; }
    vyne::IStream* createIStream(const char* name) override;
    vyne::OStream* createOStream(const char* name) override;
    bool setPointerPosition(float& /*x*/, float& /*y*/) override { return true; }
    bool charPaint(int character, int font, vyne::PaintData& data) override;
    bool charMetrics(int character, int font, vyne::CharacterMetrics& metrics) override;
    float charKerning(int first, int second, int font) override;
    float fontHeight(int font) override;
    float loadedFontRatio(int font) override;
    int fontHandle(const char* name) override { return mFonts.handle(name); }
    const char* fontName(int font) override;
    bool picturePaint(int picture, vyne::PaintData& data) override;
    int pictureHandle(const char* name) override;
    const char* pictureName(int picture) override;
    float pictureWidth(int picture) override;
    float pictureHeight(int picture) override;
    // Menu sounds are the game's own menu code's.
    bool soundPlay(int /*sound*/, float /*volume*/) override { return false; }
    int soundHandle(const char* /*name*/) override { return 0; }
    const char* soundName(int /*sound*/) override { return nullptr; }
    void onPrePaint() override;
    void onPostPaint() override;
    bool onPreUpdate(float seconds) override;

    // Slots 0 to 3; any other index is ignored.
    void setGameInput(const io::GameInput& input, int index) { mButtons.set(input, index); }
    void clearGameInput(int index) { mButtons.clear(index); }
    // Lets go of the device textures of the group's pictures; they load again when next drawn.
    void unloadTextures(int group) { mPictures.unload(group); }
    // Every node drops what it cached for the current font resolution.
    void flushCache();
    // Empty without a locale source.
    std::wstring getLocaleString(unsigned int id);

    // Set by the owning game object.
    SmartPtr<ILocaleSource> localeSource;
    bool deferTextureLoading = false;
    int textureGroup = 0;

    // Key repeat: a held input repeats once its timer, advancing m_repeatRate per second from 1 at the
    // press, passes m_repeatStart. The console sets both.
    static float m_repeatStart;
    static float m_repeatRate;

private:
    void updateViewMatrix();
    void updateProjectionMatrix();
    void updateWorldMatrix();

    MenuFonts mFonts;
    MenuPictures mPictures;
    InfoOStream mInfo;
    GameInputButtons mButtons;
    SmartItf<rend::IRenderView, rend::IID_IRenderView> mRenderView;
    // Whether onPrePaint opened a level of the state stack for onPostPaint to close.
    bool mFramed = false;
};

void registerTal2SystemClasses();

}  // namespace quor::tal2::menu
