#pragma once
// A menu font as the engine's menu system holds it: it paints a character as one quad of the menu drawer
// and measures it. The factory picks the kind by the file's extension (".dif" or ".font"), looking in the
// language folder below "Font/" first.
#include <string>

namespace quor::vyne {
struct CharacterMetrics;
struct PaintData;
}  // namespace quor::vyne

namespace quor::tal2::menu {

class FontRenderer {
public:
    // None when the file is in neither folder or has another extension.
    static FontRenderer* load(const std::string& fileName);

    explicit FontRenderer(const std::string& name) : mName(name) {}
    virtual ~FontRenderer() = default;
    FontRenderer(const FontRenderer&) = delete;
    FontRenderer& operator=(const FontRenderer&) = delete;

    virtual bool charPaint(int /*character*/, vyne::PaintData& /*data*/) { return false; }
    virtual float height() { return 0; }
    virtual bool charMetrics(int /*character*/, vyne::CharacterMetrics& /*metrics*/) { return false; }
    virtual float charKerning(int /*first*/, int /*second*/) { return 0; }
    // Display pixels per menu unit of the glyphs: only a font scaled to the display has other than 1.
    virtual float ratio() { return 1.0f; }

    const std::string& name() const { return mName; }

private:
    std::string mName;
};

}  // namespace quor::tal2::menu
