#pragma once
// The fonts one engine menu system holds, by name, over the renderers every system shares: a font loads
// once for the program, the shared table and each system holding it own it together, and it goes when the
// last system holding it exits. The System's font handles are positions in this system's own list (1 and
// up); 0 is the default font, the first held font in name order.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quor::tal2::menu {

class FontRenderer;

class MenuFonts {
public:
    using Shared = std::map<std::string, std::shared_ptr<FontRenderer>>;

    MenuFonts() = default;
    MenuFonts(const MenuFonts&) = delete;
    MenuFonts& operator=(const MenuFonts&) = delete;

    // The handle of the named font, loading it when no system holds it; 0 when it cannot be loaded.
    int handle(const char* name);
    // The renderer of a handle (0: the default font); none for an unknown handle or when no font is held.
    FontRenderer* renderer(int handle) const;
    // Lets go of each font, and takes from the shared table those no other system holds. The handles end.
    void releaseAll();

    // The renderers every system shares, by the name they were loaded by.
    static Shared& globalFonts();

private:
    int handleOf(FontRenderer* renderer);

    Shared mFonts;
    std::vector<FontRenderer*> mHandles;
};

}  // namespace quor::tal2::menu
