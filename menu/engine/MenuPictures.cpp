/*
 * Keeps pictures in a list where the index plus 1 is the handle. Unloading a group leaves its
 * entries in place, so their handles still lead to the same pictures; deleteAll ends every handle.
 */
#include "menu/engine/MenuPictures.h"

#include "core/StringHelpers.h"
#include "menu/engine/Texture.h"
#include "rend/api/ITexture.h"

namespace quor::tal2::menu {

// Defined here because destroying the unique_ptr elements needs the complete Texture, which the
// header only declares.
MenuPictures::MenuPictures() = default;

MenuPictures::~MenuPictures() = default;

int MenuPictures::handle(const char* name, bool deferred, int group) {
    if (!name)
        return 0;
    // Newest first.
    for (std::size_t i = mPictures.size(); i-- > 0;)
        if (equalsIgnoreCase(mPictures[i]->name(), name))
            return static_cast<int>(i) + 1;
    // Deferred and group count only for a new picture; one found by name keeps the group it has.
    std::unique_ptr<Texture> loaded(Texture::load(name, "Menu/Texture/", deferred));
    if (!loaded)
        return 0;
    loaded->setGroup(group);
    mPictures.push_back(std::move(loaded));
    return static_cast<int>(mPictures.size());
}

Texture* MenuPictures::picture(int handle) const {
    if (handle <= 0 || handle > static_cast<int>(mPictures.size()))
        return nullptr;
    return mPictures[handle - 1].get();
}

void MenuPictures::unload(int group) {
    for (auto held = mPictures.rbegin(); held != mPictures.rend(); ++held) {
        Texture& texture = **held;
        // Entries without a device texture have nothing to unload.
        if (!texture.deviceTexture() || texture.group() != group)
            continue;
        texture.unload();
        if (rend::textureManager)
            rend::textureManager->unload(texture.path());
    }
}

void MenuPictures::deleteAll() { mPictures.clear(); }

}  // namespace quor::tal2::menu
