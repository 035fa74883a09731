#include "menu/engine/MenuFonts.h"

#include "menu/engine/FontRenderer.h"
#include "rend/api/IRenderer.h"
#include "rend/api/ITexture.h"
#include "rend/api/TextureFormat.h"

#include <algorithm>

namespace quor::tal2::menu {

namespace {

// Font sheets are luminance images; the device takes them in the renderer's colour depth.
FontRenderer* loadConverted(const std::string& name) {
    rend::ITextureManager* textures = rend::textureManager;
    if (textures) {
        const bool small = rend::renderer && rend::renderer->is16BitTexturesEnabled();
        textures->setConvertTextureFormat(rend::TF_L_8, small ? rend::TF_RGB_565 : rend::TF_RGB_888);
    }
    FontRenderer* loaded = FontRenderer::load(name);
    if (textures)
        textures->clearConvertTextureFormats();
    return loaded;
}

}  // namespace

std::map<std::string, FontRenderer*>& MenuFonts::globalFonts() {
    static std::map<std::string, FontRenderer*> fonts;
    return fonts;
}

int MenuFonts::handle(const char* name) {
    if (!name)
        return 0;
    if (auto held = mFonts.find(name); held != mFonts.end())
        return handleOf(held->second);
    std::map<std::string, FontRenderer*>& shared = globalFonts();
    if (auto known = shared.find(name); known != shared.end()) {
        mFonts.emplace(known->first, known->second);
        ++known->second->count;
        return handleOf(known->second);
    }
    FontRenderer* loaded = loadConverted(name);
    if (!loaded)
        return 0;
    mFonts.emplace(name, loaded);
    shared.emplace(name, loaded);
    loaded->count += 2;
    return handleOf(loaded);
}

FontRenderer* MenuFonts::renderer(int handle) const {
    if (handle == 0)
        return mFonts.empty() ? nullptr : mFonts.begin()->second;
    if (handle < 0 || handle > static_cast<int>(mHandles.size()))
        return nullptr;
    return mHandles[handle - 1];
}

void MenuFonts::releaseAll() {
    std::map<std::string, FontRenderer*>& shared = globalFonts();
    for (auto& [name, font] : mFonts) {
        if (--font->count == 0) {
            delete font;
        } else if (font->count == 1) {
            // Only the shared table holds it now.
            shared.erase(name);
            if (--font->count == 0)
                delete font;
        }
    }
    // A renderer may be gone: nothing of this system reaches it any more.
    mFonts.clear();
    mHandles.clear();
}

int MenuFonts::handleOf(FontRenderer* renderer) {
    auto found = std::find(mHandles.begin(), mHandles.end(), renderer);
    if (found != mHandles.end())
        return static_cast<int>(found - mHandles.begin()) + 1;
    mHandles.push_back(renderer);
    return static_cast<int>(mHandles.size());
}

}  // namespace quor::tal2::menu
