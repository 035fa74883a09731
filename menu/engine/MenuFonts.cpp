/*
 * Resolves a font name to a small integer handle by trying this system's own map, then the shared
 * table, then the files. Both maps own the renderers through shared_ptr, while the handle list
 * holds plain pointers that are good only as long as the own map keeps the fonts.
 */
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
    // The conversion is set on the global manager, so it has to be cleared after a failed load
    // too, or it would carry over to later textures.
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

MenuFonts::Shared& MenuFonts::globalFonts() {
    static Shared fonts;
    return fonts;
}

int MenuFonts::handle(const char* name) {
    if (!name)
        return 0;
    if (auto held = mFonts.find(name); held != mFonts.end())
        return handleOf(held->second.get());
    Shared& shared = globalFonts();
    if (auto known = shared.find(name); known != shared.end()) {
        // The copied pointer raises the use count, which releaseAll relies on.
        mFonts.emplace(known->first, known->second);
        return handleOf(known->second.get());
    }
    std::shared_ptr<FontRenderer> loaded(loadConverted(name));
    // A failure is not recorded, so the next request for the name tries the files again.
    if (!loaded)
        return 0;
    mFonts.emplace(name, loaded);
    shared.emplace(name, loaded);
    return handleOf(loaded.get());
}

FontRenderer* MenuFonts::renderer(int handle) const {
    // The default can move: with "b.dif" held, adding "a.dif" makes that one handle 0.
    if (handle == 0)
        return mFonts.empty() ? nullptr : mFonts.begin()->second.get();
    if (handle < 0 || handle > static_cast<int>(mHandles.size()))
        return nullptr;
    return mHandles[handle - 1];
}

void MenuFonts::releaseAll() {
    Shared& shared = globalFonts();
    for (const auto& [name, font] : mFonts) {
        // Held by this system and the shared table alone: the last system lets it go.
        auto entry = shared.find(name);
        // With a second system holding the font the count is 3 and the entry stays. The test has
        // to run before mFonts is cleared, since clearing lowers the count.
        if (entry != shared.end() && entry->second == font && font.use_count() == 2)
            shared.erase(entry);
    }
    // A renderer may be gone: nothing of this system reaches it any more.
    mHandles.clear();
    mFonts.clear();
}

int MenuFonts::handleOf(FontRenderer* renderer) {
    // A renderer already listed keeps its handle: found at offset 2, it is 3 again. The list only
    // grows until the release, so handles given out do not shift.
    auto found = std::find(mHandles.begin(), mHandles.end(), renderer);
    if (found != mHandles.end())
        return static_cast<int>(found - mHandles.begin()) + 1;
    mHandles.push_back(renderer);
    return static_cast<int>(mHandles.size());
}

}  // namespace quor::tal2::menu
