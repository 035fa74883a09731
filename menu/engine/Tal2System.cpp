/*
 * Answers the menu code's requests for fonts, pictures, files and input with the engine's own
 * services. Fonts and pictures are known by integer handles, which are looked up in their tables
 * at each call, and a handle with nothing behind it gets a neutral answer instead of an error.
 * File names are confined below the menu folder before a stream is made. Input goes to the button
 * slots, whose repeat timers advance before each update.
 */
#include "menu/engine/Tal2System.h"

#include "core/Debug.h"
#include "io/api/GamePath.h"
#include "io/api/IFileManager.h"
#include "menu/DynamicIndexPointer.h"
#include "menu/Node.h"
#include "menu/engine/FontRenderer.h"
#include "menu/engine/QuadDrawer.h"
#include "menu/engine/Texture.h"

namespace quor::tal2::menu {

VYNE_DEFINE_CLASS(Tal2System, vyne::System, "quor::tal2::menu::Tal2System")

float Tal2System::m_repeatStart = 3.0f;
// With these values a held input first repeats after (3 - 1) / 10 = 0.2 seconds.
float Tal2System::m_repeatRate = 10.0f;

namespace {

constexpr float kMenuWidth = 800.0f;
constexpr float kMenuHeight = 600.0f;

// Gives no path when confine refuses the name, so callers must test the result before using it. A
// null name counts as an empty one.
std::optional<io::GamePath> menuPath(const char* name) {
    return io::GamePath::confine(std::string("menu/") + (name ? name : ""));
}

}  // namespace

Tal2System::Tal2System(float width, float height) : vyne::System(width, height) {}

Tal2System::~Tal2System() = default;

bool Tal2System::init() {
    // The base's result is what init returns; the steps below run whatever it is, and a failure in
    // them does not change it.
    const bool result = System::init();
    fontHandle("TARVOS.font");
    // Not fatal: the frame code tests mRenderView before it sets the view and projection.
    if (!classManager || !mRenderView.create(rend::CID_RenderView))
        debugError() << "Menu: no render view; menus are drawn without their projection";
    for (int i = 0; i < GameInputButtons::kSlots; ++i) {
        clearGameInput(i);
        mButtons.resetTimers(i);
    }
    vyne::Pointer* made = nullptr;
    if (vyne::Object::create(*this, made, vyne::DynamicIndexPointer::absoluteClass())) {
        // The new pointer is put in place before the old one is cleared, so pointer() never refers
        // to a cleared object. When creation fails the old one stays.
        vyne::Object* old = pointer();
        pointer() = made;
        vyne::Object::clear(*this, old);
    }
    return result;
}

bool Tal2System::exit() {
    // The base goes first, while the font and picture tables are still filled, so a handle it may
    // still use can be resolved.
    const bool result = System::exit();
    mPictures.deleteAll();
    mFonts.releaseAll();
    return result;
}

void Tal2System::setSize(float width, float height) {
    // At exactly 800 x 600 one menu unit covers one pixel and needs no filtering; at 1600 x 1200
    // each unit is stretched over two pixels each way.
    quadDrawerEnableBilinearFiltering(width != kMenuWidth || height != kMenuHeight);
}

// After a stall of 5 seconds the menus stand still for one update instead of leaping ahead; a step
// of exactly 1.0 still passes unchanged.
bool Tal2System::update(float seconds) { return System::update(seconds > 1.0f ? 0.0f : seconds); }

vyne::IStream* Tal2System::createIStream(const char* name) {
    const std::optional<io::GamePath> path = menuPath(name);
    // A missing file gives null here, so no stream is ever made for it.
    if (!path || !io::fileManager || !io::fileManager->fileExists(*path))
        return nullptr;
    return new IStream(*path);
}

vyne::OStream* Tal2System::createOStream(const char* name) {
    const std::optional<io::GamePath> path = menuPath(name);
    if (!path) {
        debugError() << "Menu: refused to write outside the game's folders: " << (name ? name : "");
        return nullptr;
    }
    return new OStream(*path);
}

bool Tal2System::charPaint(int character, int font, vyne::PaintData& data) {
    FontRenderer* renderer = mFonts.renderer(font);
    return renderer && renderer->charPaint(character, data);
}

bool Tal2System::charMetrics(int character, int font, vyne::CharacterMetrics& metrics) {
    FontRenderer* renderer = mFonts.renderer(font);
    return renderer && renderer->charMetrics(character, metrics);
}

float Tal2System::charKerning(int first, int second, int font) {
    FontRenderer* renderer = mFonts.renderer(font);
    return renderer ? renderer->charKerning(first, second) : 0.0f;
}

float Tal2System::fontHeight(int font) {
    FontRenderer* renderer = mFonts.renderer(font);
    return renderer ? renderer->height() : 0.0f;
}

float Tal2System::loadedFontRatio(int font) {
    FontRenderer* renderer = mFonts.renderer(font);
    // The fallback is 1 and not 0, so scaling by it changes nothing.
    return renderer ? renderer->ratio() : 1.0f;
}

const char* Tal2System::fontName(int font) {
    // Handle 0 has no name, and the table is not even asked for it.
    FontRenderer* renderer = font == 0 ? nullptr : mFonts.renderer(font);
    return renderer ? renderer->name().c_str() : nullptr;
}

bool Tal2System::picturePaint(int picture, vyne::PaintData& data) {
    // A handle without a picture still draws: the null texture makes an untextured quad.
    return Texture::paint(mPictures.picture(picture), data);
}

// The deferral flag and group in force at this moment go with the request, so they have to be set
// before the picture is asked for.
int Tal2System::pictureHandle(const char* name) { return mPictures.handle(name, deferTextureLoading, textureGroup); }

const char* Tal2System::pictureName(int picture) {
    Texture* texture = mPictures.picture(picture);
    // The characters belong to the texture, so the pointer is good only while the texture lives.
    return texture ? texture->name().c_str() : nullptr;
}

float Tal2System::pictureWidth(int picture) {
    Texture* texture = mPictures.picture(picture);
    // The size of the image, not of the device texture that holds it. A texture not yet measured
    // reports 0, just as a missing one does.
    return texture ? static_cast<float>(texture->imageWidth()) : 0.0f;
}

float Tal2System::pictureHeight(int picture) {
    Texture* texture = mPictures.picture(picture);
    return texture ? static_cast<float>(texture->imageHeight()) : 0.0f;
}

bool Tal2System::onPreUpdate(float seconds) {
    // A key held when a load began is still down in the last input read, however long the load takes.
    if (!inputUnread())
        mButtons.update(*this, seconds, m_repeatStart, m_repeatRate);
    return true;
}

void Tal2System::flushCache() {
    if (firstNode())
        firstNode()->iterateFlushCache();
}

std::wstring Tal2System::getLocaleString(unsigned int id) {
    return localeSource ? localeSource->getLocaleString(id) : std::wstring();
}

void registerTal2SystemClasses() { Tal2System::absoluteClass(); }

}  // namespace quor::tal2::menu
