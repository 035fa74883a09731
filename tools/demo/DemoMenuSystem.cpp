#include "tools/demo/DemoMenuSystem.h"

#include "menu/MenuClasses.h"

#include <algorithm>

namespace quor::tal2::tool {

namespace {
// The size the demo's menus are laid out for.
constexpr float kWidth = 800, kHeight = 600;
}  // namespace

DemoMenuSystem::DemoMenuSystem() : System(kWidth, kHeight) {
    vyne::registerMenuClasses();
    init();
}

DemoMenuSystem::~DemoMenuSystem() { exit(); }

vyne::IStream* DemoMenuSystem::createIStream(const char* name) {
    const auto file = files.find(name);
    return file == files.end() ? nullptr : new vyne::MemoryIStream(file->second);
}

vyne::OStream* DemoMenuSystem::createOStream(const char* name) { return new vyne::VectorOStream(files[name]); }

int DemoMenuSystem::fontHandle(const char* name) {
    if (!name || !name[0])
        return 0;
    auto known = std::find(mFonts.begin(), mFonts.end(), name);
    if (known == mFonts.end())
        known = mFonts.insert(mFonts.end(), name);
    return static_cast<int>(known - mFonts.begin()) + 1;
}

const char* DemoMenuSystem::fontName(int font) {
    return font > 0 && font <= static_cast<int>(mFonts.size()) ? mFonts[std::size_t(font) - 1].c_str() : nullptr;
}

}  // namespace quor::tal2::tool
