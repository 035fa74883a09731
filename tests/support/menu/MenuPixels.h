#pragma once
// The engine's menu system as the game draws it, without a display: a System over the Direct3D 8 renderer on
// the emulated device, a file manager over files in memory (menu files under "menu/", pictures under
// "Menu/Texture/", in solid colours) and the texture manager with the Targa reader. Each frame is 128 x 64 pixels
// (or the size it was made with) cleared to black (or the colour it was made with), showing the whole 800 x 600
// menu space, and keeps the frame's
// quads as they reached the end of the pipe: a test reads the pixels 2 inside a shape and takes the colours it expects
// from that log. Game build only; a test program that uses it links tarvos_rend and tarvos_test_support_gl.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/SmartPtr.h"
#include "menu/ByteStreams.h"
#include "menu/engine/Tal2System.h"
#include "rend/api/Color32.h"
#include "rend/texture/TextureManager.h"
#include "tests/fakes/FakeClasses.h"
#include "tests/rend/FakeDiskFiles.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/menu/RecordingSystem.h"

namespace quor::vyne::test {
class CodeMenu;
}  // namespace quor::vyne::test

namespace tarvos::test {

// The engine's System, keeping what it paints.
class PixelMenuSystem : public quor::tal2::menu::Tal2System {
public:
    PixelMenuSystem() : Tal2System(800, 600) {}
    bool charPaint(int character, int font, quor::vyne::PaintData& data) override;
    bool picturePaint(int picture, quor::vyne::PaintData& data) override;
    // What the framework printed ("Vyne: " lines), kept instead of dropped.
    quor::vyne::OStream* infoOStream() override { return &mInfo; }
    std::string printed() const { return std::string(mPrinted.begin(), mPrinted.end()); }

    std::vector<quor::vyne::test::PaintedQuad> painted;

private:
    quor::vyne::Bytes mPrinted;
    quor::vyne::VectorOStream mInfo{mPrinted};
};

class MenuPixels {
public:
    static constexpr int kWidth = 128;
    static constexpr int kHeight = 64;

    // A frame of that many pixels (at most the headless back buffer's 640 x 480) shows the whole menu space.
    explicit MenuPixels(int width = kWidth, int height = kHeight,
        quor::tal2::rend::Color32 clear = quor::tal2::rend::Color32(0, 0, 0, 255));
    ~MenuPixels();
    MenuPixels(const MenuPixels&) = delete;
    MenuPixels& operator=(const MenuPixels&) = delete;

    // Whether the renderer started on the emulated device; a test skips its pixels when it did not.
    bool started() const { return mSystem != nullptr; }
    PixelMenuSystem& system() { return *mSystem; }

    // A solid picture of the name, which the system loads when a node asks for it.
    void picture(const std::string& name, quor::tal2::rend::Color32 colour);
    // Any other file (a font, a lexicon) at the path.
    void file(const std::string& path, const std::string& bytes) { mDisk.add(path, bytes); }
    // The glyphs of the font (its file name, "board.font") count in expected() as quads of one texel colour, as
    // a font over a solid texture draws them; glyphs of other fonts count as clear.
    void solidGlyphs(const std::string& font, quor::tal2::rend::Color32 texel) { mGlyphColours[font] = texel; }
    // "Font/<name>.font" over a white texture, every printable ASCII character the width wide, its glyphs
    // counted as white.
    void solidFont(const std::string& name, int width);
    // The menu's files in the folder, its page loaded as the system's start node.
    bool load(quor::vyne::test::CodeMenu& menu);
    // An update of the step, then one painted frame; the frame's quads.
    const std::vector<quor::vyne::test::PaintedQuad>& frame(float seconds = 0.0f);
    // One frame that another owner paints (a root menu with a system of its own).
    void frameOf(const std::function<void()>& paint);

    // The frame's pixel, row 0 on top.
    Pixel pixel(int x, int y) { return mHeadless.pixel(x, y); }
    // The pixel column and row holding a point of the menu, in units from the menu's top left.
    int column(float x) const { return static_cast<int>(x * float(mWidth) / 800.0f); }
    int row(float y) const { return static_cast<int>(y * float(mHeight) / 600.0f); }
    // The pixel whose centre lies 2 pixels inside the quad's corner (0 top left, 1 top right, 2 bottom right,
    // 3 bottom left), as the quad shows within its clip.
    std::array<int, 2> inside(const quor::vyne::test::PaintedQuad& quad, int corner) const;
    // The pixel holding the centre of the quad's corners' box.
    std::array<int, 2> centre(const quor::vyne::test::PaintedQuad& quad) const;
    // Whether the pixel's centre lies in the quad's box, within its clip.
    bool covers(const quor::vyne::test::PaintedQuad& quad, int x, int y) const;
    // What the pixel shows by the frame's quad log: every quad that covers its centre, its corner colour times
    // its picture's (or its solid font's), blended by its alpha over what the ones before left, from the clear colour.
    Pixel expected(int x, int y) const;
    // The same by the quads of another system over these files (a root menu's own).
    Pixel expected(PixelMenuSystem& system, int x, int y) const;

private:
    quor::tal2::rend::Color32 pictureColour(PixelMenuSystem& system, int handle) const;
    quor::tal2::rend::Color32 glyphColour(PixelMenuSystem& system, int font) const;
    float unitsX() const { return 800.0f / float(mWidth); }
    float unitsY() const { return 600.0f / float(mHeight); }

    int mWidth;
    int mHeight;
    quor::tal2::rend::Color32 mClear;

    FakeDiskFiles mDisk;
    HeadlessRenderer mHeadless;
    SmartPtr<FakeClasses> mViews;
    SmartPtr<quor::tal2::rend::TextureManager> mTextures{new quor::tal2::rend::TextureManager()};
    ScopedSlot<quor::tal2::rend::ITextureManager*> mTexturesSlot{quor::tal2::rend::textureManager, mTextures.get()};
    std::map<std::string, quor::tal2::rend::Color32> mColours;
    std::map<std::string, quor::tal2::rend::Color32> mGlyphColours;
    PixelMenuSystem* mSystem = nullptr;
};

}  // namespace tarvos::test
