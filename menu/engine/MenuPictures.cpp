#include "menu/engine/MenuPictures.h"

#include "core/StringHelpers.h"
#include "menu/engine/Texture.h"
#include "rend/api/ITexture.h"

namespace quor::tal2::menu {

int MenuPictures::handle(const char* name, bool deferred, int group) {
    if (!name)
        return 0;
    // Newest first, as the chain runs.
    for (std::size_t i = mHandles.size(); i-- > 0;)
        if (equalsIgnoreCase(mHandles[i]->name(), name))
            return static_cast<int>(i) + 1;
    Texture* loaded = Texture::load(name, "Menu/Texture/", deferred);
    if (!loaded)
        return 0;
    loaded->setNext(mFirst);
    loaded->setGroup(group);
    mFirst = loaded;
    mHandles.push_back(loaded);
    return static_cast<int>(mHandles.size());
}

Texture* MenuPictures::picture(int handle) const {
    if (handle <= 0 || handle > static_cast<int>(mHandles.size()))
        return nullptr;
    return mHandles[handle - 1];
}

void MenuPictures::unload(int group) {
    for (Texture* texture = mFirst; texture; texture = texture->next()) {
        if (!texture->deviceTexture() || texture->group() != group)
            continue;
        texture->unload();
        if (rend::textureManager)
            rend::textureManager->unload(texture->path());
    }
}

void MenuPictures::deleteAll() {
    delete mFirst;
    mFirst = nullptr;
    mHandles.clear();
}

}  // namespace quor::tal2::menu
