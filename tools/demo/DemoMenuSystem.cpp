#include "tools/demo/DemoMenuSystem.h"

#include "game/menu/widgets/WidgetClasses.h"
#include "menu/MenuClasses.h"
#include "menu/engine/EngineClasses.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {
// The size the demo's menus are laid out for.
constexpr float kWidth = 800, kHeight = 600;

// A name's handle: its place in the names, added when it is new; 0 for none.
int handleOf(std::vector<std::string>& names, const char* name) {
    if (!name || !name[0])
        return 0;
    auto known = std::find(names.begin(), names.end(), name);
    if (known == names.end())
        known = names.insert(names.end(), name);
    return static_cast<int>(known - names.begin()) + 1;
}

const char* nameOf(const std::vector<std::string>& names, int handle) {
    return handle > 0 && handle <= static_cast<int>(names.size()) ? names[std::size_t(handle) - 1].c_str() : nullptr;
}
}  // namespace

DemoMenuSystem::DemoMenuSystem() : System(kWidth, kHeight) {
    vyne::registerMenuClasses();
    vyne::registerWidgetClasses();
    // The demo's files hold the engine's node kinds too: a file must read back before any such node was made.
    tal2::menu::registerEngineMenuClasses();
    init();
}

DemoMenuSystem::~DemoMenuSystem() { exit(); }

vyne::IStream* DemoMenuSystem::createIStream(const char* name) {
    const auto file = files.find(name);
    return file == files.end() ? nullptr : new vyne::MemoryIStream(file->second);
}

vyne::OStream* DemoMenuSystem::createOStream(const char* name) { return new vyne::VectorOStream(files[name]); }

int DemoMenuSystem::fontHandle(const char* name) { return handleOf(mFonts, name); }

const char* DemoMenuSystem::fontName(int font) { return nameOf(mFonts, font); }

int DemoMenuSystem::pictureHandle(const char* name) { return handleOf(mPictures, name); }

const char* DemoMenuSystem::pictureName(int picture) { return nameOf(mPictures, picture); }

}  // namespace quor::tal2::tool
