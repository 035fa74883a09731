#pragma once
// The pictures one engine menu system loaded, found again by name without regard to letter case. The
// System's picture handles are positions in the order of loading (1 and up); 0 is none.
#include <memory>
#include <vector>

namespace quor::tal2::menu {

class Texture;

class MenuPictures {
public:
    MenuPictures();
    ~MenuPictures();
    MenuPictures(const MenuPictures&) = delete;
    MenuPictures& operator=(const MenuPictures&) = delete;

    // The loaded picture of the name, or a new one stamped with the group; 0 when it cannot be loaded.
    int handle(const char* name, bool deferred, int group);
    // None for 0 or an unknown handle.
    Texture* picture(int handle) const;
    // Unloads the loaded device textures of the group, here and in the texture manager.
    void unload(int group);
    void deleteAll();

private:
    std::vector<std::unique_ptr<Texture>> mPictures;  // in the order of loading
};

}  // namespace quor::tal2::menu
